// Brings the model into the shape every screen expects, whatever version wrote
// it and whatever a screen just changed. Each migration is guarded by a flag or
// by the field it fills, so a second run changes nothing. Saving is the caller's.
function normalizeAll() {
  repairContainers();
  repairTextFields();
  repairCategories();
  repairSharedUids();
  repairMissingHouseholds();
  eachHousehold((household) => {
    repairHouseholdLists(household);
    migrateLines(household);
  });
  eachHousehold(linkCommunications);
  assignMissingRefs();
  eachHousehold(clearMadeUpClaims);
  repairDoctorNames();
  repairPractices();
  recalcAll();
}
