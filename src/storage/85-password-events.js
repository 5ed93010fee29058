// The one listener of the password step and of every password eye on the
// page, for clicks and submits alike.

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

let listening = false;

// Set up with the first screen or eye, not at load: the page tests run this
// script without a document.
function listenForPasswordEvents() {
  if (listening) return;
  listening = true;
  document.addEventListener('click', onPasswordEvent);
  document.addEventListener('submit', onPasswordEvent);
}
