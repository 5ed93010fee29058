// Brings the model into the shape every screen expects, whatever version wrote
// it and whatever a screen just changed. Each migration is guarded by a flag or
// by the field it fills, so a second run changes nothing. Saving is the caller's.
// households: the patient ids whose Household alone a change touched (with
// shared values); the other Households, already in shape, are not walked.
function normalizeAll(households) {
  const each = households === undefined ? eachHousehold : householdsAmong(households);
  repairContainers();
  repairTextFields(each);
  repairCategories();
  repairSharedUids();
  repairMissingHouseholds();
  const cleanDoctor = doctorNameCleaner();
  if (cleanDoctor) tidyPracticeDoctors(cleanDoctor);
  const repairs = { cleanDoctor, linkPractice: practiceLinker(), unreferenced: unreferencedLines() };
  each((household) => repairHousehold(household, repairs));
  assignMissingRefs(repairs.unreferenced);
}

// Every repair but the references reads and changes one patient's records
// alone, so a large household is walked once per list where it can be: the
// steps meet each item in the order they always did (practices are linked
// records first, then lines, appointments and authorizations), and the lines
// are derived once every payment is known.
function repairHousehold(household, repairs) {
  repairHouseholdLists(household);
  for (const key of ['insurance', 'communications', 'contacts', 'reps', 'taxExpenses']) household[key].forEach(giveUid);
  const paid = repairPayments(household.payments);
  linkPractices(household.records, repairs.linkPractice);
  repairLines(household, paid, repairs);
  linkPractices(household.appointments, repairs.linkPractice);
  linkPractices(household.authorizations, repairs.linkPractice);
  for (const line of household.encounters) {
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
function repairLines(household, paid, { cleanDoctor, linkPractice, unreferenced }) {
  // Communications are linked by the claim numbers as they were before the
  // made-up ones were cleared.
  const claims = claimsOfUnlinkedNotes(household.communications);
  const lineByClaim = new Map();
  for (const line of household.encounters) {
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
