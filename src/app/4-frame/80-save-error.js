// The dialog of a failed save. It replaces whatever the dialog showed.

function saveErrorHtml(text) {
  return '<h2>Your Last Change Was Not Saved</h2>'
    + '<div class="callout danger"><strong>Save Problem</strong>Ovalune could not save to this computer.'
    + ' Please close the app and open it again, then check that your last entry is there.</div>'
    + `<p class="muted">Technical detail: ${esc(text)}</p>`
    + '<button type="button" class="btn" data-close-modal>OK</button>';
}

function onSaveError(text) {
  noteWriteFailed();
  openModal(saveErrorHtml(text));
}

// Ends the dialog's subscription to "save failed"; a restore takes the
// failures of its own save for itself meanwhile (saveRestoredState).
let stopShowingSaveErrors = () => {};

// From the start on, every failed save shows the dialog.
function showSaveErrors() {
  stopShowingSaveErrors = OVL_STORE.on('save failed', onSaveError);
}

// Until showSaveErrors again, a failed save opens no dialog of itself.
function hideSaveErrors() {
  stopShowingSaveErrors();
}
