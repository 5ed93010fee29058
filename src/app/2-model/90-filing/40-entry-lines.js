// What the entry filings share: the ledger line an entry fills, the record it
// makes, and who and when as the form gives them.

const hasActivePlan = (household) => objectsIn(household.insurance).some((plan) => plan.status === 'Active');

// The line an entry fills: the one confirmed (its values kept for Undo), or a
// new one at the end of the ledger.
function entryTargetLine(household, target, batch, fields) {
  const found = target && target !== 'new' ? objectsIn(household.encounters).find((line) => line.uid === target) : null;
  if (found) {
    batchEntry(batch).changes.push({ uid: found.uid, encPrev: encSnap(found) });
    return found;
  }
  const line = newLine({
    doctor: '', codes: '', diagnosis: '', claim: '',
    charge: null, allowed: null, insurancePaid: null, patientResp: null, planId: null,
    eobReceived: false, selfPay: false, dos: '', providerId: 0, desc: 'Visit',
    ...fields, importId: batch.importId,
  });
  household.encounters.push(line);
  countUp(batch, 'visits');
  return line;
}

// Who and when, given only where the form holds a value.
function givenIdentity(values) {
  const identity = {};
  for (const [key, value] of Object.entries(values)) if (!blank(value)) identity[key] = asText(value).trim();
  return identity;
}

const distinctTexts = (values) => [...new Set(values.map((value) => asText(value).trim()).filter(Boolean))];

// The medical record an entry makes, at the top of the patient's records.
function addEntryRecord(household, batch, item, ref, fields) {
  household.records.unshift({
    uid: newUid(), type: 'Other', name: '', dos: '', providerId: null, provider: '', doctor: '',
    text: asText(item.text), file: ref, fileName: item.bytes ? asText(item.name) : '', importId: batch.importId,
    ...fields,
  });
  countSaved(batch, ref, asText(item.name));
}

function practiceFields(practice) {
  return { providerId: practice ? practice.id : null, provider: practice ? asText(practice.name) : '' };
}

// The entry form as the record keeps it.
/** @param {Prefill & {template: string}} filled */
function entryForm(filled) {
  return {
    template: filled.template, header: structuredClone(filled.header), lines: structuredClone(filled.lines),
    free: structuredClone(filled.free), custom: structuredClone(filled.custom), leftovers: [...filled.leftovers],
    transcript: asText(filled.transcript), missing: [...filled.missing],
  };
}

// The record the batch made takes the entry form, its duplicate key and its
// text; then the batch is committed. Returns the record, if there is one.
function completeEntryRecord(batch, filled, srcKey, text) {
  const record = objectsIn(householdOf().records).find((candidate) => candidate.importId === batch.importId);
  if (record) Object.assign(record, { entry: entryForm(filled), incomplete: filled.missing.length > 0, srcKey, text });
  commitBatch(batch);
  return record;
}
