// The page's one dialog. Dialogs never stack: a new one replaces the one on screen.

// Called once when what the dialog shows now is closed or replaced: a
// question waiting for its answer hears that it was left unanswered.
let dialogLeft = null;

// The one question now on screen hears here when it is left (null: none).
function whenDialogLeft(callback) {
  dialogLeft = callback;
}

// What a dialog's content leaves behind (the document viewer's pages), put
// away when the dialog shows something else or closes. Screens add their own.
const DIALOG_CLEANUPS = [];

function cleanUpDialog() {
  for (const cleanUp of DIALOG_CLEANUPS) cleanUp();
}

function leaveDialog() {
  const left = dialogLeft;
  dialogLeft = null;
  if (typeof left === 'function') left();
}

function openModal(html, wide = false) {
  leaveDialog();
  const modal = $('#modal');
  const body = $('#modal-body');
  body.innerHTML = html;
  titleCaseControls(body);
  modal.classList.toggle('wide', wide === true);
  modal.classList.toggle('entry-wide', String(html).includes('id="entry-root"'));
  // Whatever the dialog held is gone: a viewer there stops, and gives back its
  // document and pixels. The viewer makes its state after opening its own.
  cleanUpDialog();
  if (!modal.open) modal.showModal();
}

// The dialog's content stays in place until the next openModal.
function closeModal() {
  leaveDialog();
  cleanUpDialog();
  const modal = $('#modal');
  if (modal && modal.open) modal.close();
}

// Every way of closing the dialog comes here, so that an entry form with
// changes asks its own question before anything is thrown away.
function guardedClose() {
  if (!OVL_ENTRY.isOpen()) {
    closeModal();
    return;
  }
  OVL_ENTRY.cancel(!OVL_ENTRY.dirty());
}

// A click in the dialog: a data-action goes to the dispatcher first; then the
// × and every data-close-modal button, and a click on the backdrop, close it
// through guardedClose.
function dialogClick(event, modal) {
  const target = event.target;
  const action = target.closest('[data-action]');
  const closer = target.closest('[data-close-modal]');
  if (action && modal.contains(action)) {
    event.preventDefault();
    handleAction(action.dataset.action, action);
  }
  // Asked after the action: one that drew a new dialog has taken this closer away.
  if (closer && modal.contains(closer)) {
    event.preventDefault();
    guardedClose();
  } else if (target === modal) {
    guardedClose();
  }
}

// Escape closes through guardedClose too. Wired once at start.
function installDialogKeys() {
  const modal = $('#modal');
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || !modal.open) return;
    // Without this the platform would cancel the dialog on its own, past the entry form's question.
    event.preventDefault();
    guardedClose();
  });
  modal.addEventListener('cancel', (event) => event.preventDefault());
}
