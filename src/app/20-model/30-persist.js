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

function persist() {
  if (savingStopped) return;
  saveRequested = true;
  if (holdingStartSave) {
    startSaveHeld = true;
    return;
  }
  OVL_STORE.save(() => {
    lastWriteFailed = false;
    return savedState();
  });
}
