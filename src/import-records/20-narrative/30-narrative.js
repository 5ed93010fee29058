// A section's narrative block as tables, paragraphs and captioned items.

const NOT_A_QUESTION = /question|item/i;

function isLabelRun(element) {
  return element.localName === 'content' && !element.firstElementChild;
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
  } else {
    table.caption = [table.caption, label].filter(Boolean).join(' — ');
  }
}

function walkNarrative(element, sink, caption, items, depth = 0) {
  if (depth > MAX_NESTING) throw new TooDeep();
  let label = '';
  let buffer = '';
  const flush = () => {
    const text = cleanLines(buffer);
    // A label with nothing after it is still what the narrative says.
    if (!isEmptyText(text)) sink.paras.push(label ? `${label}: ${text}` : text);
    else if (label) sink.paras.push(label);
    buffer = '';
    label = '';
  };
  for (let child = element.firstChild; child; child = child.nextSibling) {
    const type = child.nodeType;
    if (type === TEXT_NODE || type === CDATA_SECTION_NODE) {
      buffer += child.data;
      continue;
    }
    if (type !== ELEMENT_NODE) continue;
    const name = child.localName;
    if (name === 'br') {
      buffer += '\n';
    } else if (name === 'footnote' || name === 'caption') {
      // footnotes belong to their cells; captions are read with their table or item
    } else if (name === 'table') {
      const own = tidy(nodeText(kid(child, 'caption')));
      const table = readTable(child, [caption, own].filter(Boolean).join(' — '));
      if (label) labelTable(table, label);
      buffer = '';
      label = '';
      sinkTable(sink, table);
    } else if (name === 'list') {
      flush();
      for (const item of kids(child, 'item')) readItem(item, sink, caption, items, depth + 1);
    } else if (isLabelRun(child) && !buffer.trim()) {
      const text = flat(child.textContent);
      if (text) {
        flush();
        label = text;
      }
    } else if (holds(child, 'table')) {
      flush();
      walkNarrative(child, sink, caption, items, depth + 1);
    } else {
      buffer += `\n${nodeText(child)}\n`;
    }
  }
  flush();
}

function readItem(element, sink, caption, items, depth) {
  const own = tidy(nodeText(kid(element, 'caption')));
  if (!own && !holds(element, 'table')) {
    const text = nodeText(element).replace(/\s*\n\s*/g, ' ').trim();
    if (!isEmptyText(text)) sink.paras.push(text);
    return;
  }
  // Reserved before walking, so nested items follow it in document order.
  const item = { caption: own, id: attr(element, 'ID'), tables: [], paras: [], used: false };
  items.push(item);
  const inner = emptySink();
  walkNarrative(element, inner, own || caption, items, depth + 1);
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

function readNarrative(element) {
  const narrative = { tables: [], paras: [], items: [] };
  if (element) walkNarrative(element, narrative, '', narrative.items);
  return narrative;
}
