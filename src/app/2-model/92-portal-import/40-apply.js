// Putting a previewed download into a patient's file: blanks filled, nothing
// overwritten, nothing doubled, and one Import History entry that Undo reads.

const PDF_COPY_TYPE = 'Office / Clinic Notes';

// The patient the records go to, made when "new"; fills an empty birth date.
function importPatient(choice, person, entry) {
  let id = Number(choice);
  if (choice === 'new' || !householdOf(id) || !patients().some((p) => Number(p.id) === id)) {
    id = newPatient({ name: person.name || 'Imported Patient', dob: person.dob || '', relationship: hasPatients() ? 'Other' : 'Self' });
    const profile = patients().find((p) => Number(p.id) === id);
    profile.uid = `k${id}`;
    entry.createdProfile = true;
  }
  const profile = patients().find((p) => Number(p.id) === id);
  const household = householdOf(id);
  if (!profile.dob && person.dob) {
    profile.dob = person.dob;
    household.patient = { ...(household.patient || {}), dob: person.dob };
    entry.dobFilled = person.dob;
  }
  applyProfile(id);
  clinicalOf(id);
  return { profile, household };
}

function importPractices(docs, tickedOrgs, entry, counts) {
  const practiceOf = new Map();
  for (const doc of docs) {
    let practice = findPractice(doc.org);
    const ticked = practice || !doc.org ? null : tickedOrgs.find((org) => sameOrganisation(org, doc.org));
    if (ticked) {
      // Under the name as the preview showed it: the whole one, where a document cut it short.
      practice = newPractice({
        name: ticked.name, type: 'Other', npi: doc.org.npi || '', tin: doc.org.tin || '', phone: doc.org.phone || '',
        fax: '', website: '', billingContact: '', recordsContact: '', portal: '', status: 'Active', balance: 0,
        address: doc.org.address || '', doctors: [], importId: entry.id,
      });
      counts.providers += 1;
    }
    if (!practice) continue;
    practiceOf.set(doc, practice);
    fillPractice(practice, doc.org, practice.importId !== entry.id, entry);
    importDoctors(practice, doc, entry, counts);
  }
  return practiceOf;
}

function fillPractice(practice, org, existed, entry) {
  for (const field of ['npi', 'tin', 'phone', 'address']) {
    if (asText(practice[field]).trim() || !asText(org[field]).trim()) continue;
    practice[field] = org[field];
    if (existed) entry.providerFills.push({ providerId: practice.id, field, value: org[field] });
  }
}

function importDoctors(practice, doc, entry, counts) {
  const doctors = (doc.doctors || []).length ? doc.doctors
    : (doc.encounters || []).filter((e) => e.doctor).map((e) => ({ name: e.doctor, npi: e.doctorNpi || '', specialty: '' }));
  for (const doctor of doctors) {
    const name = OVL_PROVIDERS.doctorName(practice, doctor.name, doctor.npi);
    if (!asText(name).trim()) continue;
    const before = listedDoctor(practice, name);
    addDoctor(practice.id, name);
    if (before === undefined && listedDoctor(practice, name) !== undefined) {
      counts.doctors += 1;
      entry.doctorsAdded.push({ providerId: practice.id, name });
    }
    if (!doctor.npi && !doctor.specialty) continue;
    const stored = (practice.doctors || []).find((listed) => doctorKey(listed) === doctorKey(name));
    if (stored === undefined) continue;
    const info = doctorInfoOf(practice, stored);
    if (!info) {
      Object.assign(ensureDoctorInfo(practice, stored), { npi: doctor.npi || '', specialty: doctor.specialty || '' });
      entry.doctorInfoAdded.push({ providerId: practice.id, name: stored });
      continue;
    }
    for (const field of ['npi', 'specialty']) {
      if (asText(info[field]).trim() || !doctor[field]) continue;
      info[field] = doctor[field];
      entry.doctorInfoFills.push({ providerId: practice.id, name: stored, field, value: doctor[field] });
    }
  }
}

// The keys already held, per table and per section's paras, are gathered
// once: a download can hold tables of many thousands of rows.
function importSections(docs, practiceOf, patientId, entry, counts) {
  const sections = clinicalOf(patientId).sections;
  const keysOf = new Map();
  const heldKeys = (list) => {
    if (!keysOf.has(list)) keysOf.set(list, new Set(list.map((item) => item && item.k)));
    return keysOf.get(list);
  };
  for (const doc of docs) {
    const practice = practiceOf.get(doc);
    const stamp = (fields) => ({
      uid: newUid(), ...fields, src: entry.id, org: asText(doc.org && doc.org.name), ...(practice ? { providerId: practice.id } : {}),
      // Which of two papers saying different things is the newer.
      ...(doc.docDate ? { docDate: doc.docDate } : {}),
    });
    for (const section of doc.sections || []) {
      if (!(section.tables || []).length && !(section.paras || []).length) continue;
      if (!Object.hasOwn(sections, section.key)) {
        Object.defineProperty(sections, section.key, { value: { title: section.title, tables: [], paras: [] }, enumerable: true, writable: true, configurable: true });
      }
      const held = sections[section.key];
      if (!Array.isArray(held.tables)) held.tables = [];
      if (!Array.isArray(held.paras)) held.paras = [];
      for (const table of section.tables || []) {
        const shape = (t) => `${asText(t.caption).toLowerCase()}|${(t.headers || []).join('|').toLowerCase()}`;
        let target = held.tables.find((t) => t && shape(t) === shape(table));
        if (!target) {
          target = { caption: table.caption || '', headers: [...(table.headers || [])], rows: [] };
          held.tables.push(target);
        }
        if (!Array.isArray(target.rows)) target.rows = [];
        const keys = heldKeys(target.rows);
        const rows = table.rows || [];
        tableRowKeys(rows).forEach((k, r) => {
          if (keys.has(k)) return;
          keys.add(k);
          target.rows.push(stamp({ c: [...rows[r]], k }));
          counts.rows += 1;
        });
      }
      const keys = heldKeys(held.paras);
      for (const text of section.paras || []) {
        const k = rowKey([text]);
        if (keys.has(k)) continue;
        keys.add(k);
        held.paras.push(stamp({ t: text, k }));
        counts.rows += 1;
      }
    }
  }
}

// stored: the download's PDFs that go to this patient.
function importRecords(docs, practiceOf, stored, household, entry, counts) {
  const keys = new Set(household.records.map((r) => r && r.srcKey).filter(Boolean));
  const add = (record) => {
    if (keys.has(record.srcKey)) return false;
    keys.add(record.srcKey);
    household.records.unshift({ uid: newUid(), ...record, importId: entry.id });
    counts.records += 1;
    return true;
  };
  const placeOf = (doc) => {
    const practice = practiceOf.get(doc);
    return practice ? { providerId: practice.id, provider: practice.name } : { provider: asText(doc.org && doc.org.name) };
  };
  for (const doc of docs) {
    for (const record of doc.records || []) {
      const dos = record.date || doc.docDate || '';
      add({
        type: record.category, name: record.name, dos, ...placeOf(doc), doctor: record.provider || '', text: record.text,
        file: '', srcKey: recordKey(record.category, record.name, dos, record.text),
      });
    }
  }
  const first = docs[0] || {};
  const duplicates = [];
  for (const file of stored) {
    if (file.record) {
      const { category, name, provider } = file.record;
      const dos = file.record.date || (file.doc && file.doc.docDate) || '';
      // Its name and size are in the key, so the same download again is a duplicate.
      const srcKey = rowKey([category, name, dos, '', file.name, String(file.bytes.length)]);
      const kept = add({
        type: category, name, dos, ...placeOf(file.doc || first), doctor: provider || '', text: asText(file.record.text),
        file: file.ref, fileName: file.name, srcKey,
      });
      if (!kept) duplicates.push(file.ref);
      continue;
    }
    // A copy of a known document takes its title and date; a copy of the
    // download as a whole is named for it as before.
    const own = file.doc || first;
    const copyName = (title, doc) => `${title} (PDF copy) — ${asText(doc.org && doc.org.name) || 'Patient Portal'}`;
    const name = copyName(file.doc ? asText(own.docTitle) || 'Health Summary' : 'Health Summary', own);
    // The PDF's own name and size are in the key, so a second PDF of the same
    // download is kept and only the same PDF again is a duplicate.
    const keyOf = (named, doc) => rowKey([PDF_COPY_TYPE, named, doc.docDate || '', '', file.name, String(file.bytes.length)]);
    const srcKey = keyOf(name, own);
    // Imported before copies took their document's title: the same copy again.
    if (keys.has(keyOf(copyName('Health Summary', first), first))) {
      duplicates.push(file.ref);
      continue;
    }
    const kept = add({
      type: PDF_COPY_TYPE, name, dos: own.docDate || today(), ...placeOf(own), doctor: '', text: '',
      file: file.ref, fileName: file.name, srcKey,
    });
    if (!kept) duplicates.push(file.ref);
  }
  household.records.sort((a, b) => compareText(asText(b && b.dos), asText(a && a.dos)));
  return duplicates;
}

// A plan its download says has ended: by its end day, or in words without one.
function planEnded(plan) {
  return Boolean(plan.ended) || (Boolean(plan.end) && plan.end < today());
}

// plans: the preview's plans; mine: whether a plan is this patient's.
function importPlans(plans, ticked, mine, profile, household, entry, counts) {
  plans.forEach((plan, index) => {
    if (!ticked.has(String(index)) || !mine(plan)) return;
    const onFile = household.insurance.find((p) => p && samePlan(p, plan));
    if (onFile) {
      const fills = {};
      if (!onFile.group && plan.group) fills.group = plan.group;
      if (!onFile.payerPhone && plan.phone) fills.payerPhone = plan.phone;
      if (onFile.importId && plan.start && (!onFile.start || plan.start < onFile.start)) fills.start = plan.start;
      Object.assign(onFile, fills);
      if (Object.keys(fills).length) counts.planUpdates += 1;
      return;
    }
    const expired = planEnded(plan);
    const hasPrimary = household.insurance.some((p) => p && p.status === 'Active' && p.role === 'Primary');
    let role = hasPrimary ? 'Secondary' : 'Primary';
    if (plan.sequence === '2') role = 'Secondary';
    if (plan.sequence === '3') role = 'Supplemental';
    const self = /self/i.test(plan.relationship || 'self');
    household.insurance.unshift({
      id: unusedTimeId('insurance', index), uid: newUid(), name: plan.name, member: plan.member || '', group: plan.group || '',
      start: plan.start || '', end: plan.end || '', deductible: 0, dedMet: 0, oopMax: 0, oopMet: 0,
      payerPhone: plan.phone || '', planType: plan.planType || '', importId: entry.id,
      role: expired ? 'Old Plan' : role, status: expired ? 'Expired' : 'Active',
      holderRel: self ? 'Self' : 'Other', holderName: self ? profile.name : (plan.holderName || ''), holderDob: '', holderEmployer: '', holderProfileId: null,
    });
    if (!expired) household.selfPay = false;
    counts.plans += 1;
  });
}

function importCalls(visits, values, docs, household, entry, counts) {
  const ticked = new Set(asList(values.comm));
  const keys = new Set(household.communications.map((c) => c && c.srcKey).filter(Boolean));
  for (const visit of visits) {
    if (!ticked.has(visit.key)) continue;
    const e = visit.e;
    const subject = `${titleCase(e.type)} — ${e.location || asText(visit.org && visit.org.name) || 'Provider'}`;
    const date = visitDay(visit, values) || today();
    const srcKey = rowKey([e.sourceId || '', date, subject]);
    if (keys.has(srcKey)) continue;
    keys.add(srcKey);
    household.communications.push({
      uid: newUid(), date, type: commType(e.type), subject, related: '', encounterUid: '', status: 'Received', followup: '',
      spokeWith: /telephone|phone/i.test(asText(e.type)) ? e.doctor || '' : '', ref: '', notes: commNotes(e, docs),
      importId: entry.id, srcKey,
    });
    counts.comms += 1;
  }
  household.communications.sort((a, b) => compareText(asText(b && b.date), asText(a && a.date)));
}

// importId: this import's, whose own lines are told apart by their visit ids
// alone; the same-day rule guards against what was on file before.
function isLineOnFile(household, e, practice, importId) {
  return household.encounters.some((line) => {
    if (!line) return false;
    if (e.sourceId && line.sourceEncId === e.sourceId) return true;
    if (line.importId === importId || line.dos !== e.date) return false;
    if (practice && Number(line.providerId) !== Number(practice.id)) return false;
    return !asText(line.codes).trim() || !e.cpt || asText(line.codes).includes(e.cpt);
  });
}

function importVisits(visits, values, household, entry, counts) {
  const ticked = new Set(asList(values.visit));
  let running = 0;
  for (const visit of visits) {
    const date = visitDay(visit, values);
    if (!ticked.has(visit.key) || !date) continue;
    const e = { ...visit.e, date };
    const practice = findPractice(visit.org);
    if (isLineOnFile(household, e, practice, entry.id)) continue;
    running += 1;
    const line = newLine({
      dos: date, providerId: practice ? practice.id : 0, provider: practice ? practice.name : '', doctor: e.doctor || '',
      desc: visitDesc(e, visit.org), codes: e.cpt || '', diagnosis: (e.diagnoses || []).join(', '), claim: '',
      charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId: null, selfPay: false,
      importId: entry.id, sourceEncId: e.sourceId || '',
    }, running);
    household.encounters.push(line);
    recalcEncounter(line, household);
    counts.visits += 1;
  }
  sortEncounters(household.encounters);
}

// Whether the chosen patient and the document disagree on the birth date.
function dobMismatch(choice, person) {
  const profile = choice === 'new' ? null : patients().find((p) => Number(p.id) === Number(choice));
  return Boolean(profile && profile.dob && person && person.dob && profile.dob !== person.dob);
}
