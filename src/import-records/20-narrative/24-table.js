// A narrative table as headings and rows of texts: headings of one row or
// several, spans carried out, group rows inside the table kept apart with
// what they say of the rows under them (their day, panel, lab and doctor),
// ditto marks repeated, empty rows and bookkeeping columns dropped.

// A ditto mark repeats the value of the row above.
const DITTO = /^(?:["\u201c\u201d\u3003]|''|ditto)$/i;

// Every part of the table as a table of its own.
function readTables(table, caption) {
  const parts = tableParts(table);
  // Row by row: spreading 200,000 rows into Math.max overflows the stack.
  let width = 0;
  for (const part of parts) {
    for (const cells of part.heads) width = Math.max(width, widthOf(cells));
    for (const { cells } of part.rows) width = Math.max(width, widthOf(cells));
  }
  return parts.map((part) => {
    boldHeading(part);
    return partTable(part, caption, width);
  });
}

function partTable(part, caption, tableWidth) {
  const { titles, heads } = titleRows(part.heads, tableWidth);
  let headers = heads.length ? stackedHeadings(heads) : [];
  const titleTexts = titles.map((cells) => flat(nodeText(cells[0])));
  const title = groupFields(titleTexts.join(' '));
  // Without headings, a row across the table is no heading over others.
  const groupWidth = headers.length;

  const tracker = groupTracker(title);
  let values = [];
  let spans = [];
  let rowGroup = [];
  let rowIds = [];
  const carry = [];
  let last = null;
  const takeCarry = (column, line, spanned) => {
    line[column] = carry[column].text;
    spanned[column] = true;
    carry[column].count -= 1;
  };
  const pending = (column) => carry[column] && carry[column].count > 0;
  for (const { row, cells } of part.rows) {
    const ids = row ? idsWithin(row) : [];
    const heading = groupHeading(cells, groupWidth, carry, ids);
    if (heading) {
      tracker.heading(heading);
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
    for (let end = carry.length - 1; column <= end; column++) {
      if (pending(column)) {
        takeCarry(column, line, spanned);
      } else if (line[column] === undefined) {
        line[column] = '';
        spanned[column] = false;
      }
    }
    if (last) {
      line.forEach((value, c) => {
        if (DITTO.test(value) && last[c] !== undefined) {
          line[c] = last[c];
          spanned[c] = true;
        }
      });
    }
    const lone = Math.max(headers.length, line.length) > 1 ? loneHeading(cells, line, spanned, ids) : null;
    if (lone) {
      tracker.heading(lone);
      continue;
    }
    values.push(line);
    spans.push(spanned);
    rowGroup.push(tracker.row());
    rowIds.push(ids);
    last = line;
  }
  tracker.close();
  const { groups, kinds } = tracker;

  // Headings with nothing under them were the table's content, and stay
  // though each fills only the first column.
  const headingsOnly = !values.length && groups.length > 0;
  if (headingsOnly) {
    values = groups.map((found) => [tidy(`${found.caption} ${found.note}`)]);
    spans = values.map(() => [false]);
    rowGroup = values.map(() => -1);
    rowIds = groups.map((found) => found.ids);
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
  rowIds = rowIds.filter((_, r) => keep[r]);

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
    caption: [tidy(caption), ...titleTexts].filter(Boolean).join(' — '),
    headers,
    rows: values,
    spans,
    groups,
    rowGroup,
    rowIds,
    dateColumn: dateColumnOf(headers, values, groups.length && values.length ? 1 : 0),
    // The day a title over the whole table gives: the last to date a row by.
    titleDate: title.date || titleTexts.map(dateIn).find(Boolean) || '',
    item: false,
    itemId: '',
  };
}
