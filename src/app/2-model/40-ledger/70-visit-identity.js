// Who gave the care, put onto a ledger line: its practice, the doctor as the
// practice knows them, the NPI and TIN, and the date; the records tied to
// this line alone and the line's EOB and bill follow.

// A missing doctor, npi or tin in the identity is "not given"; empty text is "none".
// before: the line as it was, when the caller changed it already; history: the
// Import History entry of a batch, which notes the records that moved.
function attachVisitIdentity(line, practice, identity, household, { before = structuredClone(line), history = null } = {}) {
  const given = identity || {};
  const gives = (key) => given[key] !== undefined && given[key] !== null;
  if (practice) {
    line.providerId = practice.id;
    line.provider = practice.name;
  }
  if (gives('doctor')) {
    const doctor = asText(given.doctor).trim();
    line.doctor = practice ? OVL_PROVIDERS.doctorName(practice, doctor, given.npi) : doctor;
  }
  if (!blank(given.dos)) line.dos = given.dos;
  if (gives('npi')) line.npi = asText(given.npi);
  if (practice && blank(practice.tin) && !blank(given.tin)) practice.tin = asText(given.tin);
  if (gives('tin')) line.tin = asText(given.tin);
  if (practice) learnVisitDoctor(line, practice, gives('npi'), gives('tin'), before);
  const linePractice = practiceById(line.providerId);
  if (visitMoved(line, before)) moveTiedRecords(line, linePractice, household, history);
  for (const paper of [line.eob, line.bill]) {
    if (!paper || typeof paper !== 'object') continue;
    Object.assign(paper, {
      practice: linePractice ? asText(linePractice.name) : '', doctor: asText(line.doctor), npi: asText(line.npi),
      tin: asText(line.tin), dos: line.dos, codes: line.codes, claim: line.claim,
    });
  }
}

// The practice lists the doctor; the line takes the doctor's NPI when none was
// given (else keeps its own while the doctor is unchanged), the practice
// learns an NPI it lacked, and the line takes the practice's TIN.
function learnVisitDoctor(line, practice, npiGiven, tinGiven, before) {
  addDoctor(practice.id, line.doctor);
  const listed = listedDoctor(practice, line.doctor);
  const info = listed === undefined ? null : doctorInfoOf(practice, listed);
  const known = asText(info && info.npi);
  if (!npiGiven) {
    if (known) line.npi = known;
    else line.npi = line.doctor === before.doctor ? asText(before.npi) : '';
  }
  if (listed !== undefined && !blank(line.doctor) && !blank(line.npi) && !known) {
    ensureDoctorInfo(practice, listed).npi = line.npi;
  }
  if (!tinGiven) line.tin = asText(practice.tin);
}

function visitMoved(line, before) {
  return Number(line.providerId) !== Number(before.providerId) || line.doctor !== before.doctor || line.dos !== before.dos;
}

// A record tied to several lines, or to none, never moves with one of them.
function tiedToLineOnly(record, uid) {
  if (Array.isArray(record.encounterUids) && record.encounterUids.length > 0) {
    return record.encounterUids.length === 1 && record.encounterUids[0] === uid;
  }
  return record.encounterUid === uid;
}

function moveTiedRecords(line, practice, household, history) {
  const records = household && Array.isArray(household.records) ? household.records : [];
  for (const record of records) {
    if (!record || typeof record !== 'object' || !line.uid || !tiedToLineOnly(record, line.uid)) continue;
    // A batch's Undo puts a moved record back.
    if (history) history.changes.push({ recordUid: record.uid, prev: structuredClone(record) });
    record.providerId = line.providerId;
    record.provider = practice ? asText(practice.name) : '';
    record.doctor = line.doctor;
    record.dos = line.dos;
  }
}
