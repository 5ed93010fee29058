// The saved form of the model: the storage script's one list of saved keys,
// and householdData.

// The saved keys that the model may lack, with what a save writes then.
const SAVED_FALLBACKS = {
  lastBackup: null,
  providerRepairReviewed: false,
  providerRepairUndo: null,
  rightsSeen: null,
  fieldNameUndo: null,
};

// Read when a write begins, so that changes made after persist() and before
// the write are written too. householdData sits between the shared lists and
// the marks above, where backups have always had it.
function savedState() {
  const keys = OVL_STORE.savedKeys;
  const state = {};
  for (const key of keys) {
    if (Object.hasOwn(SAVED_FALLBACKS, key)) continue;
    // The current patient is held beside D, not in it.
    state[key] = key === 'activeProfileId' ? activeProfileId : D[key];
  }
  state.householdData = D.householdData;
  for (const key of keys) {
    if (Object.hasOwn(SAVED_FALLBACKS, key)) state[key] = D[key] || SAVED_FALLBACKS[key];
  }
  return state;
}
