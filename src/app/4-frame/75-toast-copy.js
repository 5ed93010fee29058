// A short message at the bottom of the window, and copying words with one.

const TOAST_MS = 2500;
let toastTimer = null;

function toastMsg(message) {
  let toast = document.getElementById('ovl-toast');
  if (!toast) {
    toast = document.createElement('div');
    toast.id = 'ovl-toast';
    toast.setAttribute('role', 'status');
    document.body.appendChild(toast);
  }
  toast.textContent = asText(message);
  toast.hidden = false;
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => {
    toast.hidden = true;
  }, TOAST_MS);
}

// The web view may have no clipboard facility, or refuse it: the words stay
// on screen to be selected by hand.
async function copyText(text) {
  try {
    const clipboard = typeof navigator === 'object' && navigator ? navigator.clipboard : null;
    if (!clipboard || typeof clipboard.writeText !== 'function') throw new Error('no clipboard');
    await clipboard.writeText(asText(text));
    toastMsg('Copied. Paste it with Ctrl+V.');
  } catch {
    toastMsg('Copy didn\'t work here. Select the words and press Ctrl+C.');
  }
}

ACTIONS['copy-text'] = (el) => copyText(el.dataset.text);
