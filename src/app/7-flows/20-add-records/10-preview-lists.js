// What a read download would bring in, worked out before the preview shows:
// the people, the visits (one line per visit however many documents tell of
// it), the organisations, the plans and the counts.

// The download waiting for the preview (PortalFiles), or null.
let pendingImport = null;

function pendingDownload() {
  return pendingImport;
}

function sameVisit(a, b) {
  if (a.sourceId && b.sourceId) return a.sourceId === b.sourceId;
  return a.date === b.date && normName(a.type) === normName(b.type) && normName(a.location) === normName(b.location);
}

// personOf: each document's person. Two people's visits are never one.
function previewVisits(docs, personOf) {
  const visits = [];
  docs.forEach((doc, d) => {
    (doc.encounters || []).forEach((encounter, v) => {
      const listed = visits.find((visit) => visit.person === personOf[d] && sameVisit(visit.e, encounter));
      if (!listed) {
        visits.push({ e: { ...encounter, diagnoses: [...(encounter.diagnoses || [])] }, org: doc.org, key: `${d}:${v}`, person: personOf[d] });
        return;
      }
      for (const code of encounter.diagnoses || []) if (!listed.e.diagnoses.includes(code)) listed.e.diagnoses.push(code);
      if (!listed.e.cpt && encounter.cpt) listed.e.cpt = encounter.cpt;
      if (!listed.e.doctor && encounter.doctor) {
        listed.e.doctor = encounter.doctor;
        listed.e.doctorNpi = encounter.doctorNpi;
      }
    });
  });
  // Newest first by text; visits without a date last.
  return visits.sort((a, b) => (!a.e.date || !b.e.date ? (a.e.date ? 0 : 1) - (b.e.date ? 0 : 1) : compareText(b.e.date, a.e.date)));
}

// Each practice once: a document that names one already listed (the same
// name, or its name cut short at the same address) adds nothing, but gives
// it its whole name.
function previewOrgs(docs) {
  const orgs = [];
  for (const doc of docs) {
    if (!doc.org || !asText(doc.org.name).trim()) continue;
    const at = orgs.findIndex((org) => sameOrganisation(org, doc.org));
    if (at === -1) orgs.push(doc.org);
    else if (normName(doc.org.name).length > normName(orgs[at].name).length) orgs[at] = { ...orgs[at], name: doc.org.name };
  }
  return orgs;
}

// Each plan is its person's: two people of one household on one plan have a plan each.
function previewPlans(docs, personOf) {
  const plans = [];
  for (const [payer, person] of docs.flatMap((doc, d) => (doc.payers || []).map((one) => [one, personOf[d]]))) {
    const listed = plans.find((plan) => plan.person === person && samePlan(plan, payer));
    if (!listed) {
      plans.push({ ...payer, person });
      continue;
    }
    if (!listed.group && payer.group) listed.group = payer.group;
    if (!listed.end && payer.end) listed.end = payer.end;
    if (payer.ended) listed.ended = true;
    if (payer.start && (!listed.start || payer.start < listed.start)) listed.start = payer.start;
  }
  return plans;
}

// Distinct Health Summary rows and paragraphs per section key.
function previewSectionCounts(docs) {
  const seen = new Set();
  const counts = {};
  for (const section of docs.flatMap((doc) => doc.sections || [])) {
    const keys = [
      ...(section.tables || []).flatMap((table) => tableRowKeys(table.rows || []).map((k) => `${section.key}|${(table.headers || []).join('|')}|${k}`)),
      ...(section.paras || []).map((text) => `${section.key}|${rowKey([text])}`),
    ];
    for (const key of keys) {
      if (seen.has(key)) continue;
      seen.add(key);
      counts[section.key] = (counts[section.key] || 0) + 1;
    }
  }
  return counts;
}

// The patient guessed for each person: the one the birth date (and name)
// matches, else the current patient for the first person left, else a new
// patient, so that two people never both fall to the current patient.
function guessPeople(people) {
  const guesses = people.map((person) => matchedPatient(person));
  const taken = new Set(guesses.filter((guess) => guess !== undefined));
  return guesses.map((guess) => {
    if (guess !== undefined) return guess;
    const fallback = guessPatient(null);
    if (fallback === 'new' || taken.has(fallback)) return 'new';
    taken.add(fallback);
    return fallback;
  });
}

function previewLists(files) {
  const docs = files.docs;
  const people = [];
  const personOf = docs.map((doc) => {
    const person = doc.patient || {};
    const at = people.findIndex((p) => normName(p.name) === normName(person.name) && p.dob === person.dob);
    if (at >= 0) return at;
    people.push(person);
    return people.length - 1;
  });
  const recordKeys = new Set(docs.flatMap((doc) => (doc.records || []).map((r) => recordKey(r.category, r.name, r.date, r.text))));
  // A document's own PDF is its record, not a copy of the summary.
  for (const pdf of files.pdfs || []) {
    if (pdf.record && !pdf.top) recordKeys.add(rowKey([pdf.record.category, pdf.record.name, pdf.record.date, '', pdf.name]));
  }
  const guesses = guessPeople(people);
  return {
    people,
    personOf,
    visits: previewVisits(docs, personOf),
    orgs: previewOrgs(docs),
    plans: previewPlans(docs, personOf),
    sectionCounts: previewSectionCounts(docs),
    recordCount: recordKeys.size,
    guesses,
    guess: guesses[0],
  };
}

// A post-operative visit that the surgery's fee already paid for.
const NO_CHARGE_CODE = '99024';

// Whether a visit starts checked for the ledger. A visit with a billing code
// or a charge is billed, whatever words its description uses ("history").
function visitBilled(visit) {
  const code = asText(visit.e.cpt).trim();
  if (code === NO_CHARGE_CODE) return false;
  if (code || (readAmount(visit.e.charge) ?? 0) > 0) return true;
  return !NOT_BILLED.test(asText(visit.e.type));
}

// Whether a visit starts ticked for the ledger: billed, and of a known day
// (a visit without one waits for its day to be typed).
function visitStartsTicked(visit) {
  return Boolean(visit.e.date) && visitBilled(visit);
}
