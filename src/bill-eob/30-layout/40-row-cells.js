// A table's rows: a row is the line that holds its amounts or its date (its
// anchor), with the lines of its cells that wrapped above or below it; each
// row's cells stand under the table's columns, an empty cell included.

// Lines of one wrapped cell lie at most this far apart, top to top (of the row's height).
const CELL_LINE_PITCH = 1.35;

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
  // A note in smaller type between rows ("Claim 25036A00412" under a patient's name) is the row's above it.
  const above = anchors.filter((anchor) => anchor.top < top).pop();
  if (above && cell.every((line) => line.height < NOTE_TYPE * height)) return cell.map(() => above);
  const distance = (anchor) => Math.min(Math.abs(anchor.top - top), Math.abs(anchor.top - bottom));
  const nearest = anchors.reduce((best, anchor) => (distance(anchor) < distance(best) ? anchor : best));
  return cell.map(() => nearest);
}

// Each anchor's words by column: for every column, its words from the
// anchor's line and from the wrapped lines that belong to it.
function rowWordsByColumn(lines, anchors, columns, height) {
  const cells = new Map(anchors.map((anchor) => [anchor, columns.map(() => [])]));
  const placed = lines.map((line) => {
    const byColumn = columns.map(() => []);
    const at = lineColumns(line.words, columns);
    for (const word of line.words) byColumn[at.get(word)].push(word);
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
      if (last && (entry.line.top - last.line.top > CELL_LINE_PITCH * height)) flush();
      cell.push(entry);
    }
    flush();
  });
  return cells;
}

// A cell's words top to bottom; a word broken at a hyphen at the end of a
// line is joined up again, in capitals too ("MED-" over "SURG", "Tri-" over "County").
function cellText(words) {
  let text = '';
  words.forEach((word, i) => {
    const before = words[i - 1];
    const broken = before && before.line !== word.line && /[\p{L}\d]-$/u.test(before.text) && /^[\p{L}\d]/u.test(word.text);
    text += (i && !broken ? ' ' : '') + word.text;
  });
  return text;
}
