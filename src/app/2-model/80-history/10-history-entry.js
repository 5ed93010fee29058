// Import History entries: one per portal import, batch of papers, plan paste
// or rights action. Everything the action makes carries the entry's id, and
// the entry keeps what its Undo needs to put the rest back.

// What each kind of entry starts with besides its id, date and names.
const HISTORY_KINDS = {
  import: { prefix: 'imp', fields: () => ({ createdProfile: false, dobFilled: '', providerFills: [], doctorsAdded: [], doctorInfoAdded: [], doctorInfoFills: [] }) },
  batch: { prefix: 'imp', fields: () => ({ added: { records: 0, providers: 0 }, changes: [] }) },
  plan: { prefix: 'plan', kind: 'plan', fields: () => ({ createdProfile: false, changes: [], doctorsAdded: [] }) },
  rights: { prefix: 'rights', kind: 'rights', fields: () => ({ added: { records: 0, providers: 0 }, changes: [] }) },
};

// A new entry of that kind (import, batch, plan or rights), dated today, with
// the given fields over its first values. It joins no history: the caller
// puts it at the top of one (keepHistoryEntry) once the action has done something.
function beginHistoryEntry(kind, fields = {}) {
  const shape = HISTORY_KINDS[kind];
  return {
    id: `${shape.prefix}-${newUid()}`,
    ...(shape.kind ? { kind: shape.kind } : {}),
    date: today(), org: '', title: '', files: [], stored: [],
    ...shape.fields(),
    ...fields,
  };
}

// The entry at the top of the patient's Import History; returns it.
function keepHistoryEntry(clinical, entry) {
  if (clinical) clinical.imports.unshift(entry);
  return entry;
}
