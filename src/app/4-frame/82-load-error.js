// The only thing shown when the stored records could not be loaded.

// The failure's text goes in with "<", ">" and "&" removed, so it can hold no markup.
function loadErrorCard(detail) {
  const plainText = String(detail ?? '').replace(/[<>&]/g, '');
  return '<div class="card"><h3>Ovalune could not open your records</h3>'
    + '<p>Your information has NOT been changed. To protect it, nothing will be saved until this is fixed.</p>'
    + `<p class="muted">Technical detail: ${plainText}</p>`
    + '<p>Please close the app and open it again. If this message comes back, contact support before entering anything new.</p>'
    + '</div>';
}
