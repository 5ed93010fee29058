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
// Set when the model could not be built from the stored rows; never cleared.
let savingStopped = false;

// The saved state, read when a write begins, so that changes made after
// persist() and before the write are written too.
function savedState() {
  return {
    profiles: D.profiles,
    activeProfileId,
    providers: D.providers,
    resources: D.resources,
    recordCategories: D.recordCategories,
    taxExpenseCategories: D.taxExpenseCategories,
    householdData: D.householdData,
    providerRepairReviewed: D.providerRepairReviewed || false,
    providerRepairUndo: D.providerRepairUndo || null,
    lastBackup: D.lastBackup || null,
    rightsSeen: D.rightsSeen || null,
    fieldNameUndo: D.fieldNameUndo || null,
  };
}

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
