// Opening, starting over and closing the form. Closing saves nothing.

// options.paper: the paper shown beside the form; its Prefill fills the boxes.
function start(templateId, options) {
  const id = asText(templateId);
  if (!Object.hasOwn(OVL_TEMPLATES.BY_ID, id)) return;
  const given = options && typeof options === 'object' ? options.paper : null;
  const paper = given && typeof given === 'object' ? given : null;
  dropState();
  E = freshState(OVL_TEMPLATES.BY_ID[id], paper, OVL_APP.activePatientId());
  if (paper && paper.prefill) applyPrefill(E, paper.prefill, 'pdf');
  drawForm(false);
  takeHeldPhoneItems();
  showLinkInNewForm();
}

function askStartOver() {
  showPopover(`<h3>${esc(`Start over? Everything in this form is cleared${E.paper ? ' (the attached paper stays)' : ''}.`)}</h3>`
    + '<div class="top-actions"><button type="button" class="btn danger" data-entry-action="start-over-yes">Yes, Start Over</button>'
    + '<button type="button" class="btn ghost" data-entry-action="pop-close">Keep It</button></div>');
}

// The same template afresh for the current patient, unchanged: the paper
// stays, but nothing is filled from it again.
function startOver() {
  endRecording();
  const paper = E.paper ? { ...E.paper, prefill: null } : null;
  E = freshState(E.tpl, paper, OVL_APP.activePatientId());
  drawForm(false);
}

// quitting: the question comes from closing Ovalune itself, and says so.
function askClose(quitting) {
  const [heading, words, yes] = quitting
    ? ['Close Ovalune?', 'Close Ovalune and throw away what you typed? Everything typed, said, or attached in this form will be lost.',
      'Yes, Close Ovalune']
    : ['Close This Form?', 'Everything typed, said, or attached in this form will be thrown away.', 'Yes, Throw It Away'];
  showPopover(`<h3>${heading}</h3><p>${words} Choose one:</p><div class="top-actions">`
    + `<button type="button" class="btn danger" data-entry-action="cancel-yes">${yes}</button>`
    + '<button type="button" class="btn ghost" data-entry-action="pop-close">Keep Working</button></div>');
}

// What the question's "Yes, Throw It Away" does once the form is gone: set by
// the cancel that asked (the window closing asks so), none for a plain Cancel.
let afterThrowAway = null;

// With changes and not confirmed, asks first and resolves false; otherwise
// drops the state, turns the phone link off, closes the dialog, removes the
// form, calls then (when given) and resolves true. Asking keeps then for the
// question's "Yes", which closes Ovalune when options.quitting is set;
// "Keep Working" leaves everything as it is.
function cancel(confirmed, then, options = {}) {
  if (E && E.dirty && confirmed !== true) {
    afterThrowAway = typeof then === 'function' ? then : null;
    askClose(Boolean(options && options.quitting));
    return Promise.resolve(false);
  }
  const root = entryRoot();
  dropState();
  endPhoneLink();
  OVL_APP.closeModal();
  if (root) root.remove();
  if (typeof then === 'function') then();
  return Promise.resolve(true);
}

// "Yes, Throw It Away": the form goes, then what the asking cancel was given.
function throwAway() {
  const then = afterThrowAway;
  afterThrowAway = null;
  return cancel(true, then);
}

// Forgets the state; a recording it runs is let go unheard. A phone link
// stays on for the next form.
function dropState() {
  endRecording();
  E = null;
}

function isOpen() {
  const dialog = E ? entryDialog() : null;
  return Boolean(dialog && dialog.open);
}

function dirty() {
  return Boolean(E && E.dirty);
}

// "Back To The Form": the open state drawn again.
function reopen() {
  if (!E) return;
  drawForm(false);
  takeHeldPhoneItems();
}
