// Moving practice entries that are really doctors ("Jane Smith, MD") under
// the practice they work at, keeping what undoes it without undoing later work.

// The lists whose items name a practice, in the order they are relinked.
const REPAIR_LISTS = ['records', 'appointments', 'authorizations', 'communications', 'payments', 'taxExpenses', 'encounters'];

function doctorLists(practice) {
  return {
    doctors: structuredClone(Array.isArray(practice.doctors) ? practice.doctors : []),
    doctorInfo: structuredClone(practice.doctorInfo && typeof practice.doctorInfo === 'object' ? practice.doctorInfo : {}),
  };
}

function namesPractice(item, entry) {
  return (hasPracticeId(item) && Number(item.providerId) === Number(entry.id)) || asText(item.provider) === asText(entry.name);
}

// The doctor entry's own details become the target's for that doctor, with
// the entry's NPI and type as the doctor's NPI and specialty.
function learnMovedDoctor(target, entry) {
  addDoctor(target.id, entry.name);
  const listed = listedDoctor(target, entry.name) ?? asText(entry.name).trim();
  const own = doctorInfoOf(entry, entry.name);
  const info = ensureDoctorInfo(target, listed);
  for (const key of Object.keys(info)) delete info[key];
  Object.assign(info, own ? structuredClone(own) : {}, { npi: asText(entry.npi), specialty: asText(entry.type) });
}

// Every item of every patient as JSON text, to find afterwards what a move changed.
function repairSnapshot() {
  const before = new Map();
  eachHousehold((household, patientId) => {
    for (const key of REPAIR_LISTS) {
      for (const item of objectsIn(household[key])) before.set(item, { pid: patientId, k: key, json: JSON.stringify(item) });
    }
  });
  return before;
}

function relinkToPractice(entry, target) {
  eachHousehold((household) => {
    for (const key of REPAIR_LISTS) {
      for (const item of objectsIn(household[key])) {
        if (!namesPractice(item, entry)) continue;
        const before = structuredClone(item);
        item.providerId = target.id;
        item.provider = target.name;
        if (blank(item.doctor)) item.doctor = asText(entry.name);
        if (key !== 'encounters') continue;
        const identity = { doctor: item.doctor, npi: asText(entry.npi) || asText(item.npi), tin: asText(target.tin) };
        attachVisitIdentity(item, target, identity, household, { before });
      }
    }
  });
}

// One move. A ledger line's new identity can move the records tied to it and
// teach the practice another doctor: every item that changed is kept, and the
// practice's doctors are taken after the relinking, so the undo finds them
// as the repair left them.
function moveDoctorEntry(undo, entry, target) {
  undo.removed.push(structuredClone(entry));
  const prior = doctorLists(target);
  learnMovedDoctor(target, entry);
  const before = repairSnapshot();
  relinkToPractice(entry, target);
  for (const [item, { pid, k, json }] of before) {
    const now = JSON.stringify(item);
    if (now !== json) undo.changes.push({ pid, k, uid: item.uid, prev: JSON.parse(json), next: JSON.parse(now) });
  }
  undo.doctors.push({ id: target.id, prior, next: doctorLists(target) });
  D.providers.splice(D.providers.indexOf(entry), 1);
}

// moves: [{ from, to }] practice ids, in the order chosen. Returns whether
// anything moved; the undo data replaces any earlier repair's.
function moveDoctorEntries(moves) {
  const undo = { removed: [], doctors: [], changes: [] };
  for (const { from, to } of moves) {
    const entry = practiceById(from);
    const target = practiceById(to);
    if (!entry || !target || entry === target || !repairCandidates().includes(entry)) continue;
    moveDoctorEntry(undo, entry, target);
  }
  if (undo.removed.length === 0) return false;
  D.providerRepairUndo = undo;
  D.providerRepairReviewed = true;
  commitChange();
  return true;
}

const sameJson = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// The doctor entries are left as they are: the repair is not offered again.
function dismissDoctorRepair() {
  D.providerRepairReviewed = true;
  commitChange();
}

function restoreFields(item, change) {
  for (const [field, value] of Object.entries(change.next || {})) {
    if (!sameJson(item[field], value)) continue;
    if (change.prev && Object.hasOwn(change.prev, field)) item[field] = structuredClone(change.prev[field]);
    else delete item[field];
  }
}

// Puts back what the last repair moved where it is still as the repair left
// it; whatever changed since stays. Never fails as a whole.
function undoDoctorRepair() {
  const undo = D.providerRepairUndo;
  if (!undo || typeof undo !== 'object') return false;
  if (!Array.isArray(D.providers)) D.providers = [];
  // An entry whose id a new practice has taken since stays away, and so do
  // the links to it: put back, they would point at that other practice.
  const notRestored = [];
  for (const copy of objectsIn(undo.removed)) {
    if (D.providers.some((p) => p && Number(p.id) === Number(copy.id))) notRestored.push(copy);
    else D.providers.push(structuredClone(copy));
  }
  for (const change of objectsIn(undo.changes).reverse()) {
    if (change.prev && notRestored.some((entry) => namesPractice(change.prev, entry))) continue;
    const household = householdOf(change.pid);
    const item = household ? objectsIn(household[change.k]).find((entry) => entry.uid === change.uid) : undefined;
    if (item) restoreFields(item, change);
  }
  for (const step of objectsIn(undo.doctors).reverse()) {
    const practice = practiceById(step.id);
    if (!practice || !step.prior || !step.next) continue;
    if (sameJson(practice.doctors ?? [], step.next.doctors)) practice.doctors = structuredClone(step.prior.doctors);
    if (sameJson(practice.doctorInfo ?? {}, step.next.doctorInfo)) practice.doctorInfo = structuredClone(step.prior.doctorInfo);
  }
  D.providerRepairUndo = null;
  commitChange();
  return true;
}
