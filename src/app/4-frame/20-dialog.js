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
  keepWordsWhole(body);
  modal.classList.toggle('wide', wide === true);
  modal.classList.toggle('entry-wide', String(html).includes('id="entry-root"'));
  // Whatever the dialog held is gone: a viewer there stops, and gives back its
  // document and pixels. The viewer makes its state after opening its own.
  cleanUpDialog();
  if (!modal.open) modal.showModal();
  focusFirstField(body);
}

// A dialog with a box starts in its first box, not on its ×. One without
// stays as the browser opens it: never on a button that Enter would press.
const DIALOG_FIELDS = ['input:not([type="hidden"])', 'select', 'textarea'].map((kind) => `${kind}:not([disabled]):not([hidden])`).join(', ');

function focusFirstField(body) {
  const first = [...body.querySelectorAll(DIALOG_FIELDS)].find((field) => !field.closest('[hidden]'));
  if (first && typeof first.focus === 'function') first.focus({ preventScroll: true });
}

// The dialog's content stays in place until the next openModal.
function closeModal() {
  leaveDialog();
  cleanUpDialog();
  const modal = $('#modal');
  if (modal && modal.open) modal.close();
}

// Every way of closing the dialog comes here, so that an entry form with
// changes asks its own question before anything is thrown away. Any other
// form holding typing asks "Close This Form?" whenever closing Ovalune would,
// when it is closed by a key or a click that may slip (Escape, the ×, the
// backdrop); its own Cancel button closes it as it says.
function guardedClose(ask = true) {
  if (OVL_ENTRY.isOpen()) {
    OVL_ENTRY.cancel(!OVL_ENTRY.dirty());
    return;
  }
  if (ask && dialogHoldsTyping()) {
    askFormClose(null);
    return;
  }
  closeModal();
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
    guardedClose(closer.classList.contains('modal-close'));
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
    // Escape on the question of closing with typing keeps the form.
    if (closeAskShown()) keepWorking();
    else guardedClose();
  });
  modal.addEventListener('cancel', (event) => event.preventDefault());
}

// "Opening {name}…" while a file is read, with a Cancel. The signal is
// aborted when the dialog is closed or shows something else, which stops the
// reading. The name goes in after the heading is title-cased, as it is spelt.
function readingDialog(verb, name) {
  openModal(`<h2>${esc(verb)} <span id="opening-name" class="as-written"></span>…</h2><p>Right here on this computer.</p>`
    + '<div class="top-actions"><button type="button" class="btn ghost" data-close-modal>Cancel</button></div>');
  const shownName = $('#opening-name');
  if (shownName) shownName.textContent = asText(name);
  const reading = new AbortController();
  whenDialogLeft(() => reading.abort(new DOMException('The reading was stopped.', 'AbortError')));
  return reading.signal;
}

// What reading gives, or undefined as soon as the signal is aborted: Cancel
// answers at once, whatever the reading is waiting for.
function untilStopped(signal, reading) {
  const stopped = new Promise((resolve) => {
    signal.addEventListener('abort', () => resolve(undefined), { once: true });
  });
  return Promise.race([reading, stopped]);
}
