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
  each((household) => {
    repairHouseholdLists(household);
    migrateLines(household);
  });
  each(linkCommunications);
  assignMissingRefs(each);
  each(clearMadeUpClaims);
  repairDoctorNames(each);
  repairPractices(each);
  recalcAll(each);
}

// eachHousehold kept to the Households of the given patient ids.
function householdsAmong(ids) {
  const wanted = new Set(Array.from(ids, String));
  return (fn) => eachHousehold((household, id) => {
    if (wanted.has(String(id))) fn(household, id);
  });
}
