// Closing a form (Escape, ×, the backdrop) or Ovalune itself (the window's
// close button, the menu's Close) while it holds typing that is not saved
// asks first: the entry form asks its own question; a form in the dialog gets
// the same question over it, which says when Ovalune closes with it. "Keep
// Working" keeps everything typed. A browser tab closed over such a form has
// the browser ask.

// Set when the person types or chooses in a form of the dialog (the entry
// form keeps its own mark); cleared whenever the dialog shows something else
// or closes, a save among them.
let dialogTyped = false;

// What "Yes, Throw It Away" does once the form is gone; null while no question waits.
let closeAskThen = null;

// From the page's one input and change listeners: only what a person does
// counts, not a value a script puts in. The entry form keeps its own mark.
function noteDialogTyping(event) {
  const control = event.target;
  if (!event.isTrusted || !(control instanceof Element) || !control.closest('#modal')) return;
  if (control.closest('#entry-root')) {
    watchLeaving(true);
  } else if (control.closest('form')) {
    dialogTyped = true;
    watchLeaving(true);
  }
}

DIALOG_CLEANUPS.push(() => {
  dialogTyped = false;
  closeAskThen = null;
  // An entry form drawn again keeps its typing.
  if (!entryHoldsTyping()) watchLeaving(false);
});

function closeAskShown() {
  return Boolean($('#modal-body > .close-ask'));
}

function entryHoldsTyping() {
  return typeof OVL_ENTRY === 'object' && OVL_ENTRY.isOpen() && OVL_ENTRY.dirty();
}

function dialogHoldsTyping() {
  return dialogTyped && $('#modal').open;
}

// Closing Ovalune: true when a form holds unsaved typing and the question
// (which says that Ovalune closes) is now on screen; then runs only if the
// person throws the typing away.
function askBeforeClosing(then) {
  if (entryHoldsTyping()) {
    OVL_ENTRY.cancel(false, then, { quitting: true });
    return true;
  }
  if (!dialogHoldsTyping()) return false;
  askFormClose(then);
  return true;
}

// A browser tab closed or reloaded while a form holds typing: the browser
// asks its own question first (the page's reloads, Lock and a restore's, come
// when no form is open). Heard only while there is typing to keep: a page
// that listens for its unloading is slower to close and to leave.
function askBeforeLeaving(event) {
  if (!entryHoldsTyping() && !dialogHoldsTyping()) return;
  event.preventDefault();
  event.returnValue = '';
}

let leavingWatched = false;

function watchLeaving(on) {
  if (on === leavingWatched) return;
  leavingWatched = on;
  if (on) window.addEventListener('beforeunload', askBeforeLeaving);
  else window.removeEventListener('beforeunload', askBeforeLeaving);
}

// then: what closing goes on to (closing Ovalune), or null when only the
// form closes; the question says which.
function askFormClose(then) {
  // A question already asked gives way to this one.
  for (const part of document.querySelectorAll('#modal-body > .close-ask, #modal-body > .close-ask-bg')) part.remove();
  const [heading, words, yes] = typeof then === 'function'
    ? ['Close Ovalune?', 'Close Ovalune and throw away what you typed? Everything typed in this form will be lost.', 'Yes, Close Ovalune']
    : ['Close This Form?', 'Everything typed in this form will be thrown away.', 'Yes, Throw It Away'];
  closeAskThen = then;
  $('#modal-body').insertAdjacentHTML('beforeend', '<div class="close-ask-bg"></div>'
    + '<div class="close-ask card" role="alertdialog" aria-modal="true" aria-labelledby="close-ask-title">'
    + `<h3 id="close-ask-title">${heading}</h3>`
    + `<p>${words} Choose one:</p><div class="top-actions">`
    + `<button type="button" class="btn danger" data-action="close-ask-throw">${yes}</button>`
    + '<button type="button" class="btn ghost" data-action="close-ask-keep">Keep Working</button></div></div>');
  // The safe answer has the focus: Enter keeps the typing.
  $('#modal-body > .close-ask [data-action="close-ask-keep"]').focus();
}

// "Keep Working" (or Escape): the question goes, the form stays as typed.
function keepWorking() {
  closeAskThen = null;
  for (const part of document.querySelectorAll('#modal-body > .close-ask, #modal-body > .close-ask-bg')) part.remove();
  const field = document.querySelector('#modal form input:not([type="hidden"]), #modal form select, #modal form textarea');
  if (field) field.focus({ preventScroll: true });
}

ACTIONS['close-ask-keep'] = () => keepWorking();
ACTIONS['close-ask-throw'] = () => {
  const then = closeAskThen;
  closeModal();
  if (typeof then === 'function') then();
};
