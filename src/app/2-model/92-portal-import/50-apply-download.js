// A previewed download put into the file of each person it holds: the
// documents of each person go to the patient chosen for that person, each
// patient's share under an Import History entry of its own.

// Each person's choice: values.patients and values.dobOks by the person's
// place in the preview's list of people; a download of one person may give
// values.patient and values.dobOk alone.
function personChoices(values, count) {
  return Array.from({ length: Math.max(count, 1) }, (_, person) => ({
    patient: values.patients && values.patients[person] != null ? values.patients[person] : values.patient,
    dobOk: values.dobOks && values.dobOks[person] != null ? Boolean(values.dobOks[person]) : Boolean(values.dobOk),
  }));
}

// Whether some person's chosen patient has another birth date without the box ticked.
function unconfirmedPerson(values, people) {
  const choices = personChoices(values, people.length);
  return people.findIndex((person, index) => dobMismatch(choices[index].patient, person) && !choices[index].dobOk);
}

// The patients the download goes to: one group per patient chosen (a new
// patient for each person so chosen), in the order of the people, each with
// its documents (by their index) and people.
function importGroups(values, lists, docs) {
  const people = lists.people && lists.people.length ? lists.people : [(docs[0] || {}).patient || {}];
  const personOf = (index) => (lists.personOf ? lists.personOf[index] || 0 : 0);
  const choices = personChoices(values, people.length);
  const groups = new Map();
  people.forEach((person, index) => {
    const { patient } = choices[index];
    const key = patient === 'new' ? `new:${index}` : `id:${Number(patient)}`;
    if (!groups.has(key)) groups.set(key, { choice: patient, person: person || {}, people: new Set(), docs: [], indices: new Set() });
    groups.get(key).people.add(index);
  });
  docs.forEach((doc, index) => {
    const group = [...groups.values()].find((candidate) => candidate.people.has(personOf(index)));
    if (!group) return;
    group.docs.push(doc);
    group.indices.add(index);
  });
  return [...groups.values()].filter((group) => group.docs.length);
}

const docIndexOf = (visit) => Number(String(visit.key).split(':')[0]);

// One patient's share of the download; returns what it did and its entry.
function applyToPatient(group, isFirst, values, lists, stored, tickedOrgs) {
  const first = group.docs[0];
  const entry = beginHistoryEntry('import', { title: first.docTitle || '', docDate: first.docDate || '', ehr: first.ehr || '' });
  const counts = { records: 0, rows: 0, visits: 0, providers: 0, plans: 0, doctors: 0, planUpdates: 0, comms: 0 };
  const { profile, household } = importPatient(group.choice, group.person, entry);
  const practiceOf = importPractices(group.docs, tickedOrgs, entry, counts);
  importSections(group.docs, practiceOf, profile.id, entry, counts);
  // A copy whose document could not be told goes with the first patient's.
  const pdfs = stored.filter((file) => file.kind === 'pdf' && (file.doc ? group.docs.includes(file.doc) : isFirst));
  const duplicates = importRecords(group.docs, practiceOf, pdfs, household, entry, counts);
  importPlans(lists.plans, new Set(asList(values.payer).map(String)), (plan) => group.people.has(plan.person || 0), profile, household, entry, counts);
  const visits = lists.visits.filter((visit) => group.indices.has(docIndexOf(visit)));
  importCalls(visits.filter((visit) => COMM_TYPE.test(asText(visit.e.type))), values, group.docs, household, entry, counts);
  importVisits(visits, values, household, entry, counts);

  const done = Boolean(counts.records || counts.rows || counts.visits || counts.comms || counts.providers || counts.plans
    || counts.doctors || counts.planUpdates || entry.createdProfile || entry.dobFilled);
  if (done) {
    const originals = stored.filter((file) => file.kind === 'original');
    entry.org = [...new Set(group.docs.map((doc) => asText(doc.org && doc.org.name)).filter(Boolean))].join(', ');
    entry.files = [...originals, ...pdfs].map((file) => file.name);
    // A duplicate PDF copy is deleted after the save, so Undo has nothing of it to delete.
    entry.stored = stored.filter((file) => file.kind === 'original' || pdfs.includes(file)).map((file) => file.ref)
      .filter((ref) => !duplicates.includes(ref));
    const { planUpdates, comms, ...always } = counts;
    entry.added = { ...always, ...(planUpdates ? { planUpdates } : {}), ...(comms ? { comms } : {}) };
    keepHistoryEntry(clinicalOf(profile.id), entry);
  }
  return { done, counts, entry, profile };
}

// values: { patient, dobOk, visit, comm, org, payer } (the lists as given by
// the form's boxes), visitDates (the days typed for visits without one) and,
// for a download of several people, patients and dobOks (by person); lists:
// the preview's people (personOf: each document's person), visits, orgs and
// plans; docs: the documents read; stored: the download's files as stored
// ({ kind, name, bytes, ref }, a PDF with the document it belongs to and,
// for a document's own PDF, its record). Everything is added and saved in
// one step. Returns { done, counts, entry, entries, patientName,
// patientNames, unused }: entries, the Import History entries made (one per
// patient that got something); unused, the stored files nothing holds now.
function applyPortalImport(values, lists, docs, stored) {
  const tickedOrgs = asList(values.org).map((index) => lists.orgs[Number(index)]).filter(Boolean);
  const shares = importGroups(values, lists, docs).map((group, index) => applyToPatient(group, index === 0, values, lists, stored, tickedOrgs));
  const counts = {};
  for (const share of shares) for (const [name, count] of Object.entries(share.counts)) counts[name] = (counts[name] || 0) + count;
  const done = shares.filter((share) => share.done);
  const [first] = shares;
  applyProfile(first.profile.id);
  commitChange();
  // A file something else still names stays: the caller releases through the one reference scan.
  const held = new Set(done.flatMap((share) => share.entry.stored));
  const unused = stored.map((file) => file.ref).filter((ref) => !held.has(ref));
  return {
    done: done.length > 0,
    counts,
    entry: (done[0] || first).entry,
    entries: done.map((share) => share.entry),
    patientName: first.profile.name,
    patientNames: (done.length ? done : [first]).map((share) => share.profile.name),
    unused,
  };
}
