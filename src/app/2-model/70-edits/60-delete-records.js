// Deleting the records of the edit table, and what is offered instead for a
// practice or a plan that is still in use.

// Removes the record; returns { record, documents } (the references of the stored
// documents it may have freed: a medical record's and an authorization's
// own, and those of the communications made from an authorization's letters,
// which go with it), or null when it is gone.
function deleteKindRecord(kind, uid) {
  const record = kindRecord(kind, uid);
  if (!record) return null;
  removeWhere(kindList(kind), (item) => item === record);
  let documents = kind === 'record' ? documentRefsIn(record) : [];
  if (kind === 'auth') {
    const letters = authorizationLetters(record).map((letter) => letter.ref).filter((ref) => !blank(ref));
    const made = removeWhere(D.communications, (note) => note && letters.includes(note.fromLetter));
    documents = documentRefsIn([record, made]);
  }
  commitChange();
  return { record, documents };
}

function authorizationLetters(authorization) {
  const letters = authorization && Array.isArray(authorization.letters) ? authorization.letters : [];
  return letters.filter((letter) => letter && typeof letter === 'object');
}

// The current patient's lines billed to the plan.
function linesBilledTo(plan) {
  return (Array.isArray(D.encounters) ? D.encounters : [])
    .filter((line) => line && !blank(line.planId) && Number(line.planId) === Number(plan.id));
}

function markPracticeInactive(practice) {
  practice.status = 'Inactive';
  commitChange();
}

// An end date already set stays.
function markPlanExpired(plan) {
  plan.status = 'Expired';
  if (blank(plan.end)) plan.end = today();
  commitChange();
}
