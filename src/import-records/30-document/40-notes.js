// Note Activity entries: a note's text lives in the narrative, the entry
// says who wrote it, when, and for which visit.
const NOTE_ACTIVITY = '2.16.840.1.113883.10.20.22.4.202';

function referenceOf(element) {
  return attr(element, 'value').replace(/^#/, '');
}

function readNotes(section, ids) {
  const notes = [];
  for (const act of all(section, 'act')) {
    if (!hasTemplate(act, NOTE_ACTIVITY)) continue;
    const ref = referenceOf(path(act, 'text/reference'));
    if (!ref) continue;
    const author = path(act, 'author/assignedAuthor');
    const organisation = kid(author, 'representedOrganization');
    const visit = kids(act, 'entryRelationship').map((relation) => kid(relation, 'encounter')).find(Boolean);
    const writer = performerOf(author, ids);
    notes.push({
      ref,
      date: timeLow(act) || timeLow(kid(act, 'author')),
      author: writer.name,
      authorNpi: writer.npi,
      authorSpecialty: writer.specialty,
      org: cleanOrg(orgName(organisation, ids)),
      orgNpi: idExtension(organisation, NPI_ROOT),
      orgPhone: phoneOf(organisation),
      orgAddress: addrOf(organisation),
      encId: attr(kid(visit, 'id'), 'extension'),
    });
  }
  return notes;
}
