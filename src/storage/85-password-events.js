// The one listener of the password step and of every password eye on the
// page, for clicks and submits alike, and the eye's Enter key.

// Buttons found from the clicked element, in this order; the first acts.
const PASSWORD_CLICKS = [
  ['.ovl-pw-eye', (eye) => toggleEye(eye)],
  ['#ovl-auth [data-forgot]', () => showReset()],
  ['#ovl-auth [data-back]', () => showUnlock()],
];

function onPasswordEvent(event) {
  const target = event.target;
  if (!(target instanceof Element)) return;
  if (event.type === 'submit') {
    const form = target.closest('#ovl-auth form[data-screen]');
    if (!form) return;
    event.preventDefault();
    const screen = form.dataset.screen;
    onePress(`password ${screen}`, form, () => SCREEN_SUBMITS[screen](form));
    return;
  }
  for (const [selector, act] of PASSWORD_CLICKS) {
    const found = target.closest(selector);
    if (found) {
      act(found);
      return;
    }
  }
}

// Enter on a password's eye sends the form, as Enter in the password box
// does: Tab from the box lands on the eye, and Enter there must not show the
// password instead. Space (and a click) still shows or hides it.
function onPasswordKey(event) {
  const eye = event.target instanceof Element ? event.target.closest('.ovl-pw-eye') : null;
  if (!eye || event.key !== 'Enter' || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
  event.preventDefault();
  const form = eye.closest('form');
  if (!form) return;
  // The form's default button sends it, as implicit submission does; a
  // disabled one sends nothing.
  const button = [...form.elements].find((control) => control.type === 'submit');
  if (button && button.disabled) return;
  form.requestSubmit(button);
}

let listening = false;

// Set up with the first screen or eye, not at load: the page tests run this
// script without a document.
function listenForPasswordEvents() {
  if (listening) return;
  listening = true;
  document.addEventListener('click', onPasswordEvent);
  document.addEventListener('submit', onPasswordEvent);
  document.addEventListener('keydown', onPasswordKey);
}
