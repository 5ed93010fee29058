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
// The save ticket of the newest commit (OVL_STORE.save's): null when its save
// was not queued, 0 while the start holds it.
let commitTicket = null;

// The one end of every change of the record model, whoever made it: the
// derived values made again, then the save queued. Returns whether the save
// was queued (or held for the start), the only case in which the change may
// be called saved. households: the patient ids whose Household alone the
// change touched (with any shared values), when the change knows them;
// without them every Household is walked, and every row turned into text and
// compared with what is stored.
function commitChange(households) {
  normalizeAll(households);
  commitTicket = persist(households);
  return commitTicket !== null;
}

// The save ticket of the newest change, or null when it was not queued: a
// dialog that says "Saved On This Computer" waits for the write that holds it.
function lastChangeTicket() {
  return commitTicket;
}

// The whole model handed to the queue with no change made: the start's held
// save, again after a failed write, and before Lock and Close.
function saveAgain() {
  persist();
}

// Queues a save of the model as it will be when the write begins; within
// this area only, so that every change goes through commitChange. Answers the
// save's ticket, 0 for the start's held save, or null when nothing is saved.
function persist(households) {
  if (savingStopped) return null;
  saveRequested = true;
  if (holdingStartSave) {
    startSaveHeld = true;
    return 0;
  }
  savesAsked += 1;
  return OVL_STORE.save(() => {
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
