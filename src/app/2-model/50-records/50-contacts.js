// Reference links shared by every patient, and the current patient's
// professional contacts and authorized representatives.

function addResource(values) {
  if (!Array.isArray(D.resources)) D.resources = [];
  const resource = textsOf(values, ['name', 'type', 'url']);
  D.resources.push(resource);
  return resource;
}

function addContact(values) {
  const contact = textsOf(values, ['name', 'role', 'org', 'phone', 'email', 'related']);
  hhOf().contacts.push(contact);
  return contact;
}

function addRep(values) {
  const rep = { ...textsOf(values, ['name', 'role', 'scope', 'effective', 'expires']), status: 'Active' };
  hhOf().reps.push(rep);
  return rep;
}
