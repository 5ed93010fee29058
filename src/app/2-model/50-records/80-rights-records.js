// What a rights action (a records request, File Everything Now) adds to the
// current patient: one Import History entry, and communications and
// Correspondence records that carry its id, so that one Undo takes them back.

// The entry goes first in the current patient's Import History.
function addRightsEntry(org, title) {
  const clinical = clinicalOf(activeProfileId);
  const entry = {
    id: `rights-${newUid()}`, kind: 'rights', date: today(), org: asText(org), title: asText(title),
    files: [], stored: [], added: { records: 0, providers: 0 }, changes: [],
  };
  if (clinical) clinical.imports.unshift(entry);
  return entry;
}

// values: date, type, subject, followup, notes.
function addRightsCommunication(entry, values) {
  const communication = {
    uid: newUid(),
    ...textsOf(values, ['date', 'type', 'subject']),
    related: '', encounterUid: '', status: 'Waiting',
    followup: asText(values.followup), spokeWith: '', ref: '', notes: asText(values.notes),
    importId: entry.id,
  };
  hhOf().communications.unshift(communication);
  return communication;
}

// A letter as a Correspondence record, under the practice of exactly that
// name when there is one.
function addRightsLetterRecord(entry, name, org, letter) {
  const practice = (Array.isArray(D.providers) ? D.providers : [])
    .find((item) => item && org && asText(item.name) === org);
  const record = {
    uid: newUid(), type: 'Correspondence', name: asText(name), dos: today(),
    providerId: practice ? practice.id : 0, provider: practice ? asText(practice.name) : '',
    doctor: '', text: asText(letter), file: '', importId: entry.id,
  };
  hhOf().records.unshift(record);
  return record;
}
