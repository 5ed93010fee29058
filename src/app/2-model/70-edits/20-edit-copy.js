// An edit of a record of the table: what its form says, as a plain change,
// goes onto the record, which keeps its identity.

// Never copied: the record's address, its document and a practice's balance.
// An authorization's id is the plan's number and may change; every other id
// is what others point at.
const EDIT_KEEPS = ['uid', 'file', 'balance'];

function copyEdit(kind, edited, change) {
  for (const [key, value] of Object.entries(change)) {
    if (value === undefined || EDIT_KEEPS.includes(key) || (key === 'id' && kind !== 'auth')) continue;
    edited[key] = value;
  }
}

/**
 * Applies the change to the record of that kind with that uid, and carries it
 * to what points at the record. Returns the record as it was before, or null
 * when it is gone (then nothing changes: an edit never turns into an add).
 * @param {string} kind a kind of the edit table
 * @param {string} uid
 * @param {object} change the record's fields as its form says them
 * @param {{from: string, to: string}[]} [doctorRenames] a practice's doctors renamed in its form
 */
function updateKindRecord(kind, uid, change, doctorRenames = []) {
  const record = kindRecord(kind, uid);
  if (!record) return null;
  const before = structuredClone(record);
  copyEdit(kind, record, change);
  wireAfterEdit(kind, before, record, doctorRenames);
  commitRecord(change, editKind(kind).shared ? undefined : currentHousehold());
  return before;
}
