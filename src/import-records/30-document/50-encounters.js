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

// A display name that says nothing of the visit ("General"): the visit's
// own words in the narrative, or its type in the visits table, say which.
const GENERIC_VISIT = /^(?:general|other|unknown|encounter|visit|misc(?:ellaneous)?)$/i;
const VISIT_WORDS_MOST = 80;

// The narrative's own words for a visit's type, when they are a short line.
function visitWords(code, ids) {
  const reference = path(code, 'originalText/reference') || kid(code, 'reference');
  const target = reference && ids().get(referenceOf(reference));
  const said = [target && flat(nodeText(target)), textOf(kid(code, 'originalText'))]
    .find((name) => name && !isCodeSystemName(name)) || '';
  return said.length <= VISIT_WORDS_MOST ? said : '';
}

function visitType(code, ids) {
  const display = tidy(attr(code, 'displayName'));
  const words = visitWords(code, ids);
  if (display && !isCodeSystemName(display) && !(words && GENERIC_VISIT.test(display))) return display;
  const reference = path(code, 'originalText/reference') || kid(code, 'reference');
  const target = reference && ids().get(referenceOf(reference));
  return [words, target && flat(nodeText(target)), display].find((name) => name && !isCodeSystemName(name)) || 'Visit';
}

function readEncounter(encounter, ids) {
  const code = kid(encounter, 'code');
  const id = kid(encounter, 'id');
  const sourceId = attr(id, 'extension') || attr(id, 'root');
  const performer = performerOf(path(encounter, 'performer/assignedEntity'), ids);
  return {
    sourceId,
    num: lastDigits(sourceId),
    date: timeLow(encounter),
    type: visitType(code, ids),
    cpt: CPT_SYSTEMS.has(attr(code, 'codeSystem')) && CPT_CODE.test(attr(code, 'code')) ? attr(code, 'code') : '',
    doctor: performer.name,
    doctorNpi: performer.npi,
    doctorSpecialty: performer.specialty,
    location: placeName(ownOrReferenced(path(encounter, 'participant/participantRole/playingEntity/name'), ids)),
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

// Without coded visits, the encounters section's table lists them, each on
// its day however the table prints it.
function visitsFromTable(table) {
  const { headers } = table;
  const id = column(headers, (h) => h.includes('encounter id') || h === 'id');
  const type = column(headers, (h) => h.includes('type') || h.includes('description') || h.includes('visit'));
  const doctor = column(headers, (h) => h.includes('performer') || h.includes('provider') || h.includes('clinician'));
  const location = column(headers, (h) => h.includes('location') || h.includes('facility'));
  const date = column(headers, (h) => h.includes('start') || h.includes('date'));
  if (date < 0) return [];
  return table.rows.filter((row) => dateIn(row[date])).map((row) => {
    const sourceId = id >= 0 ? row[id] : '';
    return {
      sourceId,
      num: lastDigits(sourceId),
      date: dateIn(row[date]),
      type: type >= 0 ? row[type] : 'Visit',
      cpt: '',
      doctor: doctor >= 0 ? row[doctor] : '',
      doctorNpi: '',
      doctorSpecialty: '',
      location: location >= 0 ? placeName(row[location].split('\n')[0]) : '',
      diagnoses: [],
    };
  });
}

const isDayHeading = (h) => h === 'date' || h.includes('start') || h.includes('date of service');
const isTypeHeading = (h) => h === 'type' || h.includes('visit type') || h.includes('description');
const isDoctorHeading = (h) => h.includes('performer') || h.includes('provider') || h.includes('clinician');
const isPlaceHeading = (h) => h.includes('location') || h.includes('facility');

// A doctor as a visits table writes one: "Davis Albert. 2472 Rocky Place, ..." is Davis Albert.
const doctorOfCell = (value) => tidy(value.split('\n')[0].split(/\.\s|\s(?=\d)/)[0]);

// A coded visit without a type, doctor or place takes the one the table
// gives for its day, when the rows of that day give exactly one.
function fillFromTables(visits, tables, generic) {
  const table = tables.find((candidate) => column(candidate.headers, isDayHeading) >= 0);
  if (!table) return;
  const date = column(table.headers, isDayHeading);
  const only = (rows, c, read = (value) => value) => {
    if (c < 0) return '';
    const found = new Set(rows.map((row) => read(row[c])).filter(Boolean));
    return found.size === 1 ? [...found][0] : '';
  };
  const type = column(table.headers, isTypeHeading);
  const doctor = column(table.headers, isDoctorHeading);
  const place = column(table.headers, isPlaceHeading);
  for (const visit of visits) {
    if (!visit.date) continue;
    const rows = table.rows.filter((row) => dateIn(row[date]) === visit.date);
    if (!rows.length) continue;
    if (visit.type === 'Visit' || generic(visit)) visit.type = only(rows, type) || visit.type;
    // A cell that repeats its heading ("Performer Name") names no one.
    if (!visit.doctor) visit.doctor = only(rows, doctor, (value) => (value.toLowerCase().includes(table.headers[doctor].toLowerCase()) ? '' : doctorOfCell(value)));
    if (!visit.location) visit.location = only(rows, place, (value) => placeName(value.split('\n')[0]));
  }
}

function visitsFromNarrative(doc) {
  const section = doc.sections.find((candidate) => candidate.key === 'encounters');
  if (!section) return;
  if (!doc.encounters.length && section.tables.length) doc.encounters = visitsFromTable(section.tables[0]);
  fillFromTables(doc.encounters, section.tables, (visit) => GENERIC_VISIT.test(visit.type));
  for (const visit of doc.encounters) visit.location = placeName(visit.location);
}
