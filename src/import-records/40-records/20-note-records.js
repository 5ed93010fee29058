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

// Note Activity entries point at their text in the narrative.
function notesByReference(doc, ids, section, base, category, records) {
  const used = new Set();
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
  }
  if (!used.size) return;
  for (const item of section.items) {
    if (!used.has(item.id)) continue;
    item.used = true;
    toRecords(item.tables);
  }
  section.items = section.items.filter((item) => !item.used);
  section.paras = [];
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
    const { provider, kind } = captionParts(item.caption);
    records.push({ category, name: kind ? `${base} — ${kind}` : base, date: dateIn(item.caption), provider, text });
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

function joinRows(texts) {
  return texts.reduce((joined, text) => {
    if (!joined) return text;
    return joined + (continuesSentence(joined, text) ? ' ' : '\n') + text;
  }, '');
}

// A table of notes: one long text per row, with its date, type and author
// beside it. A row that says nothing of its own beside its text, or that
// goes on with the sentence of the row before beside the same values,
// continues that row's text: instructions written one printed line to a
// row stay one text.
function tableRecords(doc, table, base, category, records) {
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
  const date = column(headers, (h) => h.includes('date'));
  const type = column(headers, (h) => h.includes('type'));
  const provider = column(headers, (h) => h.includes('provider') || h.includes('author') || h.includes('clinician'));
  const encounter = column(headers, (h) => h.includes('encounter'));
  const notes = [];
  let last = null;
  rows.forEach((row, r) => {
    const body = row[textColumn];
    if (!body) return;
    const header = headers.map((heading, c) => (c !== textColumn && heading && row[c] && !MEDIA_TYPE.test(row[c]) ? `${heading}: ${row[c]}` : ''))
      .filter(Boolean).join('\n');
    const own = row.some((value, c) => c !== textColumn && value && !spans[r][c]);
    const others = row.filter((_, c) => c !== textColumn).join('|');
    if (last && (!own || (others === last.others && continuesSentence(last.bodies[last.bodies.length - 1], body)))) {
      last.bodies.push(body);
      return;
    }
    last = { row, header, others, bodies: [body] };
    notes.push(last);
  });
  for (const { row, header, bodies } of notes) {
    const body = joinRows(bodies);
    if (body.length < ITEM_MIN) continue;
    const kind = type >= 0 && type !== textColumn && !row[type].includes('/') ? row[type] : '';
    const num = encounter >= 0 ? lastDigits(row[encounter]) : '';
    const visit = num ? doc.encounters.find((candidate) => candidate.num === num) : null;
    const rowDate = date >= 0 && ISO_DATE.test(row[date]) ? row[date] : '';
    const written = provider >= 0 && provider !== textColumn ? row[provider].split('\n')[0] : '';
    records.push({
      category,
      name: kind ? `${base} — ${kind}` : base,
      date: visit?.date || rowDate,
      provider: written || visit?.doctor || '',
      text: joinBlocks(header, readable(cleanNote(body))),
    });
    table.toRec = true;
  }
}

function noteSectionRecords(doc, ids, section, records) {
  const category = NOTE_CATEGORIES[section.key];
  const base = noteBaseName(section);
  notesByReference(doc, ids, section, base, category, records);
  const usedItems = itemRecords(section, base, category, records);
  for (const table of section.tables) if (!table.toRec) tableRecords(doc, table, base, category, records);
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
