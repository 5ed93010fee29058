// The show/hide button of a password box, on the password screens and in the
// app's dialogs (OVL_EYES).

const EYE = '\u{1F441}';

// Gives every password box under root its own show/hide button.
function addEyes(root) {
  if (!root || typeof root.querySelectorAll !== 'function') return;
  for (const box of root.querySelectorAll('input[type="password"]')) {
    if (box.parentElement && box.parentElement.classList.contains('ovl-pw')) continue;
    const wrap = document.createElement('span');
    wrap.className = 'ovl-pw';
    box.parentNode.insertBefore(wrap, box);
    wrap.appendChild(box);
    const eye = document.createElement('button');
    eye.type = 'button';
    eye.className = 'ovl-pw-eye';
    eye.textContent = EYE;
    const label = (text) => {
      eye.title = text;
      eye.setAttribute('aria-label', text);
    };
    label('Show password');
    eye.addEventListener('click', () => {
      const show = box.type === 'password';
      box.type = show ? 'text' : 'password';
      label(show ? 'Hide password' : 'Show password');
      eye.classList.toggle('on', show);
    });
    wrap.appendChild(eye);
  }
}

window.OVL_EYES = addEyes;
