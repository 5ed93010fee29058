// Visits with their CPT and ICD-10 codes.
const CPT_SYSTEMS = new Set(['2.16.840.1.113883.6.12', '2.16.840.1.113883.6.285']);
const ICD10_SYSTEM = '2.16.840.1.113883.6.90';
// What the codes look like: a CPT or HCPCS code is five characters, an
// ICD-10-CM code a letter, a digit and one to five more.
const CPT_CODE = /^(?:\d{4}[0-9A-Z]|[A-Z]\d{4})$/;
const ICD10_CODE = /^[A-Z]\d[0-9A-Z](?:\.?[0-9A-Z]{1,4})?$/;

function icd10Codes(encounter) {
  const codes = [];
  const add = (element) => {
    const code = attr(element, 'code');
    if (attr(element, 'codeSystem') === ICD10_SYSTEM && ICD10_CODE.test(code) && !codes.includes(code)) codes.push(code);
  };
  for (const element of [...all(encounter, 'value'), ...all(encounter, 'code')]) {
    add(element);
    for (const translation of kids(element, 'translation')) add(translation);
  }
  return codes;
}

function visitType(code, ids) {
  const reference = path(code, 'originalText/reference') || kid(code, 'reference');
  const target = reference && ids().get(referenceOf(reference));
  return [tidy(attr(code, 'displayName')), target && flat(nodeText(target)), textOf(kid(code, 'originalText'))]
    .find((name) => name && !isCodeSystemName(name)) || 'Visit';
}

function readEncounter(encounter, ids) {
  const code = kid(encounter, 'code');
  const id = kid(encounter, 'id');
  const sourceId = attr(id, 'extension') || attr(id, 'root');
  const performer = path(encounter, 'performer/assignedEntity');
  return {
    sourceId,
    num: lastDigits(sourceId),
    date: timeLow(encounter),
    type: visitType(code, ids),
    cpt: CPT_SYSTEMS.has(attr(code, 'codeSystem')) && CPT_CODE.test(attr(code, 'code')) ? attr(code, 'code') : '',
    doctor: personName(path(performer, 'assignedPerson/name'), ids),
    doctorNpi: idExtension(performer, NPI_ROOT),
    doctorSpecialty: specialtyOf(performer),
    location: cleanOrg(ownOrReferenced(path(encounter, 'participant/participantRole/playingEntity/name'), ids)),
    diagnoses: icd10Codes(encounter),
  };
}

// seen: the entries already read, so a section nested in another does not
// list its visits twice.
function readEncounters(section, ids, seen) {
  const visits = [];
  for (const encounter of all(section, 'encounter')) {
    if (encounter.parentElement?.localName !== 'entry' || seen.has(encounter)) continue;
    seen.add(encounter);
    visits.push(readEncounter(encounter, ids));
  }
  return visits;
}

// Without coded visits, the encounters section's table lists them.
function visitsFromTable(table) {
  const { headers } = table;
  const id = column(headers, (h) => h.includes('encounter id') || h === 'id');
  const type = column(headers, (h) => h.includes('type') || h.includes('description') || h.includes('visit'));
  const doctor = column(headers, (h) => h.includes('performer') || h.includes('provider') || h.includes('clinician'));
  const location = column(headers, (h) => h.includes('location') || h.includes('facility'));
  const date = column(headers, (h) => h.includes('start') || h.includes('date'));
  if (date < 0) return [];
  return table.rows.filter((row) => ISO_DATE.test(row[date])).map((row) => {
    const sourceId = id >= 0 ? row[id] : '';
    return {
      sourceId,
      num: lastDigits(sourceId),
      date: row[date],
      type: type >= 0 ? row[type] : 'Visit',
      cpt: '',
      doctor: doctor >= 0 ? row[doctor] : '',
      doctorNpi: '',
      doctorSpecialty: '',
      location: location >= 0 ? cleanOrg(row[location].split('\n')[0]) : '',
      diagnoses: [],
    };
  });
}

const isDayHeading = (h) => h === 'date' || h.includes('start') || h.includes('date of service');
const isTypeHeading = (h) => h === 'type' || h.includes('visit type') || h.includes('description');

// A coded visit without a type takes the one the table gives for its day.
function typesFromTables(visits, tables) {
  const table = tables.find((candidate) => column(candidate.headers, isDayHeading) >= 0 && column(candidate.headers, isTypeHeading) >= 0);
  if (!table) return;
  const date = column(table.headers, isDayHeading);
  const type = column(table.headers, isTypeHeading);
  for (const visit of visits) {
    if (visit.type !== 'Visit' || !visit.date) continue;
    const types = new Set(table.rows.filter((row) => row[date] === visit.date).map((row) => row[type]).filter(Boolean));
    if (types.size === 1) visit.type = [...types][0];
  }
}

function visitsFromNarrative(doc) {
  const section = doc.sections.find((candidate) => candidate.key === 'encounters');
  if (!section) return;
  if (!doc.encounters.length && section.tables.length) doc.encounters = visitsFromTable(section.tables[0]);
  typesFromTables(doc.encounters, section.tables);
  for (const visit of doc.encounters) visit.location = cleanOrg(visit.location);
}
