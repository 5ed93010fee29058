// Which practice the record comes from.

function orgName(organisation, ids) {
  return ownOrReferenced(kid(organisation, 'name'), ids);
}

function organisationCandidates(root, ids) {
  return [
    path(root, 'recordTarget/patientRole/providerOrganization'),
    path(root, 'author/assignedAuthor/representedOrganization'),
    path(root, 'custodian/assignedCustodian/representedCustodianOrganization'),
    path(root, 'componentOf/encompassingEncounter/location/healthCareFacility/serviceProviderOrganization'),
  ].filter((candidate) => candidate && orgName(candidate, ids));
}

// The same practice named elsewhere in the header, where systems often put
// its NPI or TIN instead.
function sameOrganisations(root, candidates, name, ids) {
  const performers = kids(path(root, 'documentationOf/serviceEvent'), 'performer')
    .map((performer) => path(performer, 'assignedEntity/representedOrganization'));
  return [...candidates, ...performers]
    .filter((organisation) => organisation && cleanOrg(orgName(organisation, ids)).toLowerCase() === name.toLowerCase());
}

// The record system's own name is not the practice while another candidate exists.
function readOrganisation(root, ehr, ids) {
  const candidates = organisationCandidates(root, ids);
  const system = ehr.toLowerCase();
  const chosen = candidates.find((candidate) => orgName(candidate, ids).toLowerCase() !== system)
    || candidates[0];
  if (!chosen) return { name: '', phone: '', address: '', npi: '', tin: '' };
  const name = cleanOrg(orgName(chosen, ids));
  const same = sameOrganisations(root, candidates, name, ids);
  const firstId = (idRoot) => idExtension(chosen, idRoot) || same.map((organisation) => idExtension(organisation, idRoot)).find(Boolean) || '';
  return {
    name, phone: phoneOf(chosen), address: addrOf(chosen), npi: firstId(NPI_ROOT), tin: firstId(TIN_ROOT),
  };
}

// A billing office is not where the patient was seen: the practice that wrote
// the notes (counting twice) or held the visits stands in, without the TIN
// that belonged to the billing office.
function fallBackOrganisation(doc) {
  if (doc.org.name && !NOT_A_PLACE.test(doc.org.name)) return;
  const tally = new Map();
  const count = (name, weight, details) => {
    const clean = cleanOrg(name);
    if (!clean || NOT_A_PLACE.test(clean)) return;
    const key = clean.toLowerCase();
    if (!tally.has(key)) tally.set(key, { name: clean, total: 0, npi: '', phone: '', address: '' });
    const entry = tally.get(key);
    entry.total += weight;
    for (const field of ['npi', 'phone', 'address']) if (!entry[field] && details[field]) entry[field] = details[field];
  };
  for (const section of doc.sections) {
    for (const note of section.notes) count(note.org, 2, { npi: note.orgNpi, phone: note.orgPhone, address: note.orgAddress });
  }
  for (const visit of doc.encounters) count(visit.location, 1, {});
  let best = null;
  for (const entry of tally.values()) if (!best || entry.total > best.total) best = entry;
  if (best) doc.org = { name: best.name, phone: best.phone, address: best.address, npi: best.npi, tin: '' };
}
