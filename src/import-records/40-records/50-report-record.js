// A report whose text lives only in its sections' narratives (an operative or
// procedure note, an imaging report, a care plan): the whole report becomes
// one record of its kind, as a document without sections does, and the text
// only it holds leaves the Health Summary.

const REPORT_KINDS = [
  {
    category: 'Operative Reports',
    codes: ['11504-8', '34137-0', '28573-4', '34877-1', '34874-8', '34870-6', '34868-0', '34818-5', '34871-4'],
    title: /\b(?:operative|op|operation|surgical)\s+(?:note|report)\b/i,
  },
  {
    category: 'Procedure Reports',
    codes: ['28570-0', '34121-4', '18744-3', '18746-8', '18751-8'],
    title: /\bprocedure\s+(?:note|report)\b/i,
  },
  {
    category: 'Radiology / Imaging',
    codes: ['18748-4', '18726-0', '18747-6', '18755-9', '18760-9', '18782-3'],
    title: /\b(?:imaging|radiology)\b.*\b(?:report|study)\b|\bdiagnostic imaging\b/i,
  },
  {
    category: 'Care Plans',
    codes: ['52521-2', '18776-5'],
    title: /\bcare\s+plan\b|\bplan\s+of\s+care\b/i,
  },
];

// A summary's code: its title never makes it a report.
const SUMMARY_CODE = '34133-9';

// The Medical Records category of a report of these kinds, by its code, else
// by the title of a document of no code we know; '' for any other document.
function reportCategory(code, title) {
  const byCode = REPORT_KINDS.find((candidate) => candidate.codes.includes(code));
  if (byCode) return byCode.category;
  const known = code === SUMMARY_CODE || Object.hasOwn(DOCUMENT_CATEGORIES, code) || Object.hasOwn(SECTION_KEYS, code);
  const byTitle = known ? null : REPORT_KINDS.find((candidate) => candidate.title.test(title || ''));
  return byTitle ? byTitle.category : '';
}

// Sections a report's record leaves alone: the visits, plans and results have records of their own.
const NOT_REPORT_TEXT = new Set(['encounters', 'payers', 'results']);

// A section as a block of the report: "Title: text" for one line, else the
// title over its lines or its table. A section that says only "None" still
// says it.
function reportBlock(section, element) {
  const read = cleanNote(joinBlocks(section.paras.join('\n'), section.tables.map(tableText).join('\n\n')));
  const text = read || flat(nodeText(kid(element, 'text')));
  if (!text) return '';
  const title = section.title.replace(/:\s*$/, '');
  return text.includes('\n') || section.tables.length ? `${title}\n${text}` : `${title}: ${text}`;
}

// Who did what the report tells: the service's primary performer, else its author.
function reportProvider(root, ids) {
  const performers = kids(path(root, 'documentationOf/serviceEvent'), 'performer');
  const performer = performers.find((candidate) => attr(candidate, 'typeCode') === 'PPRF') || performers[0];
  return personName(path(performer, 'assignedEntity/assignedPerson/name'), ids)
    || personName(path(root, 'author/assignedAuthor/assignedPerson/name'), ids);
}

// The report's record, when the document is such a report and no note entry
// holds its text; returns the sections it took in, whose own records it is.
function reportRecord(doc, root, ids, elements, records) {
  const category = reportCategory(attr(kid(root, 'code'), 'code'), doc.docTitle);
  if (!category || doc.sections.some((section) => section.notes.length)) return new Set();
  const taken = doc.sections.filter((section) => !NOT_REPORT_TEXT.has(section.key));
  const text = taken.map((section) => reportBlock(section, elements.get(section))).filter(Boolean).join('\n\n');
  if (text.length < ITEM_MIN) return new Set();
  const serviceDay = timeLow(path(root, 'documentationOf/serviceEvent'));
  records.push({
    category, name: doc.docTitle, date: visitDateOf(root) || serviceDay || doc.docDate, provider: reportProvider(root, ids), text,
  });
  // What only the report held leaves the summary; the lists it names stay there too.
  for (const section of taken) {
    if (!section.key.startsWith('t:') && !Object.hasOwn(NOTE_CATEGORIES, section.key)) continue;
    section.tables = [];
    section.paras = [];
    section.items = [];
  }
  return new Set(taken);
}
