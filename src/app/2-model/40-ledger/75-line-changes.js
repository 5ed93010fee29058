// Ledger lines added and changed through the ledger line form.

// The coverage and amounts of the form's values. While the EOB is not in,
// nothing typed into its hidden boxes counts; a self-pay line's plan paid 0.
// A missing coverage (an edited line billed to nothing) is no plan: null.
function calcEncounter(values) {
  const selfPay = values.coverage === 'self';
  const eobReceived = values.eobReceived === 'yes';
  const plan = selfPay || blank(values.coverage) ? NaN : Number(values.coverage);
  return {
    charge: typedAmount(values.charge),
    allowed: eobReceived ? typedAmount(values.allowed) : null,
    insurancePaid: eobReceived ? (selfPay ? 0 : typedAmount(values.insurancePaid)) : null,
    patientResp: eobReceived ? typedAmount(values.patientResp) : null,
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

const EOB_PART_FIELDS = ['deductible', 'notCovered', 'copay', 'coinsurance'];

/**
 * What the ledger line form's values say, as a plain change: the line's
 * boxes, its coverage and amounts, the EOB's parts as typed, who gave the
 * care as typed (identity) and a payment made at the visit.
 * @param {FormValues} values
 */
function encounterFromForm(values) {
  const eobParts = {};
  for (const key of [...EOB_PART_FIELDS, 'discount']) eobParts[key] = typedAmount(values[key]);
  return {
    boxes: lineBoxes(values),
    amounts: calcEncounter(values),
    eobParts,
    identity: textsOf(values, ['doctor', 'npi', 'tin', 'dos']),
    paidAtVisit: typedAmount(values.paidAtVisit) ?? 0,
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

// A new line (encounterFromForm's change), with a payment made at the visit.
// A line without a practice keeps no practice name. Returns the line.
/** @returns {Encounter} */
function addEncounter(change) {
  const household = householdOf();
  const line = newLine({ ...change.boxes, provider: '', ...change.amounts });
  household.encounters.push(line);
  if (change.paidAtVisit > 0) {
    addPayment({ encounterId: line.id, date: line.dos || today(), amount: change.paidAtVisit, method: 'Other', note: 'Paid at the visit' });
  }
  settleLine(line, practiceById(change.boxes.providerId), change.identity, household);
  commitChange(currentHousehold());
  return line;
}

// The edit of the current patient's line with that id (encounterFromForm's
// change); the line, or null when there is no such line any more.
/** @returns {Encounter|null} */
function updateEncounter(id, change) {
  const household = householdOf();
  const line = currentLine(id);
  if (!line) return null;
  const before = structuredClone(line);
  const amounts = { ...change.amounts };
  if (line.eob && typeof line.eob === 'object') editEobDetails(line.eob, change.eobParts, amounts);
  const practice = practiceById(change.boxes.providerId);
  Object.assign(line, { userEdited: true, ...change.boxes, ...amounts });
  // The TIN box is read-only: the chosen practice's TIN, else what the line had.
  const tin = asText(practice && practice.tin) || change.identity.tin;
  settleLine(line, practice, { ...change.identity, tin }, household, before);
  if (Number(line.providerId) !== Number(before.providerId)) dropImportedPracticeIfUnused(before.providerId);
  touchLines(household, [line]);
  commitChange(currentHousehold());
  return line;
}

// The EOB's parts as typed; when the EOB gives the patient's share only as its
// parts, that share is their sum (the discount never counts). The EOB's
// totals follow the line's amounts.
function editEobDetails(eob, parts, amounts) {
  for (const key of [...EOB_PART_FIELDS, 'discount']) eob[key] = parts[key];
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
