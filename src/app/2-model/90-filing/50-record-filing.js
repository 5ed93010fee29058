// A paper filed in Medical Records from the check screen, with its document,
// its practice and doctor, and optionally its visit on the Master Ledger: all
// of it in the batch's one Import History entry.

const codeList = (value) => asText(value).split(/[\s,]+/).filter(Boolean).join(', ');

/**
 * What the check screen's boxes say, as a plain change: the practice chosen
 * (choice: a practice's id, "new" or "type", with the name given for those),
 * the record's texts, and the visit it may add with its codes and charge.
 * @param {FormValues} values
 */
function checkedRecordFromForm(values) {
  const choice = asText(values.providerId);
  let named = '';
  if (choice === 'new') named = asText(values.newProvider).trim();
  else if (choice === 'type') named = asText(values.typedProvider).trim();
  return {
    practice: { choice, name: named },
    type: asText(values.type) || 'Other',
    name: asText(values.name).trim(),
    dos: asText(values.dos),
    doctor: asText(values.doctor).trim(),
    npi: asText(values.npi).trim(),
    tin: asText(values.tin).trim(),
    addVisit: Boolean(values.addVisit),
    cpt: codeList(values.cpt),
    dx: codeList(values.dx),
    charge: typedAmount(values.charge),
  };
}

// The practice the check screen chose: a name given (new or typed) is found
// or added; otherwise the chosen one, when it still exists.
function checkedPractice({ choice, name }, batch) {
  if (!name) return choice === 'new' || choice === 'type' ? null : practiceById(choice);
  const key = normName(name);
  const found = practiceList().find((practice) => normName(practice.name) === key);
  if (found) return found;
  batch.providers = (Number(batch.providers) || 0) + 1;
  return newPractice({
    name, type: 'Other', npi: '', tin: '', phone: '', fax: '', website: '', billingContact: '', recordsContact: '',
    portal: '', address: '', status: 'Active', balance: 0, importId: batch.importId, doctors: [], doctorInfo: {},
  });
}

// With the paper's identity the practice may be one already on file; the
// doctor joins its list, and the batch keeps what it added.
function practiceOfPaper(practice, doctor, change, batch) {
  const identity = { practice: asText(practice.name), doctor, npi: change.npi, tin: change.tin };
  const known = ensureIdentity(identity, batch);
  if (known) return known;
  if (doctor && listedDoctor(practice, doctor) === undefined) {
    addDoctor(practice.id, doctor);
    const added = listedDoctor(practice, doctor);
    if (added !== undefined) batch.doctorsAdded = [...(batch.doctorsAdded || []), { providerId: practice.id, name: added }];
  }
  return practice;
}

// The ledger line a visit record adds, or null when that day already has one
// of its practice (or of none).
function addRecordVisit(record, practice, change, batch, household) {
  const sameDay = household.encounters.some((line) => line && line.dos === record.dos
    && (!practice || !hasPracticeId(line) || Number(line.providerId) === Number(practice.id)));
  if (sameDay) {
    batch.visitDups = (Number(batch.visitDups) || 0) + 1;
    return null;
  }
  const line = newLine({
    dos: record.dos, providerId: practice ? practice.id : 0, provider: practice ? asText(practice.name) : '', doctor: record.doctor,
    npi: record.npi, tin: record.tin, desc: record.name, codes: change.cpt, diagnosis: change.dx, claim: '',
    charge: change.charge, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId: null, selfPay: false,
    importId: batch.importId,
  });
  household.encounters.push(line);
  recalcEncounter(line, household);
  sortEncounters(household.encounters);
  batch.visits = (Number(batch.visits) || 0) + 1;
  return line;
}

// The checked paper filed in the batch (change: checkedRecordFromForm's; ref:
// its stored paper, '' without one; text and srcKey: its text and duplicate
// key). Returns the record.
function fileCheckedRecord(household, batch, item, change, { ref, text, srcKey }) {
  const pasted = item.kind === 'paste';
  const hasBytes = item.bytes !== undefined && item.bytes !== null;
  const { doctor } = change;
  let practice = checkedPractice(change.practice, batch);
  if (practice) practice = practiceOfPaper(practice, doctor, change, batch);
  const record = {
    uid: newUid(),
    type: change.type,
    name: change.name || asText(item.name).trim() || 'Medical Record',
    dos: change.dos,
    providerId: practice ? practice.id : undefined,
    provider: practice ? asText(practice.name) : '',
    doctor,
    npi: change.npi,
    tin: change.tin,
    text,
    file: ref,
    fileName: hasBytes ? asText(item.name) : '',
    importId: batch.importId,
    srcKey,
  };
  if (!practice) delete record.providerId;
  household.records.unshift(record);
  if (change.addVisit && record.dos) {
    const line = addRecordVisit(record, practice, change, batch, household);
    if (line) record.encounterUid = line.uid;
  }
  // Newest first, as the ledger; records without a date last.
  sortEncounters(household.records);
  batch.saved = (Number(batch.saved) || 0) + 1;
  if (ref && !batch.refs.includes(ref)) batch.refs.push(ref);
  const name = pasted ? 'Pasted text' : asText(item.name);
  if (pasted || !batch.names.includes(name)) batch.names.push(name);
  if (pasted) batch.pasted = true;
  commitBatch(batch);
  return record;
}
