// A table's columns from where its words stand: the words of its rows cover
// a stretch of the page for each column, and the gaps that no word crosses
// part the columns. Each heading word goes with the column under it.

// Words nearer than this share a stretch (of the row's height).
const COLUMN_GAP = 0.15;
const DATE_WORD = new RegExp(`^(?:${DATE_SRC})$`);
const DASH_WORD = /^[-\u2013\u2014]+$/;
const CODE_WORD = new RegExp(`^(?:${CODE_SRC})$`);

// A date, an amount, a code or a dash: a value that never wraps in its cell.
const isValueWord = (text) => isAmountWord(text) || DATE_WORD.test(text) || DASH_WORD.test(text) || CODE_WORD.test(text);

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

// The headings put over the columns. Heading words over no row's words (a
// column left empty, a heading set apart from its amounts) stand over one
// another as columns of their own. Then a stretch without a heading is part
// of a column beside it: amounts take the heading that has no words under it,
// and a piece of text (the words of one cell that leave a gap) goes on with
// the column to its left.
function headedColumns(columns, headingWords) {
  const apart = [];
  for (const word of headingWords) {
    const column = columns[bestColumn(word, columns)];
    (overlapOf(word, column) > 0 ? column.heading : apart).push(word);
  }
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
