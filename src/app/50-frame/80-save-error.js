// The dialog of a failed save. It replaces whatever the dialog showed.

function saveErrorHtml(text) {
  return '<h2>Your Last Change Was Not Saved</h2>'
    + '<div class="callout danger"><strong>Save Problem</strong>Ovalune could not save to this computer.'
    + ' Please close the app and open it again, then check that your last entry is there.</div>'
    + `<p class="muted">Technical detail: ${esc(text)}</p>`
    + '<button type="button" class="btn" data-close-modal>OK</button>';
}

// Called by the save queue once for each failed save.
function onSaveError(text) {
  lastWriteFailed = true;
  openModal(saveErrorHtml(text));
}
