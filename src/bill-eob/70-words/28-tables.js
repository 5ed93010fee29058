// Tables read row by row: headings wrapped over several lines (Date of /
// Service, Insurance / Paid) are one column each, a cell wrapped over lines
// (Office visit, / established / patient) stays in its column and its row,
// and every row is written as its cells under the one heading line.

function writeTable(headingLines, upper, body, columns, height) {
  const anchors = body.filter(isRowAnchor);
  const levelled = headingLines.flatMap((line, level) => line.words.map((word) => ({ ...word, level })));
  const headed = headedColumns(columns, levelled);
  headingLines[0].text = headed.map((column) => joinHeadingWords(column.heading)).join(CELL_JOIN);
  headingLines[0].changed = true;
  for (const line of [...headingLines.slice(1), ...upper]) line.dropped = true;
  const cells = rowCells([...upper, ...body], anchors, headed, height);
  for (const line of body) {
    if (!cells.has(line)) {
      line.dropped = true;
      continue;
    }
    line.text = cells.get(line).map(cellText).join(CELL_JOIN);
    line.changed = true;
  }
}

function repairTable(lines, r) {
  const row = lines[r];
  const { headings, codeLine } = headingLinesAbove(lines, r);
  if (codeLine) {
    repairCodeLine(lines, r, headings, codeLine);
    return;
  }
  if (!headings.length) return;
  const body = tableBody(lines, r);
  const columns = bodyColumns(body, row.height);
  const upper = upperCellLines(headings, row, body, columns);
  const headingLines = headings.slice(0, headings.length - upper.length);
  const wrapped = upper.length > 0 || body.some((line) => !isRowAnchor(line));
  // One heading line over rows that never wrap is left as it is printed (a
  // form's labels over their values read so).
  if (!headingLines.length || (headingLines.length < 2 && !wrapped)) return;
  writeTable(headingLines, upper, body, columns, row.height);
}

// Every first row of amounts, with the lines above it that may head its columns.
function repairTables(lines) {
  for (let r = 1; r < lines.length; r += 1) {
    const row = lines[r];
    if (row.changed || row.dropped || row.amountWords.length < 2 || lines[r - 1].amountWords.length >= 2) continue;
    repairTable(lines, r);
  }
}
