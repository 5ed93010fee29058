// What the template saves share: stopping with a message, the date question,
// storing the paper once, and the ledger line an entry fills.

const NO_VISIT_DATE = 'Nothing was saved. Fix the visit date in the form, then click Yes, Save It.';

// The date question; No stops the save.
async function askVisitDate(title, groups) {
  const targets = await confirmTarget(title, groups);
  if (!targets) throw new Error(NO_VISIT_DATE);
  return targets;
}

// The entry's paper, stored once for the whole entry: its reference, or ''
// without one. A failure stops the save with its message as text.
async function storeEntryPaper(item) {
  let failure = '';
  const ref = await ffSaveFile(item, (html, text) => {
    failure = asText(text);
  });
  if (ref === null) throw new Error(failure || "The file couldn't be saved on this computer.");
  return ref;
}

const hasActivePlan = (household) => objectsIn(household.insurance).some((plan) => plan.status === 'Active');

// The line an entry fills: the one confirmed (its values kept for Undo), or a
// new one at the end of the ledger.
function entryTargetLine(household, target, batch, fields) {
  const found = target && target !== 'new' ? objectsIn(household.encounters).find((line) => line.uid === target) : null;
  if (found) {
    ffImport(batch).changes.push({ uid: found.uid, encPrev: encSnap(found) });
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
