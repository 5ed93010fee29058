// Undo of one Import History entry on the current patient. Returns the names
// of what was kept because other information uses it.

function removeSummaryItems(clinical, entry) {
  const sections = (clinical && clinical.sections) || {};
  for (const key of Object.keys(sections)) {
    const section = sections[key];
    if (!section || typeof section !== 'object') continue;
    section.tables = listOf(section.tables).map((table) => ({ ...table, rows: listOf(table.rows).filter((row) => row.src !== entry.id) }))
      .filter((table) => table.rows.length);
    section.paras = listOf(section.paras).filter((para) => para.src !== entry.id);
    if (!section.tables.length && !section.paras.length) delete sections[key];
  }
}

function dropOrKeep(list, keep, onKeep) {
  return list.filter((item) => {
    if (!keep(item)) return false;
    onKeep(item);
    return true;
  });
}

function undoDoctors(entry) {
  for (const added of listOf(entry.doctorsAdded)) {
    const practice = practiceById(added.providerId);
    if (!practice || !Array.isArray(practice.doctors)) continue;
    const key = dKey(added.name);
    let used = false;
    eachHousehold((household) => {
      for (const list of ['encounters', 'records', 'appointments', 'authorizations']) {
        for (const item of listOf(household[list])) {
          if (Number(item.providerId) === Number(practice.id) && item.doctor && dKey(item.doctor) === key) used = true;
        }
      }
    });
    if (!used) practice.doctors = practice.doctors.filter((name) => name !== added.name);
  }
  for (const fill of listOf(entry.providerFills)) {
    const practice = practiceById(fill.providerId);
    if (practice && practice[fill.field] === fill.value) practice[fill.field] = '';
  }
  for (const fill of listOf(entry.doctorInfoFills)) {
    const info = doctorInfoOf(practiceById(fill.providerId), fill.name);
    if (info && info[fill.field] === fill.value) info[fill.field] = '';
  }
  for (const added of listOf(entry.doctorInfoAdded)) {
    const practice = practiceById(added.providerId);
    if (practice && doctorInfoOf(practice, added.name) && !(practice.doctors || []).includes(added.name)) {
      delete practice.doctorInfo[added.name];
    }
  }
}

function undoEntry(entry) {
  const household = householdOf(activeProfileId);
  const clinical = clinicalOf(activeProfileId);
  const busy = new Set(busyLines(entry, household).map((line) => line.uid));
  const ofEntry = mine(entry);
  const kept = [];
  const forget = (item) => {
    delete item.importId;
  };
  removeSummaryItems(clinical, entry);
  household.records = listOf(household.records).filter((record) => !ofEntry(record));
  const profile = patients().find((p) => Number(p.id) === activeProfileId);
  if (entry.dobFilled && profile && profile.dob === entry.dobFilled) {
    profile.dob = '';
    household.patient = { ...(household.patient || {}), dob: '' };
  }
  undoChanges(entry, household, busy, kept);
  household.encounters = dropOrKeep(listOf(household.encounters), (line) => !ofEntry(line) || busy.has(line.uid), (line) => {
    if (!ofEntry(line)) return;
    forget(line);
    for (const version of listOf(line.planClaims)) if (version.importId === entry.id) version.importId = '';
    kept.push(`ledger line ${fmtDate(line.dos)} ${asText(line.desc)}`);
  });
  household.communications = listOf(household.communications).filter((comm) => !ofEntry(comm));
  household.payments = listOf(household.payments).filter((payment) => !ofEntry(payment));
  for (const auth of listOf(household.authorizations)) {
    if (Array.isArray(auth.letters)) auth.letters = auth.letters.filter((letter) => !ofEntry(letter));
  }
  household.authorizations = dropOrKeep(listOf(household.authorizations), (auth) => !ofEntry(auth) || listOf(auth.letters).length > 0, (auth) => {
    if (!ofEntry(auth)) return;
    forget(auth);
    kept.push(`authorization ${asText(auth.id)} (it has a letter)`);
  });
  const billed = (plan) => listOf(household.encounters).some((line) => Number(line.planId) === Number(plan.id));
  household.insurance = dropOrKeep(listOf(household.insurance), (plan) => !ofEntry(plan) || billed(plan), (plan) => {
    if (!ofEntry(plan)) return;
    forget(plan);
    kept.push(asText(plan.name));
  });
  makeCurrent(activeProfileId);
  undoDoctors(entry);
  // The entry leaves the history first: its own notes name its practices.
  clinical.imports = clinical.imports.filter((item) => item !== entry);
  for (const practice of listOf(D.providers).filter(ofEntry)) {
    if (practiceInUse(practice)) {
      forget(practice);
      kept.push(asText(practice.name));
    } else {
      D.providers.splice(D.providers.indexOf(practice), 1);
    }
  }
  return kept;
}

// The Undo of an Import History entry, committed. Returns what was kept.
function undoHistoryEntry(entry) {
  const kept = undoEntry(entry);
  commitChange();
  return kept;
}
