// One narrative table as headings and rows of texts: spans carried out,
// group headings kept apart, empty rows and bookkeeping columns dropped.

// A span of 1,000 is a typing slip, not a thousand columns.
const MAX_SPAN = 50;

function spanOf(cell, name) {
  const match = /^\s*(\d+)\s*$/.exec(attr(cell, name));
  if (!match) return 1;
  return Math.min(Math.max(Number(match[1]), 1), MAX_SPAN);
}

function cellsOf(row) {
  const cells = [];
  for (let child = row.firstElementChild; child; child = child.nextElementSibling) {
    if (child.localName === 'td' || child.localName === 'th') cells.push(child);
  }
  return cells;
}

const NOT_A_GROUP = /^(?:note|notes|comment|reviewed|performed|\*)/i;

function headingRow(row) {
  const headings = [];
  for (const cell of cellsOf(row)) {
    headings.push(tidy(nodeText(cell)));
    for (let extra = spanOf(cell, 'colspan'); extra > 1; extra--) headings.push('');
  }
  return headings;
}

// A lone cell across the table, such as a lab panel's name with its order
// date in a footnote; null when the row is data.
function groupHeading(cells, width, carry) {
  if (cells.length !== 1 || width <= 1) return null;
  if (spanOf(cells[0], 'colspan') < width - 1) return null;
  if (carry.some((pending) => pending && pending.count > 0)) return null;
  const caption = mainText(cells[0]);
  if (!caption || caption.length > 70 || isEmptyText(caption) || NOT_A_GROUP.test(caption)) return null;
  const full = flat(nodeText(cells[0]));
  const at = full.indexOf(caption);
  return { caption, date: dateIn(full), note: at >= 0 ? tidy(full.slice(at + caption.length)) : '' };
}

// Headings of a list written as rows of their own: "Current medications",
// "Past medications", "Active problems".
const LIST_HEADING = /^(?:current|active|past|previous|prior|inactive|historical|discontinued|resolved|completed|outpatient|inpatient)(?:\s+[\p{L}-]+){0,3}\s+(?:medications|meds|prescriptions|problems|diagnoses|allergies|immunizations|vaccinations|procedures|conditions|orders|concerns)$/iu;
const EMPHASIS = /bold|underline/i;

// A cell whose whole text is set in bold (or is a heading cell).
function emphasised(cell) {
  if (cell.localName === 'th') return true;
  const strong = all(cell, 'content').filter((run) => EMPHASIS.test(attr(run, 'styleCode'))).map((run) => run.textContent).join('');
  return strong.replace(/\s+/g, '') === cell.textContent.replace(/\s+/g, '');
}

// A lone first-column value that says nothing: a label waiting for a value
// ("Lab:"), a remark ("Reviewed with patient") or the filler some systems
// write in place of a list ("No Procedures Indicated", "Family History
// excluded/not available").
const LONE_FILLER = /:\s*$|^(?:no|none|not)\b|\b(?:excluded|not available|not indicated|unavailable)\.?$|^(?:the )?(?:patient|pt\.?)\b.{0,30}\bno\b/i;
const isLoneFiller = (value) => LONE_FILLER.test(value) || NOT_A_GROUP.test(value);


// A row with a value in its first column only is a heading over the rows
// under it when it reads as one (a day, "Current medications", a lab panel's
// name in bold); null when it is an item of the list.
function loneHeading(cells, line, spanned) {
  const text = line[0];
  if (!text || spanned[0] || line.some((value, c) => c > 0 && value !== '') || isLoneFiller(text)) return null;
  const day = dateOf(text);
  if (day) return { group: { caption: text, date: day, note: '' }, kind: 'Date' };
  if (LIST_HEADING.test(text)) return { group: { caption: text, date: '', note: '' }, kind: 'Group' };
  if (cells.length !== 1 || !emphasised(cells[0])) return null;
  // "Urinalysis ...\n2015-06-22": the panel's name, then its day.
  const lines = text.split('\n');
  const last = lines.length > 1 ? dateOf(lines[lines.length - 1]) : '';
  const caption = last ? flat(lines.slice(0, -1).join(' ')) : flat(text);
  return { group: { caption, date: last || dateIn(text), note: '' }, kind: 'Test' };
}

function readTable(table, caption) {
  let rows = [];
  const bodies = kids(table, 'tbody');
  if (bodies.length) {
    // One at a time: spreading 200,000 rows into push overflows the stack.
    for (const body of bodies) for (const row of kids(body, 'tr')) rows.push(row);
  } else {
    rows = kids(table, 'tr');
  }
  let headers = [];
  const head = kid(table, 'thead');
  if (head) {
    const first = kid(head, 'tr');
    if (first) headers = headingRow(first);
  } else if (rows.length) {
    const cells = cellsOf(rows[0]);
    if (cells.some((cell) => cell.localName === 'th') && !cells.some((cell) => cell.localName === 'td')) {
      headers = headingRow(rows.shift());
    }
  }

  const groups = [];
  // What each group's heading was, which names the column that carries it.
  const kinds = [];
  let values = [];
  let spans = [];
  let rowGroup = [];
  const carry = [];
  let group = -1;
  const takeCarry = (column, line, spanned) => {
    line[column] = carry[column].text;
    spanned[column] = true;
    carry[column].count -= 1;
  };
  const pending = (column) => carry[column] && carry[column].count > 0;
  for (const row of rows) {
    const cells = cellsOf(row);
    const heading = groupHeading(cells, headers.length, carry);
    if (heading) {
      groups.push(heading);
      kinds.push('Test');
      group = groups.length - 1;
      continue;
    }
    const line = [];
    const spanned = [];
    let column = 0;
    for (const cell of cells) {
      while (pending(column)) takeCarry(column++, line, spanned);
      const text = cellText(cell);
      const colspan = spanOf(cell, 'colspan');
      const rowspan = spanOf(cell, 'rowspan');
      for (let offset = 0; offset < colspan; offset++, column++) {
        line[column] = offset === 0 ? text : '';
        spanned[column] = false;
        carry[column] = rowspan > 1 ? { text: offset === 0 ? text : '', count: rowspan - 1 } : null;
      }
    }
    for (let last = carry.length - 1; column <= last; column++) {
      if (pending(column)) {
        takeCarry(column, line, spanned);
      } else if (line[column] === undefined) {
        line[column] = '';
        spanned[column] = false;
      }
    }
    const lone = Math.max(headers.length, line.length) > 1 ? loneHeading(cells, line, spanned) : null;
    if (lone) {
      groups.push(lone.group);
      kinds.push(lone.kind);
      group = groups.length - 1;
      continue;
    }
    values.push(line);
    spans.push(spanned);
    rowGroup.push(group);
  }

  // Headings with nothing under them were the table's content, and stay
  // though each fills only the first column.
  const headingsOnly = !values.length && groups.length > 0;
  if (headingsOnly) {
    values = groups.map((found) => [tidy(`${found.caption} ${found.note}`)]);
    spans = values.map(() => [false]);
    rowGroup = values.map(() => -1);
    groups.length = 0;
  }

  const width = values.reduce((widest, line) => Math.max(widest, line.length), headers.length);
  const pad = (list, filler) => {
    for (let i = 0; i < width; i++) if (list[i] === undefined) list[i] = filler;
    return list;
  };
  headers = pad(headers, '');
  values.forEach((line) => pad(line, ''));
  spans.forEach((line) => pad(line, false));

  // A code column holding a code system's name ("CPT") holds no code there.
  headers.forEach((heading, c) => {
    if (!/\bcode\b/i.test(heading)) return;
    for (const line of values) if (isCodeSystemName(line[c])) line[c] = '';
  });

  // Rows that say nothing: only carried values, or only a label or a remark in
  // the first column. A first-column value alone is otherwise an item.
  const keep = values.map((line, r) => {
    if (!line.some((value, c) => value !== '' && !spans[r][c])) return false;
    const filled = line.filter((value) => value !== '');
    return headingsOnly || !(width > 1 && filled.length === 1 && line[0] !== '' && isLoneFiller(line[0]));
  });
  values = values.filter((_, r) => keep[r]);
  spans = spans.filter((_, r) => keep[r]);
  rowGroup = rowGroup.filter((_, r) => keep[r]);

  const columns = headers.map((_, c) => c)
    .filter((c) => !NOISE_COL.test(headers[c]) && values.some((line) => line[c] !== ''));
  headers = columns.map((c) => headers[c]);
  values = values.map((line) => columns.map((c) => line[c]));
  spans = spans.map((line) => columns.map((c) => line[c]));

  if (groups.length && values.length) {
    // A lab panel's column is "Test"; days and list headings name their own.
    headers.unshift(kinds.every((kind) => kind === kinds[0]) ? kinds[0] : 'Test');
    values.forEach((line, r) => line.unshift(rowGroup[r] >= 0 ? groups[rowGroup[r]].caption : ''));
    spans.forEach((line) => line.unshift(false));
  }
  return {
    caption: tidy(caption), headers, rows: values, spans, groups, rowGroup, item: false, itemId: '',
  };
}
