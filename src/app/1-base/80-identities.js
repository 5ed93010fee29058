// Identities of records.

// A record's uid: the time in base 36 and up to seven random base-36 characters.
function newUid() {
  return Date.now().toString(36) + Math.random().toString(36).slice(2, 9);
}

// The id of a new patient or practice: one above the highest in its list, 1 for
// the first. Ids are read as numbers; one that is not a number is passed over.
function nextId(list) {
  let highest = 0;
  for (const item of Array.isArray(list) ? list : []) {
    const id = Number(item && item.id);
    if (id > highest) highest = id;
  }
  return highest + 1;
}
