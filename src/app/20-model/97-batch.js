// A batch: everything one pass of adding papers brings in, with one entry in
// the current patient's Import History so that one Undo takes it all back.

// The batch being filed, or null while none runs.
let fileFlow = null;

// The batch's Import History entry, made (at the top of the history) the
// first time a saver asks for it.
function ffImport(batch) {
  const clinical = clinicalOf(activeProfileId);
  const imports = clinical ? clinical.imports : [];
  let entry = imports.find((item) => item && item.id === batch.importId);
  if (!entry) {
    entry = {
      id: batch.importId, date: today(), org: '', title: '', files: [], stored: [],
      added: { records: 0, providers: 0 }, changes: [],
    };
    imports.unshift(entry);
  }
  if (!Array.isArray(entry.changes)) entry.changes = [];
  return entry;
}
