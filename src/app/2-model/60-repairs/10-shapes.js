// Repairs: every container, list and identity that the screens rely on.

const REQUIRED_CATEGORIES = ['Bills / Statements', 'Explanation Of Benefits'];

function repairContainers() {
  if (D.householdData == null) D.householdData = {};
  if (!Array.isArray(D.recordCategories)) D.recordCategories = [];
}

// Each missing category goes just before the last one ("Other").
function repairCategories() {
  const list = D.recordCategories;
  for (const name of REQUIRED_CATEGORIES) {
    if (!list.includes(name)) list.splice(Math.max(0, list.length - 1), 0, name);
  }
}

function repairSharedUids() {
  for (const key of ['profiles', 'providers']) {
    if (!Array.isArray(D[key])) continue;
    for (const item of D[key]) if (item && !item.uid) item.uid = 'k' + item.id;
  }
  if (Array.isArray(D.resources)) {
    for (const link of D.resources) if (link && !link.uid) link.uid = newUid();
  }
}

// A patient without a Household would have nowhere for their records to go, and
// nothing typed for them would be saved. When the current patient is the one,
// the lists the screens already hold (and may have filled) become theirs.
function repairMissingHouseholds() {
  if (!Array.isArray(D.profiles) || typeof D.householdData !== 'object') return;
  for (const profile of D.profiles) {
    const id = Number(profile && profile.id);
    if (!Number.isInteger(id) || id < 1 || householdOf(id)) continue;
    const household = newHousehold({ name: profile.name ?? '', dob: profile.dob ?? '' }, false);
    const current = id === activeProfileId;
    if (current) {
      const owned = listsOwnedByHouseholds();
      for (const key of HOUSEHOLD_LISTS) {
        if (Array.isArray(D[key]) && !owned.has(D[key])) household[key] = D[key];
      }
    }
    D.householdData[String(id)] = household;
    if (current) {
      D.patient = household.patient;
      for (const key of HOUSEHOLD_LISTS) D[key] = household[key];
    }
  }
}

function listsOwnedByHouseholds() {
  const owned = new Set();
  eachHousehold((household) => {
    for (const key of HOUSEHOLD_LISTS) owned.add(household[key]);
  });
  return owned;
}

function repairHouseholdLists(household) {
  for (const key of HOUSEHOLD_LISTS) if (!Array.isArray(household[key])) household[key] = [];
}

function giveUid(item) {
  if (item && typeof item === 'object' && !item.uid) item.uid = newUid();
}
