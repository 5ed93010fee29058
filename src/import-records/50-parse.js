// One C-CDA document read into what the import shows and stores.

// { root } of the parsed document, or { refused } when the parser complained.
function parseXml(text) {
  const xml = new DOMParser().parseFromString(text, 'application/xml');
  // Engines put the parser's complaint in different places, so look everywhere.
  if (xml.getElementsByTagNameNS('*', 'parsererror').length) return { refused: true };
  return { root: xml.documentElement };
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

function readPatient(root, ids) {
  const patient = path(root, 'recordTarget/patientRole/patient');
  const names = kids(patient, 'name');
  const legal = names.find((name) => attr(name, 'use').split(/\s+/).includes('L')) || names[0];
  // Only the name and birth date: no identifier is ever read.
  return { name: personName(legal, ids), dob: birthDate(attr(kid(patient, 'birthTime'), 'value')) };
}

function readSection(element, ids, doc, seen) {
  const code = kid(element, 'code');
  const title = textOf(kid(element, 'title')) || tidy(attr(code, 'displayName')) || 'Other';
  const key = sectionKey(attr(code, 'code'), title);
  const narrative = readNarrative(kid(element, 'text'), title);
  const section = {
    key, title, tables: narrative.tables, paras: narrative.paras, items: narrative.items, notes: readNotes(element, ids),
  };
  addCodedRows(section, codedItems(element, key, ids), key);
  if (key === 'encounters') for (const visit of readEncounters(element, ids, seen)) doc.encounters.push(visit);
  if (key === 'payers') readPayers(element, narrative, doc.payers, seen, ids);
  if (key === 'results') section.coded = codedResults(element, ids);
  section.times = codedTimes(element);
  return section;
}

// { doc } for a clinical document; { unsafe: reason } for a text refused for
// safety; {} for anything else.
function readCcda(xmlText, baseName) {
  // WebKit's parser refuses a byte-order mark that a file's decoding kept.
  // Nor a declaration after blank lines, which some portals write.
  const text = String(xmlText ?? '').replace(/^\uFEFF/, '').replace(/^\s+(?=<\?xml)/, '');
  if (DECLARATIONS.test(text)) return { unsafe: UNSAFE_DECLARATIONS };
  const { root, refused } = parseXml(text);
  if (refused) {
    const reason = unsafeReason(text);
    return reason ? { unsafe: reason } : {};
  }
  if (!root || root.localName !== 'ClinicalDocument') return {};
  try {
    return { doc: readDocument(root, baseName) };
  } catch (error) {
    // A tree deeper than the readers follow, where the parser allowed it.
    if (error instanceof TooDeep || error instanceof RangeError) return { unsafe: UNSAFE_NESTING };
    throw error;
  }
}

function parseCcda(xmlText, baseName) {
  return readCcda(xmlText, baseName).doc || null;
}

function readDocument(root, baseName) {
  const ids = idIndex(root);
  const ehr = textOf(path(root, 'author/assignedAuthor/assignedAuthoringDevice/manufacturerModelName'));
  const doc = {
    fileName: String(baseName ?? ''),
    docTitle: textOf(kid(root, 'title')) || tidy(attr(kid(root, 'code'), 'displayName')) || 'Health Summary',
    docDate: hl7Date(attr(kid(root, 'effectiveTime'), 'value')),
    ehr,
    patient: readPatient(root, ids),
    org: readOrganisation(root, ehr, ids),
    sections: [],
    encounters: [],
    payers: [],
    records: [],
    doctors: [],
    attached: [],
  };
  const seen = new Set();
  const elements = new Map();
  for (const element of all(path(root, 'component/structuredBody'), 'section')) {
    // Vendor boilerplate.
    if (attr(kid(element, 'code'), 'code').startsWith('X-')) continue;
    const section = readSection(element, ids, doc, seen);
    doc.sections.push(section);
    elements.set(section, element);
  }
  visitsFromNarrative(doc);
  fallBackOrganisation(doc);
  assessmentDiagnoses(doc);
  doc.records = buildRecords(doc, ids, root, elements);
  // What only the records needed.
  for (const section of doc.sections) {
    delete section.coded;
    delete section.times;
  }
  const unstructured = path(root, 'component/nonXMLBody');
  if (unstructured) readUnstructured(unstructured, doc, root, ids);
  doc.doctors = listDoctors(doc);
  return doc;
}
