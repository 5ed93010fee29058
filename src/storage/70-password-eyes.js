// The show/hide button of a password box, on the password screens and in the
// app's dialogs (OVL_EYES). Its clicks reach the password step's one listener.

const EYE = '\u{1F441}';

// Gives every password box under root its own show/hide button.
function addEyes(root) {
  if (!root || typeof root.querySelectorAll !== 'function') return;
  for (const box of root.querySelectorAll('input[type="password"]')) {
    if (box.parentElement && box.parentElement.classList.contains('ovl-pw')) continue;
    listenForPasswordEvents();
    // Moving a box takes its focus away: a dialog opened with the focus in
    // its password box keeps it, so that keys typed at once land there.
    const focused = document.activeElement === box;
    const wrap = document.createElement('span');
    wrap.className = 'ovl-pw';
    box.parentNode.insertBefore(wrap, box);
    wrap.appendChild(box);
    if (focused) box.focus({ preventScroll: true });
    const eye = document.createElement('button');
    eye.type = 'button';
    eye.className = 'ovl-pw-eye';
    eye.textContent = EYE;
    labelEye(eye, false);
    wrap.appendChild(eye);
  }
}

function labelEye(eye, shown) {
  const text = shown ? 'Hide password' : 'Show password';
  eye.title = text;
  eye.setAttribute('aria-label', text);
  eye.classList.toggle('on', shown);
}

// Shows or hides the box the eye sits beside.
function toggleEye(eye) {
  const box = eye.parentElement.querySelector('input');
  const show = box.type === 'password';
  box.type = show ? 'text' : 'password';
  labelEye(eye, show);
}

window.OVL_EYES = addEyes;
