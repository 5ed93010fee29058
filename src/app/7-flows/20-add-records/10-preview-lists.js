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

function previewVisits(docs) {
  const visits = [];
  docs.forEach((doc, d) => {
    (doc.encounters || []).forEach((encounter, v) => {
      const listed = visits.find((visit) => sameVisit(visit.e, encounter));
      if (!listed) {
        visits.push({ e: { ...encounter, diagnoses: [...(encounter.diagnoses || [])] }, org: doc.org, key: `${d}:${v}` });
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

function previewOrgs(docs) {
  const orgs = [];
  for (const doc of docs) {
    if (doc.org && asText(doc.org.name).trim() && !orgs.some((org) => normName(org.name) === normName(doc.org.name))) orgs.push(doc.org);
  }
  return orgs;
}

function previewPlans(docs) {
  const plans = [];
  for (const payer of docs.flatMap((doc) => doc.payers || [])) {
    const listed = plans.find((plan) => samePlan(plan, payer));
    if (!listed) {
      plans.push({ ...payer });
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

function previewLists(files) {
  const docs = files.docs;
  const people = [];
  for (const doc of docs) {
    const person = doc.patient || {};
    if (!people.some((p) => normName(p.name) === normName(person.name) && p.dob === person.dob)) people.push(person);
  }
  const recordKeys = new Set(docs.flatMap((doc) => (doc.records || []).map((r) => recordKey(r.category, r.name, r.date, r.text))));
  // A document's own PDF is its record, not a copy of the summary.
  for (const pdf of files.pdfs || []) {
    if (pdf.record && !pdf.top) recordKeys.add(rowKey([pdf.record.category, pdf.record.name, pdf.record.date, '', pdf.name]));
  }
  return {
    people,
    visits: previewVisits(docs),
    orgs: previewOrgs(docs),
    plans: previewPlans(docs),
    sectionCounts: previewSectionCounts(docs),
    recordCount: recordKeys.size,
    guess: guessPatient(docs[0] && docs[0].patient),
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
