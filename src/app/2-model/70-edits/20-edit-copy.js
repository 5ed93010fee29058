// Completing an edit: the form's branch made a new record from the form; its
// values go onto the record being edited, which keeps its identity.

// Never copied: the record's address, its document and a practice's balance.
// An authorization's id is the plan's number and may change; every other id
// is what others point at.
const EDIT_KEEPS = ['uid', 'file', 'balance'];

function copyEdit(kind, edited, added) {
  for (const [key, value] of Object.entries(added)) {
    if (value === undefined || EDIT_KEEPS.includes(key) || (key === 'id' && kind !== 'auth')) continue;
    edited[key] = value;
  }
}

// Takes the new record out of its list and copies it onto the edited one.
// Returns the edited record as it was before, or null when either record is
// missing (then the new one is taken out all the same: an edit never turns
// into an add).
function settleEdit(kind, uid, list, remembered, renames) {
  const added = list.find((item) => !remembered.has(item));
  const edited = list.find((item) => item && typeof item === 'object' && item.uid === uid);
  if (added !== undefined) list.splice(list.indexOf(added), 1);
  if (!added || typeof added !== 'object' || !edited) return null;
  if (kind === 'provider') added.doctorRenames = renames || [];
  const before = structuredClone(edited);
  copyEdit(kind, edited, added);
  wireAfterEdit(kind, before, edited);
  return before;
}
