// Brings the model into the shape every screen expects, whatever version wrote
// it and whatever a screen just changed. Each migration is guarded by a flag or
// by the field it fills, so a second run changes nothing. Saving is the caller's.
// households: the patient ids whose Household alone a change touched (with
// shared values); the other Households, already in shape, are not walked.
function normalizeAll(households) {
  const each = households === undefined ? eachHousehold : householdsAmong(households);
  const touched = takeTouchedLines(households === undefined);
  repairContainers();
  repairTextFields(each);
  repairCategories();
  repairSharedUids();
  repairMissingHouseholds();
  const cleanDoctor = doctorNameCleaner();
  if (cleanDoctor) tidyPracticeDoctors(cleanDoctor);
  const repairs = { cleanDoctor, linkPractice: practiceLinker(), unreferenced: unreferencedLines() };
  each((household) => repairHousehold(household, repairs, touched && touched.get(household)));
  assignMissingRefs(repairs.unreferenced);
}

// Every repair but the references reads and changes one patient's records
// alone, so a large household is walked once per list where it can be: the
// steps meet each item in the order they always did (practices are linked
// records first, then lines, appointments and authorizations), and the lines
// are derived once every payment is known. touched: the lines the change
// named as the only ones it touched; the others, already repaired and
// derived, are passed over.
function repairHousehold(household, repairs, touched) {
  repairHouseholdLists(household);
  for (const key of ['insurance', 'communications', 'contacts', 'reps', 'taxExpenses']) household[key].forEach(giveUid);
  const paid = repairPayments(household.payments);
  linkPractices(household.records, repairs.linkPractice);
  // Communications still to be linked by claim number look among every line.
  const claims = claimsOfUnlinkedNotes(household.communications);
  const lines = touched && !claims ? touched : household.encounters;
  repairLines(household, lines, paid, repairs, claims);
  linkPractices(household.appointments, repairs.linkPractice);
  linkPractices(household.authorizations, repairs.linkPractice);
  for (const line of lines) {
    if (line && typeof line === 'object') deriveLine(line, paidOn(paid, line.id));
  }
}

function linkPractices(items, linkPractice) {
  for (const item of items) {
    if (!item || typeof item !== 'object') continue;
    giveUid(item);
    linkPractice(item);
  }
}

// The repairs of each ledger line in one walk, in the order of their fields.
// A line without a reference is noted (its field held in its place) and
// numbered once every patient's lines are known.
function repairLines(household, lines, paid, { cleanDoctor, linkPractice, unreferenced }, claims) {
  // Communications are linked by the claim numbers as they were before the
  // made-up ones were cleared.
  const lineByClaim = new Map();
  for (const line of lines) {
    if (claims && line && claims.has(line.claim) && !lineByClaim.has(line.claim)) lineByClaim.set(line.claim, line);
    if (!line || typeof line !== 'object') continue;
    giveUid(line);
    migrateLine(line, household, paid);
    if (lacksRef(line)) {
      if (line.ref === undefined) line.ref = '';
      noteUnreferenced(unreferenced, line);
    }
    clearMadeUpClaim(line);
    if (cleanDoctor) tidyLineDoctor(line, cleanDoctor);
    linkPractice(line);
  }
  if (claims) linkCommunications(household.communications, lineByClaim);
}

// eachHousehold kept to the Households of the given patient ids.
function householdsAmong(ids) {
  const wanted = new Set(Array.from(ids, String));
  return (fn) => eachHousehold((household, id) => {
    if (wanted.has(String(id))) fn(household, id);
  });
}
