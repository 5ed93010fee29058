// A paper filed in Medical Records from the check screen, with its document,
// its practice and doctor, and optionally its visit on the Master Ledger: all
// of it in the batch's one Import History entry.

// The practice the check screen chose: a name given (new or typed) is found
// or added; otherwise the chosen one, when it still exists.
function checkedPractice(values, batch) {
  const choice = asText(values.providerId);
  let name = '';
  if (choice === 'new') name = asText(values.newProvider).trim();
  else if (choice === 'type') name = asText(values.typedProvider).trim();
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
function practiceOfPaper(practice, doctor, values, batch) {
  const identity = { practice: asText(practice.name), doctor, npi: asText(values.npi).trim(), tin: asText(values.tin).trim() };
  const known = ensureIdentity(identity, batch);
  if (known) return known;
  if (doctor && listedDoctor(practice, doctor) === undefined) {
    addDoctor(practice.id, doctor);
    const added = listedDoctor(practice, doctor);
    if (added !== undefined) batch.doctorsAdded = [...(batch.doctorsAdded || []), { providerId: practice.id, name: added }];
  }
  return practice;
}

const codeList = (value) => asText(value).split(/[\s,]+/).filter(Boolean).join(', ');

// The ledger line a visit record adds, or null when that day already has one
// of its practice (or of none).
function addRecordVisit(record, practice, values, batch, household) {
  const sameDay = household.encounters.some((line) => line && line.dos === record.dos
    && (!practice || !hasPracticeId(line) || Number(line.providerId) === Number(practice.id)));
  if (sameDay) {
    batch.visitDups = (Number(batch.visitDups) || 0) + 1;
    return null;
  }
  const line = newLine({
    dos: record.dos, providerId: practice ? practice.id : 0, provider: practice ? asText(practice.name) : '', doctor: record.doctor,
    npi: record.npi, tin: record.tin, desc: record.name, codes: codeList(values.cpt), diagnosis: codeList(values.dx), claim: '',
    charge: n2(values.charge), allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId: null, selfPay: false,
    importId: batch.importId,
  });
  household.encounters.push(line);
  recalcEncounter(line, household);
  sortEncounters(household.encounters);
  batch.visits = (Number(batch.visits) || 0) + 1;
  return line;
}

// The checked paper filed in the batch (values: the check screen's boxes; ref:
// its stored paper, '' without one; text and srcKey: its text and duplicate
// key). Returns the record.
function fileCheckedRecord(household, batch, item, values, { ref, text, srcKey }) {
  const pasted = item.kind === 'paste';
  const hasBytes = item.bytes !== undefined && item.bytes !== null;
  const doctor = asText(values.doctor).trim();
  let practice = checkedPractice(values, batch);
  if (practice) practice = practiceOfPaper(practice, doctor, values, batch);
  const record = {
    uid: newUid(),
    type: asText(values.type) || 'Other',
    name: asText(values.name).trim() || asText(item.name).trim() || 'Medical Record',
    dos: asText(values.dos),
    providerId: practice ? practice.id : undefined,
    provider: practice ? asText(practice.name) : '',
    doctor,
    npi: asText(values.npi).trim(),
    tin: asText(values.tin).trim(),
    text,
    file: ref,
    fileName: hasBytes ? asText(item.name) : '',
    importId: batch.importId,
    srcKey,
  };
  if (!practice) delete record.providerId;
  household.records.unshift(record);
  if (values.addVisit && record.dos) {
    const line = addRecordVisit(record, practice, values, batch, household);
    if (line) record.encounterUid = line.uid;
  }
  // Newest first, as the ledger; records without a date last.
  sortEncounters(household.records);
  batch.saved = (Number(batch.saved) || 0) + 1;
  if (ref && !batch.refs.includes(ref)) batch.refs.push(ref);
  const name = pasted ? 'Pasted text' : asText(item.name);
  if (pasted || !batch.names.includes(name)) batch.names.push(name);
  if (pasted) batch.pasted = true;
  ffCommit(batch);
  return record;
}
