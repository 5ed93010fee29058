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
  const repairItemPractices = practiceRepair();
  const unreferenced = [];
  // Every other repair reads and changes one patient's records alone, so each
  // patient is walked once, in patient order as the steps always went.
  each((household) => {
    repairHouseholdLists(household);
    repairLines(household, unreferenced, cleanDoctor);
    repairItemPractices(household);
    recalcHousehold(household);
  });
  assignMissingRefs(unreferenced);
}

// The repairs of each ledger line in one walk, in the order of their fields.
// A line without a reference is noted (its field held in its place) and
// numbered once every patient's lines are known.
function repairLines(household, unreferenced, cleanDoctor) {
  const paidLines = paidLineIds(household.payments);
  // Communications are linked by the claim numbers as they were before the
  // made-up ones were cleared.
  const lineByClaim = hasUnlinkedNotes(household.communications) ? new Map() : null;
  for (const line of household.encounters) {
    if (lineByClaim && line && !lineByClaim.has(line.claim)) lineByClaim.set(line.claim, line);
    if (!line || typeof line !== 'object') continue;
    migrateLine(line, household, paidLines);
    if (lacksRef(line)) {
      if (line.ref === undefined) line.ref = '';
      unreferenced.push(line);
    }
    clearMadeUpClaim(line);
    if (cleanDoctor) tidyLineDoctor(line, cleanDoctor);
  }
  if (lineByClaim) linkCommunications(household.communications, lineByClaim);
}

// eachHousehold kept to the Households of the given patient ids.
function householdsAmong(ids) {
  const wanted = new Set(Array.from(ids, String));
  return (fn) => eachHousehold((household, id) => {
    if (wanted.has(String(id))) fn(household, id);
  });
}
