// The current patient and the way to every patient's Household.

// The current patient's profile, else the first profile, else nothing.
function activeProfile() {
  const profiles = Array.isArray(D.profiles) ? D.profiles : [];
  return profiles.find((p) => p && Number(p.id) === activeProfileId) || profiles[0];
}

// The Household of a patient, or of the current patient when no id is given.
/** @returns {Household|undefined} */
function householdOf(id) {
  const data = D.householdData;
  if (!data || typeof data !== 'object') return undefined;
  const household = data[String(Number(id == null ? activeProfileId : id))];
  return household && typeof household === 'object' ? household : undefined;
}

// Calls fn(household, id) for every Household in ascending numeric patient id.
function eachHousehold(fn) {
  const data = D.householdData;
  if (!data || typeof data !== 'object') return;
  const ids = Object.keys(data)
    .map((key) => [Number(key), key])
    .sort((a, b) => (Number.isNaN(a[0]) ? Infinity : a[0]) - (Number.isNaN(b[0]) ? Infinity : b[0]));
  for (const [id, key] of ids) {
    const household = data[key];
    if (household && typeof household === 'object') fn(household, id);
  }
}

// Makes a patient current and queues a save (the current patient is saved).
function applyProfile(id) {
  if (makeCurrent(id)) persist([activeProfileId]);
}

// Makes a patient current: D's current-patient names become that Household's
// own objects, so a change through either is one change. A change that makes
// a patient current on its way commits once it is done. Returns whether the
// patient has a Household.
function makeCurrent(id) {
  activeProfileId = Number(id);
  const household = householdOf(activeProfileId);
  if (!household) return false;
  for (const key of ['taxExpenses', 'payments']) {
    if (!Array.isArray(household[key])) household[key] = [];
  }
  D.patient = household.patient;
  for (const key of HOUSEHOLD_LISTS) D[key] = household[key];
  return true;
}
