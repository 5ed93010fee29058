// The edit's hand-over from the record form's submit.

// The kind and uid an edit form carries, or null for a new record's form.
function editOfForm(form) {
  const kind = form.dataset.editKind;
  if (!kind || !editKind(kind)) return null;
  return { kind, uid: asText(form.dataset.editUid) };
}

// Applies what the form says to the edited record. Returns the Saved message,
// or nothingSaved(...) when the record is gone: an edit never turns into an add.
function finishEdit({ kind, uid }, recordForm, values, doctors) {
  const change = recordForm ? recordForm[0](values, doctors) : null;
  if (!change || !updateKindRecord(kind, uid, change, doctors ? doctors.renames : [])) return nothingSaved(editKind(kind).label);
  return 'Your changes have been saved.';
}
