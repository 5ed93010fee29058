// The save queue: one save_state at a time, only the newest model waiting
// behind it, and the footer's save status.

const STATUS = {
  saving: 'Saving\u2026',
  saved: 'Saved On This Computer',
  error: 'Not Saved \u2014 See Message',
};

let blocked = false; // set once loading fails; never cleared
let chain = Promise.resolve(); // tail of the queue; never rejects
let pending = null; // getter of the save that waits to start

function setStatus(text, state) {
  if (typeof document === 'undefined') return;
  const chip = document.getElementById('ovl-save-status');
  if (!chip) return;
  chip.textContent = text;
  chip.setAttribute('data-state', state || '');
}

// Whoever shows the failure (the app's dialog) hears it as "save failed".
function saveFailed(err) {
  setStatus(STATUS.error, 'error');
  emit('save failed', errorText(err));
}

// One write: the getter runs only now, so the newest model is what is sent.
async function writePending() {
  const getState = pending;
  pending = null;
  if (blocked) return;
  try {
    const rows = toRows(getState());
    await invoke('save_state', { rows });
    setStatus(STATUS.saved, 'saved');
    emit('saved');
  } catch (err) {
    saveFailed(err);
  }
}

function save(getState) {
  if (blocked) return;
  if (pending !== null) {
    pending = getState;
    return;
  }
  pending = getState;
  setStatus(STATUS.saving, 'saving');
  chain = chain.then(writePending, writePending);
}

function flush() {
  return chain.then(() => undefined, () => undefined);
}
