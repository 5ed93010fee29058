// A batch: everything one pass of adding papers brings in, with one entry in
// the current patient's Import History so that one Undo takes it all back.

// A batch over its FileItems. Each item is a plain object:
//   name      the file name (after a picture conversion, the converted name)
//   bytes     its contents; absent for pasted text and an entry without a paper
//   kind      'image' for a picture, 'paste' for pasted text, absent for a PDF
//             picked as a file; an entry's own item has 'pdf', 'image', 'text'
//             or 'entry'
//   text      a PDF's text as read, the pasted text, or ''
//   top       a PDF picked directly rather than found inside a ZIP file
//   forceKind 'letter' for a file added through an authorization's letter button
//   forceRecord  the user chose to file it as a medical record
//   noRead    a picture or a scan: shown only, nothing read
//   heic      the picture was converted from HEIC/HEIF
//   shareKey  items with the same key store their document once in a batch
//   parsed    a reader's result kept on the saved record
// fields: any of the batch's own marks to start with (pasted, entry, hold).
function newBatch(items = [], fields = {}) {
  return {
    items: Array.isArray(items) ? items : [],
    i: 0,
    importId: `imp-${newUid()}`,
    saved: 0,
    refs: [],
    names: [],
    providers: 0,
    pasted: false,
    dups: 0,
    visitDups: 0,
    visits: 0, eobs: 0, bills: 0, payments: 0, auths: 0,
    doctorsAdded: [],
    // Share key to the document reference stored under it.
    shared: new Map(),
    // An entry form's own one-item batch; `hold` while it is being saved.
    entry: false,
    hold: false,
    // The page it began on, where it ends ('' for Medical Records).
    startedOn: '',
    ...fields,
  };
}

// The batch's Import History entry, made (at the top of the history) the
// first time a saver asks for it.
function batchEntry(batch) {
  const clinical = clinicalOf(activeProfileId);
  const imports = clinical ? clinical.imports : [];
  let entry = imports.find((item) => item && item.id === batch.importId);
  if (!entry) entry = keepHistoryEntry(clinical, beginHistoryEntry('batch', { id: batch.importId }));
  if (!Array.isArray(entry.changes)) entry.changes = [];
  return entry;
}

const countOf = (value) => Number(value) || 0;
const arrayOf = (value) => (Array.isArray(value) ? value : []);

// Writes the batch's counts afresh onto its entry (a batch may be committed
// more than once), then saves.
function commitBatch(batch) {
  const entry = batchEntry(batch);
  const orgs = [];
  for (const record of arrayOf(D.records)) {
    if (!record || record.importId !== batch.importId) continue;
    const org = asText(record.provider);
    if (org && !orgs.includes(org)) orgs.push(org);
  }
  const names = arrayOf(batch.names).map(asText);
  const doctorsAdded = structuredClone(arrayOf(batch.doctorsAdded));
  entry.org = orgs.join(', ');
  entry.title = batch.pasted && names.length === 1 ? 'Pasted Into Medical Records' : 'Added To Medical Records';
  entry.files = names.filter((name) => name !== 'Pasted text');
  entry.stored = [...arrayOf(batch.refs)];
  entry.doctorsAdded = doctorsAdded;
  entry.added = {
    records: countOf(batch.saved),
    providers: countOf(batch.providers),
    visits: countOf(batch.visits),
    doctors: doctorsAdded.length,
    eobs: countOf(batch.eobs),
    bills: countOf(batch.bills),
    auths: countOf(batch.auths),
    payments: countOf(batch.payments),
  };
  commitChange();
  return entry;
}
