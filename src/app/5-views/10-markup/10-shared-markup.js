// Small pieces of markup that many screens share.

// The button that opens a stored document, or a muted dash. Callers rewrite
// the exact class text and caption, so both stay as they are.
function docLink(ref, title) {
  if (typeof ref !== 'string' || !ref.startsWith('stored:')) return '<span class="muted">—</span>';
  return `<button type="button" class="tag demo-file-link" data-action="open-file" data-ref="${esc(ref)}"`
    + ` data-title="${esc(title || 'Document')}">Open PDF</button>`;
}

// A card in the empty style; the caller escapes any values inside the markup.
function emptyCard(html) {
  return `<div class="card empty-card">${html ?? ''}</div>`;
}

// The note under practice fields of a form. The button sits inside the small
// text so that the field's grid keeps the two on one line.
const provNote = '<div class="field full"><small class="muted">Provider not listed? '
  + '<button type="button" class="btn small ghost" data-action="add-provider">+ Add Provider First</button></small></div>';

// The current patient's name, escaped. Pages are drawn only while a patient exists.
function shownPatientName() {
  return esc((activeProfile() || {}).name);
}
