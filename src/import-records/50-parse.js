// One C-CDA document read into what the import shows and stores.

// C-CDA never needs a document type or entities; refusing them keeps entity
// expansion out of every parser the text might meet.
const DECLARATIONS = /<!(?:DOCTYPE|ENTITY)/i;

function parseXml(text) {
  const xml = new DOMParser().parseFromString(text, 'application/xml');
  // Engines put the parser's complaint in different places, so look everywhere.
  if (xml.getElementsByTagNameNS('*', 'parsererror').length) return null;
  const root = xml.documentElement;
  return root && root.localName === 'ClinicalDocument' ? root : null;
}

// Every element with an ID, built once and only when a reference needs it;
// a later duplicate wins.
function idIndex(root) {
  let index = null;
  return () => {
    if (!index) {
      index = new Map();
      eachDescendant(root, (element) => {
        const id = element.getAttribute('ID');
        if (id) index.set(id, element);
      });
    }
    return index;
  };
}

function readPatient(root) {
  const patient = path(root, 'recordTarget/patientRole/patient');
  const names = kids(patient, 'name');
  const legal = names.find((name) => attr(name, 'use').split(/\s+/).includes('L')) || names[0];
  // Only the name and birth date: no identifier is ever read.
  return { name: personName(legal), dob: birthDate(attr(kid(patient, 'birthTime'), 'value')) };
}

function readSection(element, ids, doc, seen) {
  const code = kid(element, 'code');
  const title = textOf(kid(element, 'title')) || tidy(attr(code, 'displayName')) || 'Other';
  const key = sectionKey(attr(code, 'code'), title);
  const narrative = readNarrative(kid(element, 'text'));
  const section = {
    key, title, tables: narrative.tables, paras: narrative.paras, items: narrative.items, notes: readNotes(element),
  };
  if (key === 'encounters') doc.encounters.push(...readEncounters(element, ids, seen));
  if (key === 'payers') readPayers(element, narrative, doc.payers, seen);
  return section;
}

function parseCcda(xmlText, baseName) {
  // WebKit's parser refuses a byte-order mark that a file's decoding kept.
  const text = String(xmlText ?? '').replace(/^\uFEFF/, '');
  if (DECLARATIONS.test(text)) return null;
  const root = parseXml(text);
  if (!root) return null;
  const ids = idIndex(root);
  const ehr = textOf(path(root, 'author/assignedAuthor/assignedAuthoringDevice/manufacturerModelName'));
  const doc = {
    fileName: String(baseName ?? ''),
    docTitle: textOf(kid(root, 'title')) || tidy(attr(kid(root, 'code'), 'displayName')) || 'Health Summary',
    docDate: hl7Date(attr(kid(root, 'effectiveTime'), 'value')),
    ehr,
    patient: readPatient(root),
    org: readOrganisation(root, ehr),
    sections: [],
    encounters: [],
    payers: [],
    records: [],
    doctors: [],
  };
  const seen = new Set();
  for (const element of all(path(root, 'component/structuredBody'), 'section')) {
    // Vendor boilerplate.
    if (attr(kid(element, 'code'), 'code').startsWith('X-')) continue;
    doc.sections.push(readSection(element, ids, doc, seen));
  }
  visitsFromNarrative(doc);
  fallBackOrganisation(doc);
  assessmentDiagnoses(doc);
  doc.records = buildRecords(doc, ids, root);
  doc.doctors = listDoctors(doc);
  return doc;
}
