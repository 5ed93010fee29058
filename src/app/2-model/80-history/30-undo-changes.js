// Each kind of change an entry wrote down, set back.

const sameValue = (a, b) => JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

function lineByUid(household, uid) {
  return listOf(household.encounters).find((line) => line.uid === uid);
}

function setBack(target, prev) {
  for (const [field, value] of Object.entries(prev || {})) {
    if (value === null || value === undefined) delete target[field];
    else target[field] = structuredClone(value);
  }
}

function undoLineChange(change, household, entry, busy, kept) {
  const line = lineByUid(household, change.uid);
  if (!line) return;
  if (change.addedVid !== undefined) {
    if (Array.isArray(line.planClaims)) line.planClaims = line.planClaims.filter((version) => !version || version.id !== change.addedVid);
  } else if (change.vid !== undefined) {
    const version = listOf(line.planClaims).find((item) => item.id === change.vid);
    if (version) setBack(version, change.prev);
  } else if (change.attached) {
    if (Array.isArray(line.planClaims)) line.planClaims = line.planClaims.filter((version) => !version || version.importId !== entry.id);
    if (listOf(line.planClaims).length) return;
    if (busy.has(line.uid)) kept.push(`the claim number on ${asText(line.dos)} ${asText(line.desc)}`);
    else setBack(line, change.prev);
  } else if (change.relabel) {
    if (line.planDx && asText(line.desc).endsWith('Facility Charges')) setBack(line, change.prev);
  } else if (change.encPrev && !busy.has(line.uid)) {
    setBack(line, change.encPrev);
    recalcEncounter(line, household);
  }
}

function undoOtherChange(change, household) {
  if (change.authUid !== undefined) {
    const auth = listOf(household.authorizations).find((item) => item.uid === change.authUid);
    if (auth) setBack(auth, change.prev);
    for (const old of listOf(change.comms)) {
      const comm = listOf(household.communications).find((item) => item.uid === old.uid);
      if (comm) Object.assign(comm, { subject: old.subject, ref: old.ref });
    }
  } else if (change.practiceFieldOn !== undefined) {
    const practice = practiceById(change.practiceFieldOn);
    if (practice && sameValue(practice[change.field], change.next)) practice[change.field] = change.prev;
  } else if (change.doctorMetaOn !== undefined) {
    const practice = practiceById(change.doctorMetaOn);
    if (!practice || !sameValue(doctorInfoOf(practice, change.name), change.next)) return;
    if (change.prev == null) delete practice.doctorInfo[change.name];
    else Object.defineProperty(practice.doctorInfo, change.name, { value: structuredClone(change.prev), enumerable: true, writable: true, configurable: true });
  } else if (change.planNameOn !== undefined) {
    const practice = practiceById(change.planNameOn);
    if (practice && Array.isArray(practice.planNames)) practice.planNames = practice.planNames.filter((name) => name !== change.raw);
  } else if (change.recordUid !== undefined) {
    const record = listOf(household.records).find((item) => item.uid === change.recordUid);
    if (record) setBack(record, change.prev);
  }
}

// Newest first, as they were made in order.
function undoChanges(entry, household, busy, kept) {
  for (const change of listOf(entry.changes).slice().reverse()) {
    if (change.uid !== undefined && change.authUid === undefined) undoLineChange(change, household, entry, busy, kept);
    else undoOtherChange(change, household);
  }
}
