// A patient's clinical store: the Health Summary's sections and the Import
// History. Households have none until something first needs it.
function clinicalOf(patientId) {
  const household = householdOf(patientId);
  if (!household) return undefined;
  if (!household.clinical || typeof household.clinical !== 'object') household.clinical = {};
  const clinical = household.clinical;
  if (!clinical.sections || typeof clinical.sections !== 'object') clinical.sections = {};
  if (!Array.isArray(clinical.imports)) clinical.imports = [];
  return clinical;
}
