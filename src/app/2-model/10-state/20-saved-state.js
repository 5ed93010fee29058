// The saved form of the model: the shared keys a save writes, in their stored
// order, and householdData. The storage script turns what the model hands it
// into the stored rows (the global row, one row per Household).

// A key with a fallback is a mark the model may lack: a save writes the
// fallback then, after householdData, where backups have always had the
// marks; the others are written as the model holds them.
const SAVED_KEYS = Object.freeze([
  { key: 'profiles' },
  { key: 'activeProfileId' },
  { key: 'providers' },
  { key: 'resources' },
  { key: 'recordCategories' },
  { key: 'taxExpenseCategories' },
  { key: 'lastBackup', fallback: null },
  { key: 'providerRepairReviewed', fallback: false },
  { key: 'providerRepairUndo', fallback: null },
  { key: 'rightsSeen', fallback: null },
  { key: 'fieldNameUndo', fallback: null },
].map(Object.freeze));

const hasFallback = (entry) => Object.hasOwn(entry, 'fallback');

// The whole saved state, as a backup holds it and a save writes it.
function savedState() {
  const state = {};
  for (const entry of SAVED_KEYS) {
    if (hasFallback(entry)) continue;
    // The current patient is held beside D, not in it.
    state[entry.key] = entry.key === 'activeProfileId' ? activeProfileId : D[entry.key];
  }
  state.householdData = D.householdData;
  for (const entry of SAVED_KEYS) {
    if (hasFallback(entry)) state[entry.key] = D[entry.key] || entry.fallback;
  }
  return state;
}

// What a save hands the storage script of any saved state (the model's own, or
// a backup's being restored): the shared keys it holds, in their stored order,
// then householdData and the marks; nothing else of it is written.
function storedForm(state) {
  const form = {};
  for (const { key } of SAVED_KEYS.filter((entry) => !hasFallback(entry))) {
    if (state[key] !== undefined) form[key] = state[key];
  }
  form.householdData = state.householdData || {};
  for (const { key } of SAVED_KEYS.filter(hasFallback)) {
    if (state[key] !== undefined) form[key] = state[key];
  }
  return form;
}
