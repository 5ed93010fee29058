// Filing an EOB entered in the form: each claim onto the ledger line the
// patient confirmed (or a new one), and one "Explanation Of Benefits" record.
// Works inside a batch, whose entry keeps what Undo needs.

const EOB_AMOUNTS = ['billed', 'allowed', 'paid', 'patient', 'deductible', 'copay', 'coinsurance', 'notCovered', 'discount'];
const EOB_READ_FIELDS = ['dos', 'codes', 'claim', 'prov', 'doctor', 'npi', 'tin', 'billed', 'allowed', 'paid'];

// The names of the claim's values that were left empty, as the line's detail lists them.
function missingReadFields(values, i) {
  return EOB_READ_FIELDS.map((key) => `${key}_${i}`).filter((key) => blank(values[key]));
}

// The patient's share: as given, else the sum of its given parts.
function eobPatientShare(detail) {
  if (detail.patient !== null) return detail.patient;
  const parts = [detail.deductible, detail.copay, detail.coinsurance, detail.notCovered].filter((amount) => amount !== null);
  return parts.length ? roundCents(parts.reduce((sum, amount) => sum + amount, 0)) : null;
}

// The uids of the lines whose EOB or bill this batch filed.
function batchLineUids(household, importId) {
  return objectsIn(household.encounters)
    .filter((line) => (line.eob && line.eob.importId === importId) || (line.bill && line.bill.importId === importId))
    .map((line) => line.uid);
}

// The batch's count of a kind goes up by one.
function countUp(batch, key, by = 1) {
  batch[key] = (Number(batch[key]) || 0) + by;
}

// What a saved paper adds to its batch: one record, its stored reference and its name.
function countSaved(batch, ref, name) {
  countUp(batch, 'saved');
  if (!Array.isArray(batch.refs)) batch.refs = [];
  if (!Array.isArray(batch.names)) batch.names = [];
  if (ref && !batch.refs.includes(ref)) batch.refs.push(ref);
  if (name && !batch.names.includes(name)) batch.names.push(name);
}

// The new line a claim makes, at the end of the ledger.
function newEobLine(household, values, i, practice, claim, batch) {
  const line = newLine({
    dos: asText(values[`dos_${i}`]), providerId: practice ? practice.id : 0, doctor: '',
    desc: claim && claim.denied ? 'Denied claim' : 'Visit', codes: '', diagnosis: '', claim: '',
    charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false,
    planId: null, selfPay: false, importId: batch.importId,
  });
  household.encounters.push(line);
  countUp(batch, 'visits');
  return line;
}

function fileEobClaim(household, item, values, i, plan, batch, ref, entry) {
  const claim = objectsIn(item.parsed && item.parsed.claims)[i] || {};
  // A doctor printed beside the practice's name is the line's doctor.
  const named = OVL_PROVIDERS.splitPractice(values[`prov_${i}`]);
  const doctor = asText(values[`doctor_${i}`]) || named.doctor;
  const practice = ensureIdentity({ practice: named.practice, doctor, npi: values[`npi_${i}`], tin: values[`tin_${i}`] }, batch);
  const detail = {
    plan: asText(item.parsed && item.parsed.plan), claim: asText(values[`claim_${i}`]).trim(),
    date: asText(item.parsed && item.parsed.statementDate),
    ...Object.fromEntries(EOB_AMOUNTS.map((key) => [key, typedAmount(values[`${key}_${i}`])])),
    splitPatient: Boolean(claim.splitPatient), denied: Boolean(claim.denied),
    remarks: Array.isArray(claim.remarks) ? claim.remarks.map(asText) : [],
    lines: Array.isArray(claim.lines) ? structuredClone(claim.lines) : [],
    ref, importId: batch.importId,
  };
  const target = asText(values[`target_${i}`]);
  let line = target && target !== 'new' ? objectsIn(household.encounters).find((candidate) => candidate.uid === target) : null;
  if (line) entry.changes.push({ uid: line.uid, encPrev: encSnap(line) });
  else line = newEobLine(household, values, i, practice, claim, batch);
  // A box the EOB left empty was not read: the doctor and numbers a bill or
  // the line already gave stay.
  const read = (key) => (blank(values[`${key}_${i}`]) ? undefined : asText(values[`${key}_${i}`]));
  attachVisitIdentity(line, practice, {
    doctor: doctor || undefined, npi: read('npi'), tin: read('tin'), dos: asText(values[`dos_${i}`]),
  }, household, { history: entry });
  if (detail.claim) line.claim = detail.claim;
  if (!blank(values[`codes_${i}`])) line.codes = asText(values[`codes_${i}`]).trim();
  line.readWarnings = missingReadFields(values, i);
  if (detail.billed !== null) line.charge = detail.billed;
  line.allowed = detail.allowed;
  line.insurancePaid = detail.paid;
  line.patientResp = eobPatientShare(detail);
  detail.patient = line.patientResp;
  Object.assign(detail, {
    practice: practice ? asText(practice.name) : '',
    doctor: asText(line.doctor), npi: asText(line.npi), tin: asText(line.tin), dos: asText(line.dos), codes: asText(line.codes),
    unread: [detail.billed, detail.allowed, detail.paid, detail.patient].every((amount) => amount === null),
  });
  Object.assign(line, { eobReceived: true, eobImportId: batch.importId, eob: detail });
  if (plan && (line.planId === null || line.planId === undefined || line.planId === '')) {
    line.planId = plan.id;
    line.selfPay = false;
  }
  recalcEncounter(line, household);
  countUp(batch, 'eobs');
  return { practice, dos: asText(values[`dos_${i}`]) };
}

// The filed paper's record at the top of the records; the batch counts it and
// is committed. Returns the record.
function fileBatchRecord(batch, household, item, values, ref, fields) {
  const record = {
    uid: newUid(), ...fields, encounterUids: batchLineUids(household, batch.importId),
    reviewed: structuredClone(values), parsed: structuredClone(item.parsed || {}), text: asText(item.text),
    file: ref, fileName: item.bytes ? asText(item.name) : '', importId: batch.importId,
  };
  household.records.unshift(record);
  countSaved(batch, ref, asText(item.name));
  commitBatch(batch);
  return record;
}

// An EOB's claims (values as the form gave them, item.parsed as read) filed
// in the batch with its stored paper (ref, '' without one). Returns its record.
function fileEob(batch, item, values, ref) {
  const household = householdOf();
  const entry = batchEntry(batch);
  const parsed = item.parsed || {};
  const plan = eobPlanOf(household, parsed.plan, parsed.memberId);
  const claims = Math.max(1, objectsIn(parsed.claims).length);
  let firstPractice = null;
  let firstDos = '';
  for (let i = 0; i < claims; i += 1) {
    const filed = fileEobClaim(household, item, values, i, plan, batch, ref, entry);
    if (!firstPractice && filed.practice) firstPractice = filed.practice;
    if (!firstDos && filed.dos) firstDos = filed.dos;
  }
  sortEncounters(household.encounters);
  const planName = asText(parsed.plan).trim();
  const doctors = [];
  for (let i = 0; i < claims; i += 1) if (!blank(values[`doctor_${i}`])) doctors.push(asText(values[`doctor_${i}`]).trim());
  return fileBatchRecord(batch, household, item, values, ref, {
    type: 'Explanation Of Benefits',
    name: `EOB${planName ? ` — ${planName}` : ''}${claims > 1 ? ` (${claims} claims)` : ''}`,
    dos: firstDos, providerId: firstPractice ? firstPractice.id : null, provider: firstPractice ? asText(firstPractice.name) : '',
    doctor: doctors.join(', '),
  });
}
