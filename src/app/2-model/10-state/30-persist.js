// Saving: every change of the record model ends with commitChange().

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
// Whether the newest commit queued its save.
let commitQueued = false;

// The one end of every change of the record model, whoever made it: the
// derived values made again, then the save queued. Returns whether the save
// was queued (or held for the start), the only case in which the change may
// be called saved. households: the patient ids whose Household alone the
// change touched (with any shared values), when the change knows them;
// without them every Household is walked, and every row turned into text and
// compared with what is stored.
function commitChange(households) {
  normalizeAll(households);
  commitQueued = persist(households);
  return commitQueued;
}

// Whether the newest change was queued to be saved: what a summary that says
// "Saved On This Computer" waits for.
function lastChangeQueued() {
  return commitQueued;
}

// The whole model handed to the queue with no change made: the start's held
// save, again after a failed write, and before Lock and Close.
function saveAgain() {
  persist();
}

// Queues a save of the model as it will be when the write begins; within
// this area only, so that every change goes through commitChange.
function persist(households) {
  if (savingStopped) return false;
  saveRequested = true;
  if (holdingStartSave) {
    startSaveHeld = true;
    return true;
  }
  savesAsked += 1;
  OVL_STORE.save(() => {
    lastWriteFailed = false;
    savesWritten = savesAsked;
    return savedState();
  }, households);
  return true;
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
