// The record model: every record of the household lives in D while the page lives.

// The model itself, the one page global of the records; loadModel builds it
// at the start.
window.D = null;
// The current patient's id (a number), or null once the last patient is gone:
// a page global beside D, set only by the model; every save writes it.
window.activeProfileId = null;

// The lists each patient's Household holds.
const HOUSEHOLD_LISTS = [
  'insurance', 'encounters', 'payments', 'appointments', 'authorizations',
  'records', 'communications', 'contacts', 'reps', 'taxExpenses',
];

// Builds the model from the first-run lists with the saved state put over them.
function desktopInitialState(saved = OVL_SAVED) {
  const model = {
    profiles: [],
    activeProfileId: null,
    providers: [],
    // Copies, so that changes to the model never reach the defaults.
    resources: (OVL_SAMPLE.resources || []).map((link) => ({ ...link })),
    recordCategories: [...(OVL_SAMPLE.recordCategories || [])],
    taxExpenseCategories: [...(OVL_SAMPLE.taxExpenseCategories || [])],
    householdData: {},
  };
  Object.assign(model, saved || {});
  // The current patient's names belong to no Household until applyProfile.
  model.patient = null;
  for (const key of HOUSEHOLD_LISTS) model[key] = [];
  if (model.householdData == null) model.householdData = {};
  return model;
}

// A patient's Household with every list empty.
/** @returns {Household} */
function newHousehold(patient, selfPay) {
  const household = { patient, selfPay };
  for (const key of HOUSEHOLD_LISTS) household[key] = [];
  return household;
}
