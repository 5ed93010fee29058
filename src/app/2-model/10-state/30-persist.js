// Saving: every change of the record model ends with persist().

// Whether the newest write the queue began failed; the Lock and Close buttons
// read it after waiting for the queue.
let lastWriteFailed = false;
// Whether anything was handed to the queue since the page started.
let saveRequested = false;
// While the start-up makes the stored patient current, its save is held until
// the first page is on screen (see startPage).
let holdingStartSave = false;
let startSaveHeld = false;
// Set for good when the model could not be built from the stored rows, and
// while a restore writes the records that replace these.
let savingStopped = false;
// Changes handed to the queue, and how many of them the newest write began
// with: equal once a write holds every change made so far.
let savesAsked = 0;
let savesWritten = 0;

// households: the patient ids whose Household alone the change touched (with
// any shared values), when the caller knows; without them every row is
// turned into text and compared with what is stored.
function persist(households) {
  if (savingStopped) return;
  saveRequested = true;
  if (holdingStartSave) {
    startSaveHeld = true;
    return;
  }
  savesAsked += 1;
  OVL_STORE.save(() => {
    lastWriteFailed = false;
    savesWritten = savesAsked;
    return savedState();
  }, households);
}

// Whether anything was handed to the queue since the page started.
function saveWasAsked() {
  return saveRequested;
}

// Whether the newest write the queue began failed.
function lastWriteFails() {
  return lastWriteFailed;
}

// A write failed: Lock and Close wait for a write that works.
function noteWriteFailed() {
  lastWriteFailed = true;
}

// Nothing is saved while this page lives (a model half built from the rows),
// or until saving is let go again (a restore writing its own records).
function stopSaving(stopped = true) {
  savingStopped = stopped;
}
