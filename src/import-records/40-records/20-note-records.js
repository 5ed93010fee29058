// Notes, assessments and plans as documents for Medical Records; what went
// into them leaves the section, so the Health Summary keeps list-like content.

const NOTE_MIN = 20;
const ITEM_MIN = 40;
const MEDIA_TYPE = /^[a-z]+\/[a-z0-9+.-]+$/i;

const joinBlocks = (...blocks) => blocks.filter(Boolean).join('\n\n');

function itemText(item) {
  return cleanNote(joinBlocks(item.paras.join('\n\n'), item.tables.map(tableText).join('\n\n')));
}

function toRecords(tables) {
  for (const table of tables) table.toRec = true;
}

// A paragraph's words, for telling whether a note holds it.
const wordsKey = (text) => String(text ?? '').toLowerCase().replace(/[^a-z0-9]+/g, '');

// Note Activity entries point at their text in the narrative. The
// paragraphs those notes hold leave the section; the others stay.
function notesByReference(doc, ids, section, base, category, records) {
  const used = new Set();
  const held = [];
  for (const note of section.notes) {
    const target = ids().get(note.ref);
    if (!target) continue;
    const narrative = readNarrative(target);
    let paras = narrative.paras;
    let heading = '';
    if (paras.length && paras[0].length <= 40 && !paras[0].includes('\n')) {
      heading = paras[0];
      paras = paras.slice(1);
    }
    const text = cleanNote(joinBlocks(paras.join('\n\n'), narrative.tables.map(tableText).join('\n\n')));
    if (text.length < NOTE_MIN) continue;
    const visit = note.encId ? doc.encounters.find((candidate) => candidate.sourceId === note.encId) : null;
    records.push({
      category,
      name: heading ? `${base} — ${titleish(heading)}` : base,
      date: note.date || visit?.date || '',
      provider: note.author || visit?.doctor || '',
      text,
    });
    used.add(note.ref);
    held.push(wordsKey(nodeText(target)));
  }
  if (!used.size) return;
  for (const item of section.items) {
    if (!used.has(item.id)) continue;
    item.used = true;
    toRecords(item.tables);
  }
  section.items = section.items.filter((item) => !item.used);
  section.paras = section.paras.filter((para) => !held.some((text) => text.includes(wordsKey(para))));
}

// The kind of a plan's row: what it says it is when it is a referral, else
// its type or the group it stands under ("Future Visits").
const REFERRAL = /\breferr(?:al|als|ed|ing)\b|\brefer to\b/i;
const PLAN_KEYS = new Set(['plan', 'assessmentPlan', 'assessment', 'instructions']);

function rowKind(section, base, kind, said) {
  if (PLAN_KEYS.has(section.key) && (REFERRAL.test(kind) || REFERRAL.test(said.slice(0, 160)))) return 'Referral';
  // "Assessment — Assessment" says it once.
  return wordsKey(kind) === wordsKey(base) ? '' : kind;
}

// "Office Visit - Jane Roe, MD - 02/21/2026 3:29 PM": kind, doctor, date.
// The date's place tells the parts even when it names no day (13/45/2026).
const CAPTION_DATE = new RegExp(`\\d{1,2}/\\d{1,2}/\\d{4}|${PRINTED_DATE_SRC}`, 'i');

function captionParts(caption) {
  const parts = caption.split(/\s+-\s+/);
  const at = parts.findIndex((part) => CAPTION_DATE.test(part));
  return { provider: at >= 1 ? parts[at - 1] : '', kind: at >= 2 ? parts[0] : '' };
}

function itemRecords(section, base, category, records) {
  const used = [];
  for (const item of section.items) {
    const text = itemText(item);
    if (text.length < ITEM_MIN) continue;
    const parts = captionParts(item.caption);
    const kind = rowKind(section, base, parts.kind, `${item.caption} ${text}`);
    records.push({
      category, name: kind ? `${base} — ${kind}` : base, date: dateIn(item.caption), provider: parts.provider, text,
    });
    item.used = true;
    toRecords(item.tables);
    used.push(item);
  }
  return used;
}

// Rows of one text cut into lines ("... while you take the" / "pain
// medicine."): a row continues the sentence the row before left open.
const SENTENCE_END = /[.!?:;)"\u201d]\s*$/;
const continuesSentence = (before, text) => !SENTENCE_END.test(before) && /^[a-z]/.test(text);
// A row that begins with its own label ("Care Goal: ...") is an item of its own.
const OWN_LABEL = /^\p{L}[\p{L}\d /&'-]{0,30}:\s/u;

function joinRows(texts) {
  return texts.reduce((joined, text) => {
    if (!joined) return text;
    return joined + (continuesSentence(joined, text) ? ' ' : '\n') + text;
  }, '');
}

// A table of notes: a text per row, with its date, type and author beside
// it. In a table of nothing but the text, each row is a printed line of one
// text unless it begins with a label of its own; beside other values, a row
// that goes on with the sentence the row before left open (beside the same
// values, or none of its own) continues that row's text.
// Once one of its texts is long enough to be a note, every row of the table
// is one, the short ones too; a table of short items stays in the summary.
function tableRecords(doc, table, section, base, category, records) {
  const { headers, rows, spans } = table;
  let textColumn = -1;
  let most = 0;
  headers.forEach((_, c) => {
    const size = rows.reduce((sum, row) => sum + row[c].length, 0);
    if (size > most) {
      most = size;
      textColumn = c;
    }
  });
  if (textColumn < 0) return;
  const type = column(headers, (h) => h.includes('type'));
  const provider = column(headers, (h) => h.includes('provider') || h.includes('author') || h.includes('clinician'));
  const encounter = column(headers, (h) => h.includes('encounter'));
  // Columns that only say when, what kind and by whom: a row of nothing else says nothing.
  const aside = new Set([table.dateColumn, type, provider, encounter, table.groups.length ? 0 : -1]);
  // A text alone in its table: its rows are its printed lines.
  const alone = headers.every((_, c) => c === textColumn || rows.every((row) => !row[c]));
  const notes = [];
  let last = null;
  rows.forEach((row, r) => {
    const body = row[textColumn];
    const header = headers.map((heading, c) => {
      if (c === textColumn || !row[c] || MEDIA_TYPE.test(row[c])) return '';
      return heading ? `${heading}: ${row[c]}` : row[c];
    }).filter(Boolean).join('\n');
    if (!body && !row.some((value, c) => value && !aside.has(c))) return;
    const own = row.some((value, c) => c !== textColumn && value && !spans[r][c]);
    const others = row.filter((_, c) => c !== textColumn).join('|');
    const goesOn = alone ? !OWN_LABEL.test(body)
      : (!own || others === last?.others) && continuesSentence(last?.bodies[last.bodies.length - 1], body);
    if (last && body && last.bodies.length && goesOn) {
      last.bodies.push(body);
      return;
    }
    last = {
      row, r, header, others, bodies: body ? [body] : [],
    };
    notes.push(last);
  });
  if (!notes.some(({ bodies }) => joinRows(bodies).length >= ITEM_MIN)) return;
  for (const { row, r, header, bodies } of notes) {
    const body = joinRows(bodies);
    const group = table.groups[table.rowGroup[r]];
    const typed = type >= 0 && type !== textColumn && !row[type].includes('/') ? row[type] : '';
    const kind = rowKind(section, base, typed || (group ? group.caption : ''), row.join(' '));
    const num = encounter >= 0 ? lastDigits(row[encounter]) : '';
    const visit = num ? doc.encounters.find((candidate) => candidate.num === num) : null;
    const written = provider >= 0 && provider !== textColumn ? row[provider].split('\n')[0] : '';
    records.push({
      category,
      name: kind ? `${base} — ${kind}` : base,
      date: rowDate(table, r) || codedTimeOf(table.rowIds[r], section.times) || visit?.date || writtenDate(row) || table.titleDate,
      provider: written || group?.doctor || visit?.doctor || '',
      text: joinBlocks(header, body ? readable(cleanNote(body)) : ''),
    });
  }
  table.toRec = true;
}

function noteSectionRecords(doc, ids, section, records) {
  const category = NOTE_CATEGORIES[section.key];
  const base = noteBaseName(section);
  notesByReference(doc, ids, section, base, category, records);
  const usedItems = itemRecords(section, base, category, records);
  for (const table of section.tables) if (!table.toRec) tableRecords(doc, table, section, base, category, records);
  if (!usedItems.length) {
    const text = cleanNote(section.paras.join('\n\n'));
    if (text.length >= ITEM_MIN) {
      records.push({ category, name: base, date: doc.docDate, provider: '', text });
      section.paras = [];
    }
  }
  section.tables = section.tables.filter((table) => !table.toRec);
  const captions = usedItems.map((item) => item.caption).filter(Boolean);
  if (captions.length) section.paras = section.paras.filter((para) => !captions.some((caption) => para.startsWith(caption)));
}
