// A CMS-1500 or UB-04 entered in the form: its ledger line with the claim
// form's numbers, and one "Bills / Statements" record.

const CMS_DIAGNOSIS_BOXES = 'abcdefghijkl'.split('').map((letter) => `b21${letter}`);

// Box 33 prints name, address and phone: the practice is the name.
function claimPracticeName(text) {
  return asText(text).split(/[\r\n,]/)[0].trim();
}

// Box 31 may carry a signature date or "NPI 123…" after the name.
function claimDoctorName(text) {
  return asText(text).split(/\s{2,}|\bnpi\b/i)[0].trim();
}

/** @param {Prefill & {template: string}} filled the claim form as the entry screen holds it */
function claimFormValues(filled) {
  const ub = filled.template === 'ub04';
  const h = filled.header;
  const lines = filled.lines;
  const lineDates = lines.map((line) => asText(ub ? line.date : line.fromDate)).filter(Boolean).sort(compareText);
  const codes = distinctTexts(lines.map((line) => (ub ? line.hcpcs || line.rev : line.code)));
  const diagnoses = distinctTexts(ub ? [h.fl67, h.fl67other] : CMS_DIAGNOSIS_BOXES.map((id) => h[id]));
  return {
    ub,
    practice: claimPracticeName(ub ? h.fl1 : h.b33),
    tin: asText(ub ? h.fl5 : h.b25).trim(),
    npi: asText(ub ? h.fl56 : h.b33a).trim(),
    doctor: claimDoctorName(ub ? h.fl76 : h.b31),
    dos: (ub && asText(h.fl6from || h.fl12)) || lineDates[0] || '',
    charge: num(ub ? h.fl47total : h.b28) ?? sumOf(lines, 'charge'),
    codes: codes.join(', '),
    diagnosis: diagnoses.join(', '),
    authNo: asText(ub ? h.fl63 : h.b23),
    account: asText(ub ? h.fl3a : h.b26),
  };
}

// The claim form filed in the batch: its values (claimFormValues) on the line
// the target names ('new' for a new one), with the stored paper (ref).
// Returns the line.
function fileClaimFormEntry(household, batch, filled, item, { form, target, ref }) {
  const practice = form.practice
    ? ensureIdentity({ practice: form.practice, doctor: form.doctor, npi: form.npi, tin: form.tin }, batch) : null;
  const line = entryTargetLine(household, target, batch, {
    dos: form.dos, providerId: practice ? practice.id : 0, desc: form.ub ? 'Hospital / facility claim' : 'Claim',
  });
  attachVisitIdentity(line, practice, givenIdentity({
    doctor: practice ? form.doctor : '', npi: form.npi, tin: form.tin, dos: form.dos,
  }), household, { history: batchEntry(batch) });
  if (form.codes) line.codes = form.codes;
  if (form.diagnosis) line.diagnosis = form.diagnosis;
  if (form.charge !== null) line.charge = form.charge;
  line.claimForm = { template: filled.template, ref, importId: batch.importId, authNo: form.authNo, account: form.account };
  recalcEncounter(line, household);
  sortEncounters(household.encounters);
  addEntryRecord(household, batch, item, ref, {
    type: 'Bills / Statements',
    name: `Claim Form (${form.ub ? 'UB-04' : 'CMS-1500'})${form.practice ? ` — ${form.practice}` : ''}`,
    dos: form.dos, ...practiceFields(practice), doctor: asText(line.doctor), encounterUids: [line.uid],
  });
  return line;
}
