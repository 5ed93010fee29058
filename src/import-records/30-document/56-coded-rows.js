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

// The telling words of an item's name; none for a name of kind words only.
const tellingWords = (item) => (item.name.toLowerCase().match(WORD) || []).filter((word) => !KIND_WORDS.has(word));

// Whether a text (with its words) names the item: a telling word of its
// name, or the whole of a short name ("DTaP").
function namedIn(telling, item, words, text) {
  if (telling.length) return telling.some((word) => words.has(word));
  return text.includes(item.name.toLowerCase());
}

function sectionText(section) {
  const parts = [...section.paras];
  for (const table of section.tables) for (const row of table.rows) parts.push(row.join(' '));
  return parts.join('\n').toLowerCase();
}

// Headings of a column that names the items of a list.
const ITEM_HEADING = /\b(?:name|vaccines?|immuni[sz]ations?|medications?|medicines?|drugs?|problems?|diagnos[ie]s|conditions?|allerg(?:y|ies|ens?)|substances?|procedures?|description|concerns?)\b/i;

// The narrative's rows, each with its words, its day and whether it names an item.
function narrativeRows(section) {
  return section.tables.flatMap((table) => {
    const named = column(table.headers, (h) => ITEM_HEADING.test(h));
    return table.rows.map((row, r) => {
      const text = row.join(' ').toLowerCase();
      return {
        text, words: new Set(text.match(WORD) || []), date: rowDate(table, r) || writtenDate(row), names: named >= 0 && row[named] !== '',
      };
    });
  });
}

// The items the narrative does not tell of. Each narrative row tells of one
// item at most: one it names (on the same day first), else, in a list of
// named items, one of its day that nothing else names (a vaccine written by
// its trade name). An item the rest of the narrative names is told of too,
// unless a paragraph is its bare name: that paragraph gives way to the coded
// row, which says more. So an item never stands in the summary twice.
function untoldItems(section, items) {
  const rows = narrativeRows(section);
  const claimed = new Set();
  const told = items.map(() => false);
  const telling = items.map(tellingWords);
  const claim = (i, test) => {
    const r = rows.findIndex((row, at) => !claimed.has(at) && test(row));
    if (r < 0) return;
    claimed.add(r);
    told[i] = true;
  };
  items.forEach((item, i) => {
    const names = (row) => namedIn(telling[i], item, row.words, row.text);
    claim(i, (row) => names(row) && row.date === item.start);
    if (!told[i]) claim(i, names);
  });
  const bare = new Map(section.paras.map((para, p) => [para.trim().toLowerCase(), p]));
  const replaced = new Set();
  const text = sectionText(section);
  const words = new Set(text.match(WORD) || []);
  items.forEach((item, i) => {
    if (told[i]) return;
    const own = bare.get(item.name.trim().toLowerCase());
    if (own !== undefined) replaced.add(own);
    else if (namedIn(telling[i], item, words, text)) told[i] = true;
  });
  items.forEach((item, i) => {
    if (!told[i] && item.start) claim(i, (row) => row.names && row.date === item.start);
  });
  section.paras = section.paras.filter((_, p) => !replaced.has(p));
  return items.filter((_, i) => !told[i]);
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
  const headers = [kind, ...columns.map(([heading]) => heading)];
  return {
    caption: '',
    headers,
    rows,
    spans: rows.map((row) => row.map(() => false)),
    groups: [],
    rowGroup: rows.map(() => -1),
    rowIds: rows.map(() => []),
    dateColumn: dateColumnOf(headers, rows, 1),
    titleDate: '',
    item: false,
    itemId: '',
  };
}

// Where the narrative names none of the items, their table comes first; where
// it names some, the others follow its tables. Where it names all, it stays.
function addCodedRows(section, items, key) {
  if (!items.length) return;
  const missing = untoldItems(section, items);
  if (!missing.length) return;
  const table = codedTable(LIST_KINDS[key], missing);
  if (missing.length === items.length) section.tables.unshift(table);
  else section.tables.push(table);
}
