// Deleting a patient with everything of theirs.

// Removes the patient with that uid and their Household; the plans this
// patient held for others keep the holder's name but lose the link. The first
// remaining patient becomes current when the deleted one was; with none left
// nobody is. Returns { name, documents } (the references of the documents the
// Household referred to), or null when no patient has the uid.
function deletePatient(uid) {
  const profile = patients().find((p) => p.uid === uid);
  if (!profile) return null;
  const id = Number(profile.id);
  const household = householdOf(id);
  const documents = documentRefsIn(household);
  const wasCurrent = activeProfile() === profile || Boolean(household && D.encounters === household.encounters);
  D.profiles.splice(D.profiles.indexOf(profile), 1);
  for (const key of Object.keys(D.householdData || {})) {
    if (Number(key) === id) delete D.householdData[key];
  }
  eachHousehold((other) => {
    for (const plan of Array.isArray(other.insurance) ? other.insurance : []) {
      if (plan && plan.holderProfileId != null && Number(plan.holderProfileId) === id) plan.holderProfileId = null;
    }
  });
  const first = patients()[0];
  if (!first) {
    D.patient = null;
    for (const key of HOUSEHOLD_LISTS) D[key] = [];
    activeProfileId = null;
  } else if (wasCurrent) {
    makeCurrent(first.id);
  }
  commitChange();
  return { name: asText(profile.name), documents };
}
