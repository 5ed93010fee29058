// A narrative table's cells and headings: spans, headings written over one
// row or several, titles across the table, and the parts a table falls into
// where heading rows inside its body name other columns.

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
    const name = narrativeName(child);
    if (name === 'td' || name === 'th') cells.push(child);
  }
  return cells;
}

const widthOf = (cells) => cells.reduce((sum, cell) => sum + spanOf(cell, 'colspan'), 0);
const allHeadingCells = (cells) => cells.length > 0 && cells.every((cell) => narrativeName(cell) === 'th');
const headingText = (cell) => flat(nodeText(cell));

// One heading row: per cell its text, and an empty heading for each further
// column of its span.
function headingRow(cells) {
  const headings = [];
  for (const cell of cells) {
    headings.push(headingText(cell));
    for (let extra = spanOf(cell, 'colspan'); extra > 1; extra--) headings.push('');
  }
  return headings;
}

// Headings written over two or three rows ("Blood Pressure" over "Systolic"
// and "Diastolic"): each column is named by the cells above it, top first.
// A heading over several columns names a further column only where a row
// below names that column too.
function stackedHeadings(rows) {
  if (rows.length === 1) return headingRow(rows[0]);
  const grid = rows.map(() => []);
  rows.forEach((cells, h) => {
    let c = 0;
    for (const cell of cells) {
      while (grid[h][c]) c++;
      const colspan = spanOf(cell, 'colspan');
      const rowspan = Math.min(spanOf(cell, 'rowspan'), rows.length - h);
      const text = headingText(cell);
      for (let dc = 0; dc < colspan; dc++) {
        for (let dr = 0; dr < rowspan; dr++) grid[h + dr][c + dc] = { cell, text, first: dc === 0 };
      }
      c += colspan;
    }
  });
  const width = grid.reduce((widest, line) => Math.max(widest, line.length), 0);
  const headers = [];
  for (let c = 0; c < width; c++) {
    const parts = [];
    grid.forEach((line, h) => {
      const at = line[c];
      if (!at || !at.text || (h > 0 && grid[h - 1][c]?.cell === at.cell)) return;
      const namedBelow = grid.slice(h + 1).some((below) => below[c] && below[c].cell !== at.cell && below[c].text);
      if ((at.first || namedBelow) && parts[parts.length - 1] !== at.text) parts.push(at.text);
    });
    headers.push(parts.join(' '));
  }
  return headers;
}

// The table's rows in order, each with whether it stands in the heading.
function tableRows(table) {
  const rows = [];
  let bodies = false;
  for (let child = table.firstElementChild; child; child = child.nextElementSibling) {
    const name = narrativeName(child);
    if (name === 'thead') for (const row of narrativeKids(child, 'tr')) rows.push({ row, head: true });
    if (name === 'tbody') {
      bodies = true;
      // One at a time: spreading 200,000 rows into push overflows the stack.
      for (const row of narrativeKids(child, 'tr')) rows.push({ row, head: false });
    }
  }
  if (!bodies) for (const row of narrativeKids(table, 'tr')) rows.push({ row, head: false });
  return rows;
}

// The table cut where a heading row inside the body names other columns:
// each part has its heading rows and its data rows. A heading written again
// over the same columns is passed over; heading rows with nothing under
// them but more heading rows read as data.
function tableParts(table) {
  const parts = [];
  let part = null;
  const start = () => {
    part = { heads: [], rows: [] };
    parts.push(part);
  };
  start();
  const sameHeading = (cells) => {
    const last = part.heads[part.heads.length - 1];
    return last && headingRow(last).join('|').toLowerCase() === headingRow(cells).join('|').toLowerCase();
  };
  for (const { row, head } of tableRows(table)) {
    const cells = cellsOf(row);
    const headingLike = head || (allHeadingCells(cells) && cells.length > 1) || (allHeadingCells(cells) && !part.rows.length);
    if (headingLike && !part.rows.length) {
      part.heads.push(cells);
    } else if (headingLike && allHeadingCells(cells) && cells.length > 1) {
      if (sameHeading(cells)) continue;
      start();
      part.heads.push(cells);
    } else {
      part.rows.push({ row, cells });
    }
  }
  for (const each of parts) {
    if (each.rows.length || each.heads.length < 2 || each.heads.some((cells) => !allHeadingCells(cells))) continue;
    // A table written all in heading cells: its first row heads the rest.
    const [first, ...rest] = each.heads;
    each.heads = [first];
    each.rows = rest.map((cells) => ({ row: null, cells }));
  }
  return parts.filter((each) => each.heads.length || each.rows.length);
}

// A table whose first row is set all in bold heads its columns with it.
function boldHeading(part) {
  if (part.heads.length || part.rows.length < 2) return;
  const { cells } = part.rows[0];
  const filled = cells.filter((cell) => tidy(cell.textContent));
  if (filled.length < 2 || !filled.every(emphasised)) return;
  if (part.rows.slice(1).every(({ cells: later }) => later.every((cell) => !tidy(cell.textContent) || emphasised(cell)))) return;
  part.heads.push(part.rows.shift().cells);
}

// A heading row that is one cell across the table is its title, when other
// heading rows name the columns.
function titleRows(heads, width) {
  const isTitle = (cells) => cells.length === 1 && spanOf(cells[0], 'colspan') >= Math.max(2, width - 1);
  if (!heads.some((cells) => !isTitle(cells))) return { titles: [], heads };
  return { titles: heads.filter(isTitle), heads: heads.filter((cells) => !isTitle(cells)) };
}
