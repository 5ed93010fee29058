// Taking an Import History entry back keeps what the user worked on since.

const listOf = (value) => (Array.isArray(value) ? value.filter((item) => item && typeof item === 'object') : []);
const mine = (entry) => (item) => item && item.importId === entry.id;

// Whether the user has worked on a line since the entry: their edits, EOB
// amounts from elsewhere, a payment or a linked call not of this entry.
function lineBusy(line, entry, household) {
  if (line.userEdited) return true;
  if (line.eobReceived && line.eobImportId !== entry.id) {
    const ownChange = listOf(entry.changes).find((change) => change.uid === line.uid && change.encPrev);
    const hadNoEob = ownChange && !ownChange.encPrev.eobReceived;
    const createdClean = line.importId === entry.id && !(line.eob && line.eob.importId && line.eob.importId !== entry.id);
    if (!hadNoEob && !createdClean) return true;
  }
  if (listOf(household.payments).some((p) => p.encounterId === line.id && p.importId !== entry.id)) return true;
  return listOf(household.communications).some((c) => c.encounterUid === line.uid && c.importId !== entry.id);
}

// The uids of the lines the entry made or changed that the user has worked on.
function busyLines(entry, household) {
  const changed = new Set(listOf(entry.changes).map((change) => change.uid).filter(Boolean));
  return listOf(household.encounters).filter((line) => (line.importId === entry.id || changed.has(line.uid)) && lineBusy(line, entry, household));
}

function summaryItems(clinical, entry) {
  let count = 0;
  for (const section of Object.values((clinical && clinical.sections) || {})) {
    if (!section || typeof section !== 'object') continue;
    for (const table of listOf(section.tables)) count += listOf(table.rows).filter((row) => row.src === entry.id).length;
    count += listOf(section.paras).filter((para) => para.src === entry.id).length;
  }
  return count;
}

const foreignLetter = (entry) => (auth) => listOf(auth.letters).some((letter) => letter.importId !== entry.id);

function planKept(plan, household, entry, busy) {
  return listOf(household.encounters).some((line) => Number(line.planId) === Number(plan.id)
    && !(line.importId === entry.id && !busy.has(line.uid)));
}

// A practice of the entry that something outside it still uses.
function practiceKeptFor(practice, entry, busy) {
  let used = false;
  eachHousehold((household) => {
    for (const line of listOf(household.encounters)) {
      if (Number(line.providerId) === Number(practice.id) && hasPracticeId(line) && (line.importId !== entry.id || busy.has(line.uid))) used = true;
    }
    for (const key of ['appointments', 'authorizations', 'records']) {
      for (const item of listOf(household[key])) {
        if (item.importId === entry.id) continue;
        const linked = hasPracticeId(item) && Number(item.providerId) === Number(practice.id);
        const named = !hasPracticeId(item) && asText(item.provider) === asText(practice.name);
        if (linked || named) used = true;
      }
    }
  });
  return used;
}

// What an Undo would do, worked out before anything changes.
function undoSummary(entry) {
  const household = householdOf(activeProfileId);
  const busyList = busyLines(entry, household);
  const busy = new Set(busyList.map((line) => line.uid));
  const ofEntry = mine(entry);
  const auths = listOf(household.authorizations).filter(ofEntry);
  return {
    records: listOf(household.records).filter(ofEntry).length,
    items: summaryItems(household.clinical, entry),
    visits: listOf(household.encounters).filter((line) => ofEntry(line) && !busy.has(line.uid)).length,
    comms: listOf(household.communications).filter(ofEntry).length,
    auths: auths.filter((auth) => !foreignLetter(entry)(auth)).length,
    authsWithLetters: auths.filter(foreignLetter(entry)).map((auth) => auth.id),
    payments: listOf(household.payments).filter(ofEntry).length,
    plans: listOf(household.insurance).filter((plan) => ofEntry(plan) && !planKept(plan, household, entry, busy)).map((plan) => plan.name),
    practices: listOf(D.providers).filter((p) => ofEntry(p) && !practiceKeptFor(p, entry, busy)).map((p) => p.name),
    doctors: listOf(entry.doctorsAdded).length,
    changes: listOf(entry.changes).length,
    dob: asText(entry.dobFilled),
    busy: busyList,
  };
}
