// Coded items the narrative does not name become rows of their own: some
// systems write a medication table of doses and dates only, or no narrative
// at all, and keep the names in the entries.

// Words that say what kind of thing an item is rather than which one.
const KIND_WORDS = new Set([
  'tablet', 'tablets', 'capsule', 'capsules', 'oral', 'solution', 'injection', 'injectable', 'suspension', 'cream',
  'ointment', 'spray', 'inhaler', 'inhalation', 'extended', 'release', 'delayed', 'chewable', 'topical', 'vaccine',
  'vaccines', 'virus', 'unspecified', 'formulation', 'disorder', 'finding', 'disease', 'actuat', 'product', 'dose',
  'daily', 'hour', 'hours', 'with', 'without', 'type', 'free', 'preservative', 'unit', 'units', 'chronic', 'acute',
  'severe', 'mild', 'moderate', 'left', 'right', 'history', 'status',
]);

const WORD = /\p{L}{4,}/gu;

// Whether the section's text names the item: a telling word of its name, or
// the whole of a short name ("DTaP").
function namedIn(item, words, text) {
  const telling = (item.name.toLowerCase().match(WORD) || []).filter((word) => !KIND_WORDS.has(word));
  if (telling.length) return telling.some((word) => words.has(word));
  return text.includes(item.name.toLowerCase());
}

function sectionText(section) {
  const parts = [...section.paras];
  for (const table of section.tables) for (const row of table.rows) parts.push(row.join(' '));
  return parts.join('\n').toLowerCase();
}

const CODED_COLUMNS = {
  Medication: [['Start', 'start'], ['End', 'end'], ['Status', 'status']],
  Immunization: [['Date', 'start'], ['Status', 'status']],
  Allergy: [['Onset', 'start'], ['Status', 'status']],
  Procedure: [['Date', 'start'], ['Status', 'status']],
};
const PROBLEM_COLUMNS = [['Onset', 'start'], ['Resolved', 'end'], ['Status', 'status']];

// The items as a table: the name, then the dates and status that some item has.
function codedTable(kind, items) {
  const columns = (CODED_COLUMNS[kind] || PROBLEM_COLUMNS).filter(([, field]) => items.some((item) => item[field]));
  const rows = items.map((item) => [item.name, ...columns.map(([, field]) => item[field])]);
  return {
    caption: '',
    headers: [kind, ...columns.map(([heading]) => heading)],
    rows,
    spans: rows.map((row) => row.map(() => false)),
    groups: [],
    rowGroup: rows.map(() => -1),
    item: false,
    itemId: '',
  };
}

// Where the narrative names none of the items, their table comes first; where
// it names some, the others follow its tables. Where it names all, it stays.
function addCodedRows(section, items, key) {
  if (!items.length) return;
  const text = sectionText(section);
  const words = new Set(text.match(WORD) || []);
  const missing = items.filter((item) => !namedIn(item, words, text));
  if (!missing.length) return;
  const table = codedTable(LIST_KINDS[key], missing);
  if (missing.length === items.length) section.tables.unshift(table);
  else section.tables.push(table);
}
