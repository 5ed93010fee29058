// Reference links shared by every patient, and the current patient's
// professional contacts and authorized representatives.

/**
 * @param {FormValues} values
 * @returns {Resource} what the resource form's values say
 */
function resourceFromForm(values) {
  return textsOf(values, ['name', 'type', 'url']);
}

/** @param {Resource} resource */
function addResource(resource) {
  if (!Array.isArray(D.resources)) D.resources = [];
  D.resources.push(resource);
  commitRecord(resource);
  return resource;
}

/**
 * @param {FormValues} values
 * @returns {Contact} what the contact form's values say
 */
function contactFromForm(values) {
  return textsOf(values, ['name', 'role', 'org', 'phone', 'email', 'related']);
}

/** @param {Contact} contact */
function addContact(contact) {
  householdOf().contacts.push(contact);
  commitRecord(contact, currentHousehold());
  return contact;
}

/**
 * @param {FormValues} values
 * @returns {Rep} what the representative form's values say
 */
function repFromForm(values) {
  return { ...textsOf(values, ['name', 'role', 'scope', 'effective', 'expires']), status: 'Active' };
}

/** @param {Rep} rep */
function addRep(rep) {
  householdOf().reps.push(rep);
  commitRecord(rep, currentHousehold());
  return rep;
}
