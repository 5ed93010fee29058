// A section's narrative block as tables, paragraphs and captioned items.

const NOT_A_QUESTION = /question|item/i;

function isLabelRun(element) {
  return narrativeName(element) === 'content' && !element.firstElementChild;
}

function emptySink() {
  return { tables: [], paras: [] };
}

// A table goes to the sink's tables; one without real headings is a list of
// paragraphs; one without rows says nothing.
function sinkTable(sink, table) {
  if (!table.rows.length) return;
  const headings = table.headers;
  if (!headings.length || (headings.length === 1 && headings[0] === '')) {
    for (const row of table.rows) if (!isEmptyText(row[0])) sink.paras.push(row[0]);
    return;
  }
  sink.tables.push(table);
}

function labelTable(table, label) {
  const headings = table.headers;
  if (headings.length >= 1 && headings.length <= 3 && !headings.some((heading) => NOT_A_QUESTION.test(heading))) {
    table.headers = ['Question', ...headings];
    table.rows = table.rows.map((row) => [label, ...row]);
    table.spans = table.spans.map((row) => [false, ...row]);
    if (table.dateColumn >= 0) table.dateColumn += 1;
  } else {
    table.caption = [table.caption, label].filter(Boolean).join(' — ');
  }
}

// "Hand-off Communication:" and its value make one text.
const labelled = (label, text) => (/:\s*$/.test(label) ? `${label} ${text}` : `${label}: ${text}`);

// A short line written just before a table, without a full stop, names what
// the table is of ("Father (deceased)"); longer text is a paragraph of its own.
// A line that says something of the patient ("Patient has ...") is a sentence.
const TITLE_MOST = 60;
const TITLE_WORDS = 6;
const SENTENCE_WORD = /\b(?:is|are|was|were|has|have|had|been|being|will|does|did)\b/i;
const isTableTitle = (line) => Boolean(line) && line.length <= TITLE_MOST && line.split(/\s+/).length <= TITLE_WORDS
  && !/[.!?,;]$/.test(line) && !SENTENCE_WORD.test(line) && !isEmptyText(line);
const titleKey = (text) => String(text ?? '').toLowerCase().replace(/[^a-z0-9]+/g, '');

// ctx: the items met so far and the section's title (a line that repeats it
// names nothing more).
function walkNarrative(element, sink, caption, ctx, depth = 0) {
  if (depth > MAX_NESTING) throw new TooDeep();
  let label = '';
  let labelStrong = false;
  let buffer = '';
  // Whether the buffer holds an element that entries point at: an item's
  // name, never a table's title.
  let pointedAt = false;
  const flush = () => {
    // A line that repeats the section's title says nothing more.
    const text = cleanLines(buffer).split('\n').filter((line) => titleKey(line) !== titleKey(ctx.title)).join('\n');
    // A label with nothing after it is still what the narrative says.
    if (!isEmptyText(text)) sink.paras.push(label ? labelled(label, text) : text);
    else if (label) sink.paras.push(label);
    buffer = '';
    label = '';
    pointedAt = false;
  };
  for (let child = element.firstChild; child; child = child.nextSibling) {
    const type = child.nodeType;
    if (type === TEXT_NODE || type === CDATA_SECTION_NODE) {
      buffer += child.data;
      continue;
    }
    if (type !== ELEMENT_NODE) continue;
    const name = narrativeName(child);
    if (name === 'br') {
      buffer += '\n';
    } else if (name === 'footnote' || name === 'caption') {
      // footnotes belong to their cells; captions are read with their table or item
    } else if (name === 'table') {
      const named = tableTitle(buffer, label || pointedAt, ctx.title);
      buffer = named.rest;
      if (cleanLines(buffer)) flush();
      const own = flat(nodeText(narrativeKid(child, 'caption')));
      for (const table of readTables(child, [caption, named.title, own].filter(Boolean).join(' — '))) {
        if (label) labelTable(table, label);
        sinkTable(sink, table);
      }
      buffer = '';
      label = '';
      pointedAt = false;
    } else if (name === 'list') {
      flush();
      for (const item of narrativeKids(child, 'item')) readItem(item, sink, caption, ctx, depth + 1);
    } else if (isLabelRun(child) && !buffer.trim()) {
      const text = flat(child.textContent);
      const strong = isStrongRun(child);
      if (text && label && (/:\s*$/.test(label) || (labelStrong && !strong))) {
        // The value written after its label.
        buffer += text;
      } else if (text) {
        flush();
        label = text;
        labelStrong = strong;
      }
    } else if (holdsNarrative(child, 'table')) {
      flush();
      walkNarrative(child, sink, caption, ctx, depth + 1);
    } else {
      buffer += `\n${nodeText(child)}\n`;
      if (idsWithin(child).length) pointedAt = true;
    }
  }
  flush();
}

// What the text before a table holds: its last line when that names the
// table (none when it repeats the section's title), and the rest. After a
// label, or a line entries point at, there is no title.
function tableTitle(buffer, noTitle, sectionTitle) {
  if (noTitle) return { title: '', rest: buffer };
  const lines = cleanLines(buffer).split('\n');
  const last = lines[lines.length - 1];
  if (!isTableTitle(last)) return { title: '', rest: buffer };
  const title = last.replace(/\s*:\s*$/, '');
  return { title: titleKey(title) === titleKey(sectionTitle) ? '' : title, rest: lines.slice(0, -1).join('\n') };
}

// An item's text on one line, and each item of a list inside it on a line of its own.
function itemLines(element, depth) {
  if (depth > MAX_NESTING) throw new TooDeep();
  const lines = [];
  let parts = [];
  const close = () => {
    const text = cleanLines(parts.join('')).replace(/\s*\n\s*/g, ' ').trim();
    if (text) lines.push(text);
    parts = [];
  };
  for (let child = element.firstChild; child; child = child.nextSibling) {
    if (child.nodeType === ELEMENT_NODE && narrativeName(child) === 'list') {
      close();
      for (const item of narrativeKids(child, 'item')) lines.push(...itemLines(item, depth + 1));
    } else {
      collectNode(child, parts, depth);
    }
  }
  close();
  return lines.filter((line) => !isEmptyText(line));
}

function readItem(element, sink, caption, ctx, depth) {
  const own = flat(nodeText(narrativeKid(element, 'caption')));
  if (!own && !holdsNarrative(element, 'table')) {
    const text = itemLines(element, depth).join('\n');
    if (!isEmptyText(text)) sink.paras.push(text);
    return;
  }
  // Reserved before walking, so nested items follow it in document order.
  const item = { caption: own, id: attr(element, 'ID'), tables: [], paras: [], used: false };
  ctx.items.push(item);
  const inner = emptySink();
  walkNarrative(element, inner, own || caption, ctx, depth + 1);
  item.tables = inner.tables;
  item.paras = inner.paras;
  for (const table of inner.tables) {
    if (!table.item) {
      table.item = true;
      table.itemId = item.id;
    }
    sink.tables.push(table);
  }
  if (!inner.tables.length && (own || inner.paras.length)) {
    sink.paras.push([own, ...inner.paras].filter(Boolean).join('\n'));
  }
}

// Some systems write the narrative's markup as text (in CDATA, or escaped):
// it is read as the markup it is. The parser runs no script and loads nothing.
const MARKUP_TEXT = /<\s*\/?\s*(?:table|tr|td|th|br|p|div|li|ul|ol|span|b|paragraph|list|item|content)\b[^>]*>/i;

function narrativeRoot(element) {
  if (!element || element.firstElementChild || !MARKUP_TEXT.test(element.textContent)) return element;
  const html = new DOMParser().parseFromString(element.textContent, 'text/html');
  return html.body || element;
}

function readNarrative(element, title = '') {
  const narrative = { tables: [], paras: [], items: [] };
  const root = narrativeRoot(element);
  if (root) walkNarrative(root, narrative, '', { items: narrative.items, title });
  return narrative;
}
