// A table's columns from where its words stand: the words of its rows cover
// a stretch of the page for each column, and the gaps that no word crosses
// part the columns. Each heading word goes with the column under it.

// Words nearer than this share a stretch (of the row's height).
const COLUMN_GAP = 0.15;
// Words of one heading cell on one line lie closer than this (of their height).
const SAME_CELL_GAP = 0.8;
const DASH_WORD = /^[-\u2013\u2014]+$/;
const CODE_WORD = new RegExp(`^(?:${CODE_SRC})$`);

// A date, an amount, a code or a dash: a value that never wraps in its cell.
const isValueWord = (text) => isAmountWord(text) || looksLikeDate(text) || DASH_WORD.test(text) || CODE_WORD.test(text);

// The stretches the words cover, left to right: {left, right, body, heading}.
function coveredStretches(words, height) {
  const stretches = [];
  for (const word of [...words].sort((a, b) => a.left - b.left)) {
    const last = stretches[stretches.length - 1];
    if (last && word.left - last.right < COLUMN_GAP * height) {
      last.right = Math.max(last.right, word.right);
    } else {
      stretches.push({ left: word.left, right: word.right, body: [], heading: [] });
    }
  }
  return stretches;
}

// The columns of a table's rows; a total line's label, which may run across
// several columns, has no say in where they lie.
function bodyColumns(body, height) {
  const words = body.flatMap((line) => line.words);
  const shaping = body.filter((line) => !TOTAL_LINE.test(line.text)).flatMap((line) => line.words);
  const columns = coveredStretches(shaping.length ? shaping : words, height);
  // Each word in the column it stands in: the most overlap, else the nearest.
  for (const word of words) columns[bestColumn(word, columns)].body.push(word);
  return columns;
}

const joinColumns = (a, b) => ({
  left: Math.min(a.left, b.left), right: Math.max(a.right, b.right), body: [...a.body, ...b.body],
  heading: [...a.heading, ...b.heading],
});

// The placed heading word whose cell a word over no column shares: on its
// line, the nearest a blank away to its right (amounts stand at the right of
// their cells, so a heading wider than them reaches out to their left), else
// to its left; else one stacked over or under it.
function headingCellmate(word, placed) {
  const gap = SAME_CELL_GAP * word.height;
  const sameLine = [...placed.keys()].filter((other) => other.level === word.level);
  const right = sameLine.filter((other) => other.left >= word.right && other.left - word.right < gap)
    .sort((a, b) => a.left - b.left)[0];
  const left = sameLine.filter((other) => other.right <= word.left && word.left - other.right < gap)
    .sort((a, b) => b.right - a.right)[0];
  return right || left || [...placed.keys()].find((other) => other.level !== word.level && overlapOf(word, other) > 0);
}

// The headings put over the columns. A heading word stands over its column's
// words; one that stands over none (a heading wider than its amounts) goes
// with the words of its heading cell, and what is left (a column left empty)
// stands over one another as columns of their own. Then a stretch without a
// heading is part of a column beside it: amounts take the heading that has
// no words under it, and a piece of text (the words of one cell that leave a
// gap) goes on with the column to its left.
function headedColumns(columns, headingWords) {
  const placed = new Map();
  for (const word of headingWords) {
    const at = bestColumn(word, columns);
    if (overlapOf(word, columns[at]) > 0) placed.set(word, at);
  }
  for (let more = true; more;) {
    more = false;
    for (const word of headingWords) {
      const cellmate = placed.has(word) ? null : headingCellmate(word, placed);
      if (!cellmate) continue;
      placed.set(word, placed.get(cellmate));
      more = true;
    }
  }
  for (const [word, at] of placed) columns[at].heading.push(word);
  const apart = headingWords.filter((word) => !placed.has(word));
  const list = [...columns, ...stackedGroups(apart).map((group) => ({
    left: group.left, right: group.right, body: [], heading: group.words,
  }))].sort((a, b) => a.left - b.left);
  const headless = (column) => !column.heading.length;
  const emptyHeading = (column) => column && column.heading.length && !column.body.length;
  for (let i = 0; i < list.length; i += 1) {
    if (!headless(list[i]) || !list[i].body.some((word) => isAmountWord(word.text))) continue;
    const side = [i - 1, i + 1].find((j) => emptyHeading(list[j]));
    if (side === undefined) continue;
    list.splice(Math.min(i, side), 2, joinColumns(list[i], list[side]));
    i -= 1;
  }
  for (let i = 0; i < list.length && list.length > 1; i += 1) {
    if (!headless(list[i]) || list[i].body.some((word) => isAmountWord(word.text))) continue;
    const into = i ? i - 1 : i + 1;
    list.splice(Math.min(i, into), 2, joinColumns(list[Math.min(i, into)], list[Math.max(i, into)]));
    i -= 1;
  }
  return list;
}
