// The edit's hand-over from the record form's submit.

// The kind and uid an edit form carries, or null for a new record's form.
function editOfForm(form) {
  const kind = form.dataset.editKind;
  if (!kind || !editKind(kind)) return null;
  return { kind, uid: asText(form.dataset.editUid) };
}

// Folds the record the branch added into the edited one. Returns the Saved
// message, or nothingSaved(...) when the edited record is gone: the new
// record is taken out again, so an edit never turns into an add.
function finishEdit(kind, uid, list, remembered, renames) {
  if (settleEdit(kind, uid, list, remembered, renames)) return 'Your changes have been saved.';
  if (!kindRecord(kind, uid)) return nothingSaved(editKind(kind).label);
  return 'Your changes have been saved.';
}
