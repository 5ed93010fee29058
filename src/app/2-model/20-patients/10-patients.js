// The patients of the records: who they are, adding one and changing one.

// The patients of the records, in list order; an entry that is no object is no patient.
function patients() {
  return D ? objectsIn(D.profiles) : [];
}

// Pages are drawn only while the records hold at least one patient.
function hasPatients() {
  return patients().length > 0;
}

// Adds a patient from the patient form's values: the profile, a Household
// with every list, and a first plan when insured. The new patient becomes
// current, and the change is committed. Returns the new patient's id.
/** @param {FormValues} values @returns {number} */
function addPatient(values) {
  const id = newPatient(values);
  commitChange();
  return id;
}

// The patient of addPatient made current, for a change that commits once it
// is done (a portal download's new patient).
function newPatient(values) {
  // Stored lists of another shape hold no patient; the first one starts them afresh.
  if (!Array.isArray(D.profiles)) D.profiles = [];
  if (!D.householdData || typeof D.householdData !== 'object') D.householdData = {};
  const id = nextId(D.profiles);
  const name = values.name || '';
  const dob = values.dob || '';
  // Left unchosen: "Self" for the household's own first patient, else "Other".
  const relationship = values.relationship || (hasSelfPatient() ? 'Other' : 'Self');
  D.profiles.push({ id, name, relationship, dob });
  const household = newHousehold({ name, dob }, values.insChoice === 'no');
  if (values.insChoice === 'yes') household.insurance.push(firstPlan(values, name));
  D.householdData[id] = household;
  makeCurrent(id);
  return id;
}

// The plan of the patient form's insurance boxes.
function firstPlan(values, patientName) {
  const boxes = {
    name: values.planName, role: values.planRole, member: values.planMember, group: values.planGroup,
    start: values.planStart, deductible: values.planDed, dedMet: values.planDedMet, oopMax: values.planOop,
    oopMet: values.planOopMet,
  };
  return newPlan(boxes, values, patientName);
}

// Changes a patient's name, relationship and date of birth, and the copies of
// them: the Household's patient and the holder name of every plan, of any
// patient, that this patient holds. Returns the profile, or null when no
// patient has the uid.
/** @param {string} uid @param {FormValues} values */
function updatePatient(uid, values) {
  const profile = patients().find((p) => p.uid === uid);
  if (!profile) return null;
  profile.name = values.name || '';
  profile.relationship = values.relationship || profile.relationship;
  profile.dob = values.dob || '';
  const household = householdOf(profile.id);
  if (household) {
    if (!household.patient || typeof household.patient !== 'object') household.patient = {};
    household.patient.name = profile.name;
    household.patient.dob = profile.dob;
  }
  eachHousehold((other) => {
    for (const plan of Array.isArray(other.insurance) ? other.insurance : []) {
      if (plan && plan.holderProfileId != null && Number(plan.holderProfileId) === Number(profile.id)) plan.holderName = profile.name;
    }
  });
  commitChange();
  return profile;
}

// Whether a patient on file is the household's own ("Self").
function hasSelfPatient() {
  return patients().some((profile) => profile.relationship === 'Self');
}
