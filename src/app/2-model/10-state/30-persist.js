// Saving: every change of the record model ends with commitChange(), made by
// the model's own function that changed it.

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
// Whether the model hears the queue's "writing" yet.
let followingWrites = false;

// The one end of every change of the record model: the derived values made
// again, then the save queued. Called by the model's own changes only; the
// page hears of the save from the queue ("queued", "saved"). Returns whether
// the save was queued (or held for the start). households: the patient ids
// whose Household alone the change touched (with any shared values), when
// the change knows them; without them every Household is walked, and every
// row turned into text and compared with what is stored.
function commitChange(households) {
  normalizeAll(households);
  return persist(households) !== null;
}

// The whole model handed to the queue with no change made: the start's held
// save, again after a failed write, and before Lock and Close.
function saveAgain() {
  persist();
}

// A write that begins holds every change handed to the queue before it.
function followWrites() {
  if (followingWrites) return;
  followingWrites = true;
  OVL_STORE.on('writing', () => {
    lastWriteFailed = false;
    savesWritten = savesAsked;
  });
}

// Queues a save of the model's saved form; within this area only, so that
// every change goes through commitChange. Answers the save's ticket, 0 for
// the start's held save, or null when nothing is saved.
function persist(households) {
  if (savingStopped) return null;
  saveRequested = true;
  if (holdingStartSave) {
    startSaveHeld = true;
    return 0;
  }
  followWrites();
  savesAsked += 1;
  return OVL_STORE.save(storedForm(savedState()), households);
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
