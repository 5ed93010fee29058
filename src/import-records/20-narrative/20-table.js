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

function readTable(table, caption) {
  let rows = [];
  const bodies = kids(table, 'tbody');
  if (bodies.length) {
    for (const body of bodies) rows.push(...kids(body, 'tr'));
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

  // Rows that say nothing: only carried values, or only a label in the first column.
  const keep = values.map((line, r) => {
    if (!line.some((value, c) => value !== '' && !spans[r][c])) return false;
    const filled = line.filter((value) => value !== '');
    return headingsOnly || !(width > 1 && filled.length === 1 && line[0] !== '');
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
    headers.unshift('Test');
    values.forEach((line, r) => line.unshift(rowGroup[r] >= 0 ? groups[rowGroup[r]].caption : ''));
    spans.forEach((line) => line.unshift(false));
  }
  return {
    caption: tidy(caption), headers, rows: values, spans, groups, rowGroup, item: false, itemId: '',
  };
}
