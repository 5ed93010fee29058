// Adding a previewed plan page to the current patient's file in one step:
// nothing overwritten, nothing doubled, every change to something already
// there written down for the Import History's Undo.

const NO_PRACTICE = { practice: null, doctor: '', npi: '', tin: '' };
const PLAN_COUNTS = ['visits', 'matched', 'updated', 'providers', 'plans', 'doctors', 'rows', 'denied', 'inProcess', 'auths', 'labeled'];

// pending: the paste as previewed ({ parsed, groups, names }); values: { plan
// (an id or "new"), planName, claims (ticked bases), auths (ticked ids), stays
// (true: add the events), names ([{ choice, practice, doctor, npi, tin }] in
// the preview's order) }. Returns { error } (nothing changed) or { done,
// counts, entry, patientName }, the paste added and saved.
function applyPlanPaste(pending, values) {
  const parsed = pending.parsed;
  const claimsTicked = new Set(values.claims || []);
  const groups = pending.groups.filter((group) => claimsTicked.has(group.base));
  if (pending.groups.length && values.plan === 'new' && blank(values.planName)) {
    return { error: 'plan', title: 'Name the plan', text: "Type the health plan's name (for example, Molina Healthcare), or pick a plan that's already on file." };
  }
  const choices = values.names || [];
  if (pending.names.some((_, i) => (choices[i] || {}).choice === 'new' && blank((choices[i] || {}).practice))) {
    return { error: 'practice', text: 'Enter the billing practice for each doctor, or choose an existing practice. Nothing has been saved.' };
  }
  const household = householdOf(activeProfileId);
  const clinical = clinicalOf(activeProfileId);
  const profile = activeProfile();
  const entry = beginHistoryEntry('plan', { org: asText(parsed.planName) || 'Health plan website', title: "Pasted from the health plan's website" });
  const counts = Object.fromEntries(PLAN_COUNTS.map((key) => [key, 0]));
  counts.authsUpdated = 0;
  const authsTicked = new Set(values.auths || []);
  const auths = objectsIn(parsed.auths).filter((auth) => authsTicked.has(auth.id));
  const planId = groups.length ? pastePlan(values, parsed, household, profile, entry, counts) : null;
  const used = new Set([...groups.map((group) => group.providerRaw), ...auths.map((auth) => asText(auth.toRaw))]);
  const standFor = new Map();
  pending.names.forEach((name, i) => {
    if (used.has(name.raw)) standFor.set(name.raw, pastePractice(name, choices[i] || {}, entry, counts));
  });
  pasteClaims(groups, standFor, planId, parsed, household, entry, counts);
  for (const line of objectsIn(household.encounters)) recalcEncounter(line, household);
  sortEncounters(household.encounters);
  if (values.stays) pasteStays(parsed, clinical, entry, counts);
  pasteAuths(auths, standFor, household, entry, counts);
  counts.labeled = labelFacilityClaims(household, clinical, entry.changes);
  const done = ['visits', 'matched', 'updated', 'rows', 'plans', 'providers', 'auths', 'authsUpdated', 'labeled'].some((key) => counts[key] > 0);
  if (done) {
    const { authsUpdated, ...always } = counts;
    entry.added = { ...always, ...(authsUpdated ? { authsUpdated } : {}) };
    keepHistoryEntry(clinical, entry);
  }
  commitChange();
  return { done, counts, entry, patientName: asText(profile && profile.name) };
}

// The plan the claims go to: a new one first in the patient's list, or the chosen one.
function pastePlan(values, parsed, household, profile, entry, counts) {
  if (values.plan !== 'new') {
    const chosen = objectsIn(household.insurance).find((plan) => String(plan.id) === String(values.plan));
    return chosen ? chosen.id : null;
  }
  const hasPrimary = objectsIn(household.insurance).some((plan) => plan.status === 'Active' && plan.role === 'Primary');
  const plan = {
    id: unusedTimeId('insurance'), uid: newUid(), name: asText(values.planName).trim(), role: hasPrimary ? 'Secondary' : 'Primary',
    member: asText(parsed.memberId), group: '', start: '', end: '', deductible: 0, dedMet: 0, oopMax: 0, oopMet: 0, status: 'Active',
    holderRel: 'Self', holderName: asText(profile && profile.name), holderDob: '', holderEmployer: '', holderProfileId: null, importId: entry.id,
  };
  household.insurance.unshift(plan);
  household.selfPay = false;
  counts.plans += 1;
  return plan.id;
}

// The practice and doctor a name stands for, found or added, with what the
// user typed filled into blanks only.
function pastePractice(name, choice, entry, counts) {
  const typed = {
    practice: OVL_PROVIDERS.safeName(asText(choice.practice).trim()), doctor: OVL_PROVIDERS.safeName(asText(choice.doctor).trim()),
    npi: asText(choice.npi).trim(), tin: asText(choice.tin).trim(),
  };
  let practice = choice.choice === 'new' ? OVL_PROVIDERS.match(D.providers, typed) : practiceById(choice.choice);
  let added = false;
  if (!practice) {
    if (blank(typed.practice)) return { practice: null, doctor: typed.doctor, npi: typed.npi, tin: typed.tin };
    practice = newPractice({
      name: typed.practice, type: practiceTypeGuess(typed.practice), npi: '', tin: typed.tin, phone: '', status: 'Active',
      importId: entry.id, doctors: [], doctorInfo: {}, planNames: name.isPerson ? [] : [name.raw],
    });
    counts.providers += 1;
    added = true;
  }
  if (!blank(typed.tin) && blank(practice.tin)) {
    entry.changes.push({ practiceFieldOn: practice.id, field: 'tin', prev: '', next: typed.tin });
    practice.tin = typed.tin;
  }
  if (blank(typed.doctor)) {
    const aliases = Array.isArray(practice.planNames) ? practice.planNames : [];
    if (normName(practice.name) !== normName(name.raw) && !aliases.includes(name.raw)) {
      practice.planNames = [...aliases, name.raw];
      entry.changes.push({ planNameOn: practice.id, raw: name.raw });
    }
    return { practice, doctor: '', npi: typed.npi, tin: typed.tin };
  }
  const key = dKey(typed.doctor);
  const listed = (Array.isArray(practice.doctors) ? practice.doctors : []).find((doctor) => dKey(doctor) === key);
  const doctor = listed === undefined ? typed.doctor : listed;
  if (listed === undefined) {
    addDoctor(practice.id, doctor);
    entry.doctorsAdded.push({ providerId: practice.id, name: doctor });
    if (!added) counts.doctors += 1;
  }
  if (!blank(typed.npi)) {
    const before = doctorInfoOf(practice, doctor);
    if (!before || blank(before.npi)) {
      const prev = before ? structuredClone(before) : null;
      const info = ensureDoctorInfo(practice, doctor);
      info.npi = typed.npi;
      entry.changes.push({ doctorMetaOn: practice.id, name: doctor, prev, next: structuredClone(info) });
    }
  }
  return { practice, doctor, npi: typed.npi, tin: typed.tin };
}

const versionOf = (claim, importId) => ({
  id: claim.id, base: claim.base, version: asText(claim.version), status: asText(claim.status), desc: asText(claim.desc),
  receivedDate: asText(claim.receivedDate), finalized: asText(claim.finalized), importId,
});

// Doctors' claims first, then by the first version's received date.
function pasteClaims(groups, standFor, planId, parsed, household, entry, counts) {
  const ordered = [...groups].sort((a, b) => Number(b.isPerson) - Number(a.isPerson)
    || compareText(asText(a.versions[0].receivedDate), asText(b.versions[0].receivedDate)));
  let running = 0;
  for (const group of ordered) {
    const stood = standFor.get(group.providerRaw) || NO_PRACTICE;
    const onLine = planOnLedger(household, group.base);
    if (onLine) {
      if (updateClaimLine(onLine, group, entry)) counts.updated += 1;
      continue;
    }
    let line = freeLine(household, group, stood);
    if (line) {
      entry.changes.push({ uid: line.uid, prev: { claim: line.claim ?? null, planId: line.planId ?? null, planDx: line.planDx ?? null }, attached: true });
      line.claim = group.base;
      line.planClaims = group.versions.map((claim) => versionOf(claim, entry.id));
      if (blank(line.planId) && !line.selfPay && planId !== null) line.planId = planId;
      counts.matched += 1;
    } else {
      running += 1;
      line = newPasteLine(group, stood, planId, parsed, entry, running);
      household.encounters.push(line);
      counts.visits += 1;
    }
    const latest = asText(group.latest && group.latest.status);
    if (latest === 'Denied') counts.denied += 1;
    if (latest === 'In Process') counts.inProcess += 1;
  }
}

// New versions added, changed ones updated; true when anything changed.
function updateClaimLine(line, group, entry) {
  if (!Array.isArray(line.planClaims)) line.planClaims = [];
  let changed = false;
  for (const claim of group.versions) {
    const held = objectsIn(line.planClaims).find((version) => version.id === claim.id);
    if (!held) {
      line.planClaims.push(versionOf(claim, entry.id));
      entry.changes.push({ uid: line.uid, addedVid: claim.id });
      changed = true;
      continue;
    }
    const differs = ['status', 'finalized', 'receivedDate'].some((field) => asText(held[field]) !== asText(claim[field]));
    if (!differs) continue;
    entry.changes.push({ uid: line.uid, vid: claim.id, prev: structuredClone(held) });
    Object.assign(held, { status: asText(claim.status), finalized: asText(claim.finalized), receivedDate: asText(claim.receivedDate) });
    if (!blank(claim.desc)) held.desc = claim.desc;
    changed = true;
  }
  return changed;
}

// A line of the same day with no claim yet that the claim belongs on: the
// doctor's own line, or the facility's line without a doctor.
function freeLine(household, group, stood) {
  const free = objectsIn(household.encounters).filter((line) => line.dos === group.dos && blank(line.claim) && objectsIn(line.planClaims).length === 0);
  const practiceId = stood.practice ? Number(stood.practice.id) : null;
  if (!blank(stood.doctor)) {
    const key = dKey(stood.doctor);
    const sameDoctor = (line) => !blank(line.doctor) && dKey(line.doctor) === key;
    return free.find((line) => practiceId !== null && Number(line.providerId) === practiceId && sameDoctor(line)) || free.find(sameDoctor) || null;
  }
  if (practiceId === null) return null;
  return free.find((line) => Number(line.providerId) === practiceId && blank(line.doctor)) || null;
}

// An event of this paste on the claim's day at the claim's facility.
function pasteStayOf(group, stood, parsed) {
  const key = normName(group.provider);
  return objectsIn(parsed.stays).find((stay) => {
    if (stay.admit !== group.dos) return false;
    if (normName(stay.facility) === key) return true;
    const found = planMatchPractice(stay.facility, false);
    return Boolean(found && stood.practice && Number(found.providerId) === Number(stood.practice.id));
  }) || null;
}

function newPasteLine(group, stood, planId, parsed, entry, running) {
  const stay = group.isPerson ? null : pasteStayOf(group, stood, parsed);
  let desc = group.desc;
  if (blank(desc)) desc = stay ? `${stay.type} — Facility Charges` : 'Facility Claim (no description on the plan\'s website)';
  return newLine({
    dos: group.dos, providerId: stood.practice ? stood.practice.id : 0, provider: '', doctor: asText(stood.doctor),
    npi: asText(stood.npi), tin: asText(stood.tin),
    desc, codes: '', diagnosis: '', claim: group.base,
    charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId, selfPay: false,
    importId: entry.id, planClaims: group.versions.map((claim) => versionOf(claim, entry.id)), planDx: stay ? asText(stay.dx) : '',
  }, running);
}

// The Health Summary's plan events, one row per event, newest first.
function pasteStays(parsed, clinical, entry, counts) {
  const stays = objectsIn(parsed.stays);
  if (!stays.length) return;
  if (!Object.hasOwn(clinical.sections, 'planStays') || !clinical.sections.planStays || typeof clinical.sections.planStays !== 'object') {
    Object.defineProperty(clinical.sections, 'planStays', {
      value: { title: STAYS_TITLE, tables: [], paras: [] }, enumerable: true, writable: true, configurable: true,
    });
  }
  const section = clinical.sections.planStays;
  if (!Array.isArray(section.tables)) section.tables = [];
  if (!Array.isArray(section.paras)) section.paras = [];
  if (!section.tables.length || !section.tables[0] || typeof section.tables[0] !== 'object') {
    section.tables.unshift({ caption: STAYS_CAPTION, headers: [...STAYS_HEADERS], rows: [] });
  }
  const target = section.tables[0];
  if (!Array.isArray(target.rows)) target.rows = [];
  const known = new Set(section.tables.flatMap((table) => objectsIn(table && table.rows).map((row) => row.k)));
  for (const stay of stays) {
    const k = stayKey(stay);
    if (known.has(k)) continue;
    known.add(k);
    target.rows.push({
      uid: newUid(),
      c: [stay.type, stay.facility, fmtDate(stay.admit), blank(stay.discharge) ? 'Not given by the plan' : fmtDate(stay.discharge), stay.dx, String(stay.rows)],
      k, iso: stay.admit, stay: { type: stay.type, facility: stay.facility, dx: stay.dx, admit: stay.admit, discharge: stay.discharge },
      src: entry.id, org: asText(parsed.planName) || 'Health plan',
    });
    counts.rows += 1;
  }
  target.rows.sort((a, b) => compareText(asText(b && b.iso), asText(a && a.iso)));
}

const AUTH_PREV_FIELDS = ['id', 'submitted', 'requestedBy', 'specialty', 'providerId', 'provider', 'service', 'detail'];

function pasteAuths(auths, standFor, household, entry, counts) {
  for (const listed of auths) {
    const fit = authPlan(household, listed);
    const stood = standFor.get(asText(listed.toRaw)) || NO_PRACTICE;
    if (fit.how === 'same') continue;
    if (fit.how === 'new') {
      const practice = stood.practice;
      household.authorizations.unshift({
        id: listed.id, uid: newUid(), ...(practice ? { providerId: practice.id } : {}), provider: practice ? asText(practice.name) : asText(listed.to),
        doctor: asText(stood.doctor), npi: asText(stood.npi), tin: asText(stood.tin),
        service: asText(listed.service), codes: '', start: '', end: '', approved: '', used: '', status: 'Submitted',
        submitted: asText(listed.submitted), requestedBy: asText(listed.from), specialty: asText(listed.specialty), letters: [], importId: entry.id,
      });
      counts.auths += 1;
      continue;
    }
    fillAuth(fit, listed, stood, household, entry);
    counts.authsUpdated += 1;
  }
  household.authorizations.sort((a, b) => compareText(asText(b && (b.submitted || b.start)), asText(a && (a.submitted || a.start))));
}

// A listed authorization fills an existing one's blanks, or gives its number
// to one made from a letter that had none.
function fillAuth(fit, listed, stood, household, entry) {
  const auth = fit.auth;
  const refs = objectsIn(auth.letters).map((letter) => letter.ref).filter((ref) => !blank(ref));
  const comms = objectsIn(household.communications).filter((comm) => refs.includes(comm.fromLetter));
  const prev = Object.fromEntries(AUTH_PREV_FIELDS.map((field) => [field, auth[field] ?? null]));
  prev.letters = structuredClone(objectsIn(auth.letters));
  entry.changes.push({ authUid: auth.uid, prev, comms: comms.map((comm) => ({ uid: comm.uid, subject: comm.subject, ref: comm.ref })) });
  if (fit.how === 'combine') {
    const old = asText(auth.id);
    auth.id = listed.id;
    for (const comm of comms) {
      comm.subject = asText(comm.subject).replace(old, listed.id);
      comm.ref = listed.id;
    }
    for (const letter of objectsIn(auth.letters)) {
      letter.created = false;
      if (letter.prev && typeof letter.prev === 'object') letter.prev.status = 'Submitted';
    }
  }
  if (blank(auth.submitted) && !blank(listed.submitted)) auth.submitted = listed.submitted;
  if (blank(auth.requestedBy) && !blank(listed.from)) auth.requestedBy = listed.from;
  if (blank(auth.specialty) && !blank(listed.specialty)) auth.specialty = listed.specialty;
  if (!hasPracticeId(auth) && stood.practice) {
    auth.providerId = stood.practice.id;
    auth.provider = asText(listed.to);
  }
  if (!blank(listed.service) && asText(listed.service) !== asText(auth.service)) {
    if (blank(auth.detail) && !blank(auth.service)) auth.detail = auth.service;
    auth.service = listed.service;
  }
}

// Facility claims without a description get the event of their day at their
// facility: its kind and the plan's diagnosis. Lines of earlier pastes too,
// so the pages can be pasted in either order.
function labelFacilityClaims(household, clinical, changes) {
  const stays = knownStays(clinical);
  let labeled = 0;
  for (const line of objectsIn(household.encounters)) {
    if (!objectsIn(line.planClaims).length || !blank(line.planDx) || !asText(line.desc).startsWith(NO_DESCRIPTION)) continue;
    const practice = practiceById(line.providerId);
    const keys = practice ? [practice.name, ...(Array.isArray(practice.planNames) ? practice.planNames : [])].map(normName) : [];
    const stay = stays.find((event) => {
      if (event.admit !== line.dos) return false;
      if (keys.includes(normName(event.facility))) return true;
      const found = planMatchPractice(event.facility, false);
      return Boolean(found && practice && Number(found.providerId) === Number(practice.id));
    });
    if (!stay) continue;
    changes.push({ uid: line.uid, relabel: true, prev: { desc: line.desc, planDx: line.planDx ?? null } });
    line.desc = `${stay.type} — Facility Charges`;
    line.planDx = asText(stay.dx);
    labeled += 1;
  }
  return labeled;
}
