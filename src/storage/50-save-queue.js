// The save queue: one save_state at a time, only the newest model waiting
// behind it, and the footer's save status.

const STATUS = {
  saving: 'Saving\u2026',
  saved: 'Saved On This Computer',
  error: 'Not Saved \u2014 See Message',
};

let blocked = false; // set once loading fails; never cleared
let chain = Promise.resolve(); // tail of the queue; never rejects
let pending = null; // what the save that waits to start writes (see save)
// Each save call is numbered (its ticket); "saved" names the newest ticket
// whose change the write holds, since a write holds the model as it is when
// the write begins.
let asked = 0;
// Whether a save waits or is being written: closing the page then loses it.
let underWay = false;
// The patient ids whose Household the waiting save may change, or null when
// anything may have changed.
let pendingOnly = null;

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

// One write of the newest saved form handed to the queue.
// Rows the program holds already are named, not sent. A save of the whole
// model always goes, so that the program checks every kept row is there; one
// of some patients whose rows are unchanged has nothing to write. The rows
// are made in tasks of a few milliseconds, the page going on meanwhile. Every
// change of the model asks a save in the task that makes it, so rows made
// while none was asked are the model as it is at one moment; a change saved
// meanwhile ends this save, and the save waiting behind it writes what this
// one would have written too.
async function writePending() {
  const given = pending;
  const only = pendingOnly;
  const upTo = asked;
  pending = null;
  pendingOnly = null;
  if (blocked) return;
  try {
    emit('writing', upTo);
    const state = typeof given === 'function' ? given() : given;
    const made = await madeInTasks(rowsToWrite(state, only), () => pending === null);
    if (made === null) {
      pendingOnly = only === null || pendingOnly === null ? null : new Set([...pendingOnly, ...only]);
      return;
    }
    const { rows, keep, texts } = made;
    if (only === null || rows.length > 0 || keep.length < storedTexts.size) {
      await invoke('save_state', keep.length ? { rows, keep } : { rows });
    }
    noteStored(texts);
    setStatus(STATUS.saved, 'saved');
    emit('saved', upTo);
  } catch (err) {
    // What the program holds is not known for sure: the next save writes every row.
    noteStored(new Map());
    saveFailed(err);
  }
}

// One job of the queue; the last one of a run lets the page close freely
// again, and lets the page's background work go on.
async function writeJob() {
  try {
    await writePending();
  } finally {
    if (pending === null) {
      saveUnderWay(false);
      for (const job of waitingForSaves.splice(0)) nextTask(job);
    }
  }
}

// Background work that gives way to the saves (a long list's texts for
// Search): run once no save waits or is being written.
const waitingForSaves = [];

function afterSaves(job) {
  if (underWay) waitingForSaves.push(job);
  else nextTask(job);
}

// Whether a save waits or is written. Meanwhile a browser tab closed or
// reloaded has the browser ask first; heard only then: a page that listens
// for its unloading is slower to close and to leave. The page's own reloads
// (Lock, a restore) come once the queue is empty.
function saveUnderWay(on) {
  if (on === underWay) return;
  underWay = on;
  if (typeof window.addEventListener !== 'function') return;
  if (on) window.addEventListener('beforeunload', holdLeaving);
  else window.removeEventListener('beforeunload', holdLeaving);
}

function holdLeaving(event) {
  event.preventDefault();
  event.returnValue = '';
}

// state: the saved form to write (the model hands it; the members beside
// householdData make the global row, in their order), or a function that
// gives it when the write begins. households: the patient ids (numbers or
// texts) whose Household alone the change may have touched, besides the
// shared values; without it every row is turned into text and compared.
// Answers the save's ticket, or null when nothing is saved, and tells the
// page the same as "queued": a dialog that says a change is saved waits for
// the "saved" that names its ticket.
function save(state, households) {
  const ticket = queueSave(state, households);
  emit('queued', ticket);
  return ticket;
}

function queueSave(state, households) {
  if (blocked) return null;
  asked += 1;
  const only = households === undefined ? null : new Set(Array.from(households, String));
  if (pending !== null) {
    pending = state;
    if (pendingOnly !== null) pendingOnly = only && new Set([...pendingOnly, ...only]);
    return asked;
  }
  pending = state;
  pendingOnly = only;
  setStatus(STATUS.saving, 'saving');
  saveUnderWay(true);
  chain = chain.then(writeJob, writeJob);
  return asked;
}

// Whether a save waits or is being written (the window's close waits for it).
function saving() {
  return underWay;
}

function flush() {
  return chain.then(() => undefined, () => undefined);
}
