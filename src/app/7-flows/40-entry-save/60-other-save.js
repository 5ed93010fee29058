// An Other entry: rows the person named. A row that says where it goes
// (a date, a practice, a charge, a code) may fill a ledger line.

// The input of the first row that goes to that kind, or empty text.
function otherRowValue(rows, kind) {
  const row = rows.find((candidate) => candidate.goesTo === kind);
  return row ? asText(row.value).trim() : '';
}

async function otherSave(filled, item, batch) {
  const household = hhOf();
  const rows = objectsIn(filled.free);
  const value = (kind) => otherRowValue(rows, kind);
  const dos = value('date') ? asText(OVL_SPEECH.readDate(value('date'))) : '';
  const charge = num(value('charge'));
  const identity = { practice: value('practice'), doctor: value('doctor'), npi: value('npi'), tin: value('tin') };
  const namesPractice = Boolean(OVL_PROVIDERS.safeName(identity.practice)) || Boolean(findIdentity(identity));
  const fillsLine = Boolean(dos) && namesPractice && (charge !== null || Boolean(value('code')));
  let target = null;
  if (fillsLine) {
    [target] = await askVisitDate('Other', [{ dos, practice: findIdentity(identity), claim: value('claim'), amount: charge }]);
  }
  const ref = await storeEntryPaper(item);
  const practice = identity.practice ? ensureIdentity(identity, batch) : null;
  let line = null;
  if (fillsLine) {
    line = entryTargetLine(household, target, batch, {
      dos, providerId: practice ? practice.id : 0, desc: value('desc') || 'Visit', claim: value('claim'),
    });
    attachVisitIdentity(line, practice, givenIdentity({ doctor: identity.doctor, dos }), household);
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
}
