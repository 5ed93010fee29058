// A table's rows below its headings: a row is the line that holds its amounts
// or date (its anchor), with the lines of its cells that wrapped above or
// below it; each row becomes one line of cells, "  |  " between them, so that
// every value stays under its heading, an empty cell included.

// Lines of one wrapped cell lie at most this far apart, top to top (of the row's height).
const CELL_LINE_PITCH = 1.35;
const CELL_JOIN = '  |  ';

const isRowAnchor = (line) => line.amountWords.length > 0 || line.words.some((word) => looksLikeDate(word.text));

// The words of a row that never wrap in their cells: dates, amounts, codes, dashes.
const valueWords = (line) => line.words.filter((word) => isValueWord(word.text));
const overValues = (word, values) => values.some((value) => overlapOf(word, value) > 0);

// The lines of the table from its first row down, up to a label with its
// value, a sentence, a bigger title, a wide gap (wider before a row than
// before a wrapped cell), the line after its total, or a line without a date
// or an amount that stands over a row's values: a wrapped cell never does
// (labels printed over values below the table do).
function tableBody(lines, first) {
  const row = lines[first];
  const body = [row];
  const values = valueWords(row);
  let bottom = bottomOf(row);
  for (let i = first + 1; i < lines.length && !TOTAL_LINE.test(body[body.length - 1].text); i += 1) {
    const line = lines[i];
    if (line.changed || line.dropped || COLON_VALUE.test(line.text) || isSentence(line)) break;
    if (line.smallestHeight > 1.45 * row.height) break;
    const anchor = isRowAnchor(line);
    if (line.top - bottom > (anchor ? 2.2 : 1.6) * Math.max(line.height, row.height)) break;
    if (!anchor && line.words.some((word) => overValues(word, values))) break;
    body.push(line);
    if (anchor) values.push(...valueWords(line));
    bottom = Math.max(bottom, bottomOf(line));
  }
  return body;
}

// The lines straight above the first row that are its own cells wrapped
// upwards (a row centred on its tallest cell): each lies a line's pitch above
// the next, over columns of text only and over none of the rows' values.
function upperCellLines(headings, row, body, columns) {
  const values = body.filter(isRowAnchor).flatMap(valueWords);
  const overText = (word) => {
    const column = columns[bestColumn(word, columns)];
    return overlapOf(word, column) > 0 && column.body.some((bodyWord) => !isValueWord(bodyWord.text));
  };
  const upper = [];
  let below = row;
  for (let k = headings.length - 1; k >= 0; k -= 1) {
    const line = headings[k];
    if (below.top - line.top > CELL_LINE_PITCH * row.height) break;
    if (line.words.some((word) => overValues(word, values) || !overText(word))) break;
    upper.unshift(line);
    below = line;
  }
  return upper;
}

// The anchor each line of a cell belongs to. A cell's lines lie a pitch
// apart; the cell goes with the anchor inside its span, and one that spans
// several anchors (rows set close together) gives each line to the last
// anchor at or above it.
function cellAnchors(cell, anchors, height) {
  const top = cell[0].top - height / 2;
  const bottom = Math.max(...cell.map(bottomOf));
  const inside = anchors.filter((anchor) => anchor.top >= top && anchor.top <= bottom);
  if (inside.length > 1) {
    return cell.map((line) => inside.filter((anchor) => anchor.top <= line.top + height / 2).pop() || inside[0]);
  }
  if (inside.length === 1) return cell.map(() => inside[0]);
  const distance = (anchor) => Math.min(Math.abs(anchor.top - top), Math.abs(anchor.top - bottom));
  const nearest = anchors.reduce((best, anchor) => (distance(anchor) < distance(best) ? anchor : best));
  return cell.map(() => nearest);
}

// Each anchor's cells: for every column, its words from the anchor's line
// and from the wrapped lines that belong to it.
function rowCells(lines, anchors, columns, height) {
  const cells = new Map(anchors.map((anchor) => [anchor, columns.map(() => [])]));
  const placed = lines.map((line) => {
    const byColumn = columns.map(() => []);
    for (const word of line.words) byColumn[bestColumn(word, columns)].push(word);
    return byColumn;
  });
  columns.forEach((column, c) => {
    const inColumn = lines.map((line, i) => ({ line, words: placed[i][c] })).filter((entry) => entry.words.length);
    let cell = [];
    const flush = () => {
      if (!cell.length) return;
      const owners = cellAnchors(cell.map((entry) => entry.line), anchors, height);
      cell.forEach((entry, i) => cells.get(owners[i])[c].push(...entry.words));
      cell = [];
    };
    for (const entry of inColumn) {
      const last = cell[cell.length - 1];
      if (last && entry.line.top - last.line.top > CELL_LINE_PITCH * height) flush();
      cell.push(entry);
    }
    flush();
  });
  return cells;
}

// A cell's words top to bottom; a word broken at a hyphen at the end of a
// line is joined up again.
function cellText(words) {
  let text = '';
  words.forEach((word, i) => {
    const before = words[i - 1];
    const broken = before && before.lineKey !== word.lineKey && before.text.length > 1 && before.text.endsWith('-');
    text += (i && !broken ? ' ' : '') + word.text;
  });
  return text;
}
