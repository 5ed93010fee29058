// The saved state as the stored rows, and back.

const GLOBAL_KEYS = [
  'profiles', 'activeProfileId', 'providers', 'resources', 'recordCategories', 'taxExpenseCategories',
  'lastBackup', 'providerRepairReviewed', 'providerRepairUndo', 'rightsSeen', 'fieldNameUndo',
];
const HOUSEHOLD = 'household:';

// The whole model as rows: `global` first, then one row per patient in the
// order of householdData's keys (numeric ids ascending).
function toRows(state) {
  const shared = {};
  for (const key of GLOBAL_KEYS) {
    if (state[key] !== undefined) shared[key] = state[key];
  }
  const rows = [{ key: 'global', data: JSON.stringify(shared) }];
  const households = state.householdData || {};
  for (const id of Object.keys(households)) {
    if (households[id] === undefined) continue;
    rows.push({ key: HOUSEHOLD + id, data: JSON.stringify(households[id]) });
  }
  return rows;
}

// The saved state rebuilt from stored rows, or null when there are none.
// A row that is not JSON fails the whole load, whatever its key.
function fromRows(rows) {
  if (rows === undefined || rows === null) return null;
  if (!Array.isArray(rows)) throw new Error('The stored records came back in a form Ovalune does not know.');
  if (rows.length === 0) return null;
  const state = { householdData: {} };
  for (const row of rows) {
    let parsed;
    try {
      parsed = JSON.parse(row.data);
    } catch (err) {
      throw new Error(`The stored row "${row.key}" is not valid JSON: ${errorText(err)}`);
    }
    if (row.key === 'global') {
      if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) {
        for (const key of Object.keys(parsed)) state[key] = parsed[key];
      }
    } else if (typeof row.key === 'string' && row.key.startsWith(HOUSEHOLD)) {
      state.householdData[row.key.slice(HOUSEHOLD.length)] = parsed;
    }
  }
  return state;
}
