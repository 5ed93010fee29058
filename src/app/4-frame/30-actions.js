// The one dispatcher of data-action clicks, and the table it routes by.

// Actions that work before the first patient exists.
const IMPORT_EXTRA = [
  'rights-open', 'rights-continue', 'rights-print', 'print-page', 'rights-letters', 'file-everything', 'copy-text',
  'get-update', 'open-update-page',
  'backup-make', 'backup-restore', 'save-again',
  'import-records', 'import-pick', 'records-guide', 'paste-record', 'file-skip', 'file-cancel', 'loose-next', 'entry-as-record',
  'close-ask-keep', 'close-ask-throw',
];

// Action name to function(element); each screen adds its own actions here.
// An action that nothing handles yet does nothing.
const ACTIONS = {};

// The callback of the confirmation on screen; confirm-yes runs it once.
let pendingConfirm = null;

function handleAction(action, element) {
  forgetHeardTicket();
  if (action === 'confirm-yes') {
    const callback = pendingConfirm;
    pendingConfirm = null;
    if (typeof callback === 'function') onePress('action confirm-yes', element, callback);
    return;
  }
  if (!hasPatients() && action !== 'add-profile' && !IMPORT_EXTRA.includes(action)) {
    render();
    if (Object.hasOwn(ACTIONS, action)) askForPatientFirst();
    return;
  }
  const run = Object.hasOwn(ACTIONS, action) ? ACTIONS[action] : null;
  if (typeof run === 'function') onePress(`action ${action}`, element, () => run(element));
}

// A button that needs a patient, pressed before there is one, says so.
function askForPatientFirst() {
  openModal('<h2>Add A Patient First</h2><p>Add a patient first: everything is filed under a patient.</p>'
    + '<div class="top-actions"><button type="button" class="btn" data-action="add-profile">+ Add Patient</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>');
}

// The confirmation on screen waits again, now for this callback.
function confirmAgain(callback) {
  pendingConfirm = callback;
}

// Asks before a change; the red button runs the callback. A newer
// confirmation replaces the waiting callback. An offer of something milder
// (marking a practice Inactive) passes a plain button's class.
function confirmBox(title, html, label, callback, buttonClass = 'btn danger') {
  openModal(`<h2>${esc(title)}</h2>${html}<div class="top-actions">`
    + `<button type="button" class="${esc(buttonClass)}" data-action="confirm-yes">${esc(label)}</button>`
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>');
  pendingConfirm = callback;
}
