// An Other entry: rows the person named. A row that says where it goes
// (a date, a practice, a charge, a code) may fill a ledger line.

// The input of the first row that goes to that kind, or empty text.
function otherRowValue(rows, kind) {
  const row = rows.find((candidate) => candidate.goesTo === kind);
  return row ? asText(row.value).trim() : '';
}

// What the rows say: { rows, value(kind), dos, charge, identity, fillsLine }.
// A line is filled when a date, a practice and a charge or a code are given.
function otherEntryValues(filled) {
  const rows = objectsIn(filled.free);
  const value = (kind) => otherRowValue(rows, kind);
  const dos = value('date') ? asText(OVL_SPEECH.readDate(value('date'))) : '';
  const charge = num(value('charge'));
  const identity = { practice: value('practice'), doctor: value('doctor'), npi: value('npi'), tin: value('tin') };
  const namesPractice = Boolean(OVL_PROVIDERS.safeName(identity.practice)) || Boolean(findIdentity(identity));
  const fillsLine = Boolean(dos) && namesPractice && (charge !== null || Boolean(value('code')));
  return { rows, value, dos, charge, identity, fillsLine };
}

// The entry filed in the batch: its line (when the rows fill one) on the line
// the target names, and its record, with the stored paper (ref). Returns the
// line, or null.
function fileOtherEntry(household, batch, item, entryValues, { target, ref }) {
  const { rows, value, dos, charge, identity, fillsLine } = entryValues;
  const practice = identity.practice ? ensureIdentity(identity, batch) : null;
  let line = null;
  if (fillsLine) {
    line = entryTargetLine(household, target, batch, {
      dos, providerId: practice ? practice.id : 0, desc: value('desc') || 'Visit', claim: value('claim'),
    });
    attachVisitIdentity(line, practice, givenIdentity({ doctor: identity.doctor, dos }), household, { history: batchEntry(batch) });
    if (value('code')) line.codes = value('code');
    if (value('dx')) line.diagnosis = value('dx');
    if (charge !== null) line.charge = charge;
    recalcEncounter(line, household);
    sortEncounters(household.encounters);
  }
  const names = rows.map((row) => asText(row.label).trim()).filter(Boolean).slice(0, 3);
  addEntryRecord(household, batch, item, ref, {
    type: 'Other', name: rows.length && asText(rows[0].label).trim() ? names.join(', ') : 'My Entry',
    dos, ...practiceFields(practice), doctor: identity.doctor, ...(line ? { encounterUid: line.uid } : {}),
  });
  return line;
}
