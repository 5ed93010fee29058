// The dialog of a failed save. It replaces whatever the dialog showed.

// A full disk loses nothing: the change stays in the page until a save goes
// through, so the remedy is room and another try, never a restart.
const DISK_FULL = /disk is full/i;

const SAVE_PROBLEM = '<div class="callout danger"><strong>Save Problem</strong>Ovalune could not save to this computer.'
  + ' Please close the app and open it again, then check that your last entry is there.</div>';
const DISK_FULL_PROBLEM = '<div class="callout danger"><strong>The Disk Is Full</strong>'
  + "There is no room left on this computer's disk, so Ovalune could not save your last change."
  + ' It stays here until it is saved: free some space on the disk (empty the Trash, or remove files'
  + ' you no longer need), then press Try Again.</div>';

function saveErrorHtml(text) {
  const full = DISK_FULL.test(text);
  return '<h2>Your Last Change Was Not Saved</h2>'
    + (full ? DISK_FULL_PROBLEM : SAVE_PROBLEM)
    + `<p class="muted">Technical detail: ${esc(text)}</p>`
    + (full
      ? '<div class="top-actions"><button type="button" class="btn" data-action="save-again">Try Again</button>'
        + '<button type="button" class="btn ghost" data-close-modal>OK</button></div>'
      : '<button type="button" class="btn" data-close-modal>OK</button>');
}

// The browser shell's refusal of an older tab's save: the program's own
// words say what to do, and nothing of the refused change stays on screen.
const NEWER_TAB = /is open in a newer tab/i;

function newerTabHtml(text) {
  return '<h2>Your Last Change Was Not Saved</h2>'
    + `<div class="callout warn">${esc(text)}</div>`
    + '<div class="top-actions"><button type="button" class="btn" data-action="reload-tab">Reload This Tab</button>'
    + '<button type="button" class="btn ghost" data-close-modal>OK</button></div>';
}

// The screen shows the records as they are saved, drawn again from what the
// program holds; when they cannot be read it shows what it showed.
async function showWhatIsSaved() {
  try {
    modelAsStored(await OVL_STORE.storedState());
  } catch {
    return;
  }
  nav();
  render(pageOnScreen());
}

function onSaveError(text) {
  noteWriteFailed();
  if (NEWER_TAB.test(text)) {
    openModal(newerTabHtml(text));
    return showWhatIsSaved();
  }
  openModal(saveErrorHtml(text));
  return undefined;
}

// This tab becomes the newest one, loading what is saved.
ACTIONS['reload-tab'] = () => window.location.reload();

// The whole model again: after a failed write every row is sent.
ACTIONS['save-again'] = () => {
  closeModal();
  saveAgain();
};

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
