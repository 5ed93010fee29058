// The saved form of the model: the storage script's one list of saved keys
// (with what each falls back to), and householdData.

const hasFallback = (entry) => Object.hasOwn(entry, 'fallback');

// Read when a write begins, so that changes made after a commit and before
// the write are written too. householdData sits between the shared lists and
// the marks, where backups have always had it.
function savedState() {
  const entries = OVL_STORE.savedKeys;
  const state = {};
  for (const entry of entries) {
    if (hasFallback(entry)) continue;
    // The current patient is held beside D, not in it.
    state[entry.key] = entry.key === 'activeProfileId' ? activeProfileId : D[entry.key];
  }
  state.householdData = D.householdData;
  for (const entry of entries) {
    if (hasFallback(entry)) state[entry.key] = D[entry.key] || entry.fallback;
  }
  return state;
}
