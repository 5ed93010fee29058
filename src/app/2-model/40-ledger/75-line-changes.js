// Ledger lines added and changed through the ledger line form.

// The coverage and amounts of the form's values. While the EOB is not in,
// nothing typed into its hidden boxes counts; a self-pay line's plan paid 0.
// A missing coverage (an edited line billed to nothing) is no plan: null.
function calcEncounter(values) {
  const selfPay = values.coverage === 'self';
  const eobReceived = values.eobReceived === 'yes';
  const plan = selfPay || blank(values.coverage) ? NaN : Number(values.coverage);
  return {
    charge: n2(values.charge),
    allowed: eobReceived ? n2(values.allowed) : null,
    insurancePaid: eobReceived ? (selfPay ? 0 : n2(values.insurancePaid)) : null,
    patientResp: eobReceived ? n2(values.patientResp) : null,
    eobReceived,
    planId: Number.isFinite(plan) ? plan : null,
    selfPay,
  };
}

// The practice id the form chose: a practice's id, or 0 for none.
function chosenPracticeId(values) {
  const practice = practiceById(values.providerId);
  return practice ? practice.id : 0;
}

// The current patient's line with that id (number or numeric text), or undefined.
function currentLine(id) {
  if (blank(id)) return undefined;
  return (Array.isArray(D.encounters) ? D.encounters : []).find((line) => line && line.id === Number(id));
}

// The boxes a line takes from the form: as typed, the doctor and claim
// number trimmed, and the chosen practice's id (0 for none).
/** @param {FormValues} values */
function lineBoxes(values) {
  return {
    ...textsOf(values, ['dos', 'npi', 'tin', 'desc', 'codes', 'diagnosis']),
    providerId: chosenPracticeId(values),
    doctor: asText(values.doctor).trim(),
    claim: asText(values.claim).trim(),
  };
}

// Who gave the care and when, put on the line; then the line is derived and
// the patient's lines put in date order.
function settleLine(line, practice, identity, household, before) {
  attachVisitIdentity(line, practice, identity, household, { before });
  addDoctor(line.providerId, identity.doctor);
  recalcEncounter(line, household);
  sortEncounters(household.encounters);
}

// A new line from the form, with a payment made at the visit. A line without
// a practice keeps no practice name. Returns the line.
/** @param {FormValues} values @returns {Encounter} */
function addEncounter(values) {
  const household = hhOf();
  const line = newLine({ ...lineBoxes(values), provider: '', ...calcEncounter(values) });
  household.encounters.push(line);
  const paidAtVisit = n2(values.paidAtVisit) ?? 0;
  if (paidAtVisit > 0) {
    addPayment({ encounterId: line.id, date: line.dos || today(), amount: paidAtVisit, method: 'Other', note: 'Paid at the visit' });
  }
  settleLine(line, practiceById(values.providerId), textsOf(values, ['doctor', 'npi', 'tin', 'dos']), household);
  return line;
}

const EOB_PART_FIELDS = ['deductible', 'notCovered', 'copay', 'coinsurance'];

// The edit of a line from the form; the line, or null when the current
// patient has no line with the form's id any more.
/** @param {FormValues} values the line form's, with the line's id @returns {Encounter|null} */
function updateEncounter(values) {
  const household = hhOf();
  const line = currentLine(values.id);
  if (!line) return null;
  const before = structuredClone(line);
  const amounts = calcEncounter(values);
  if (line.eob && typeof line.eob === 'object') editEobDetails(line.eob, values, amounts);
  const practice = practiceById(values.providerId);
  Object.assign(line, { userEdited: true, ...lineBoxes(values), ...amounts });
  // The TIN box is read-only: the chosen practice's TIN, else what the line had.
  const tin = asText(practice && practice.tin) || asText(values.tin);
  settleLine(line, practice, { ...textsOf(values, ['doctor', 'npi', 'dos']), tin }, household, before);
  if (Number(line.providerId) !== Number(before.providerId)) dropImportedPracticeIfUnused(before.providerId);
  touchLines(household, [line]);
  return line;
}

// The EOB's parts as typed; when the EOB gives the patient's share only as its
// parts, that share is their sum (the discount never counts). The EOB's
// totals follow the line's amounts.
function editEobDetails(eob, values, amounts) {
  for (const key of [...EOB_PART_FIELDS, 'discount']) eob[key] = n2(values[key]);
  if (eob.splitPatient) {
    let sum = null;
    for (const key of EOB_PART_FIELDS) {
      if (eob[key] !== null) sum = roundCents((sum ?? 0) + eob[key]);
    }
    amounts.patientResp = sum;
  }
  eob.allowed = amounts.allowed;
  eob.paid = amounts.insurancePaid;
  eob.patient = amounts.patientResp;
  eob.billed = amounts.charge;
}
