// The lines above a table's first row that may head its columns, often
// wrapped (Amount / Billed, Plan / Paid), and a procedure line printed above
// its row of amounts, whose headings are put over the row's amounts.

// Headings wrapped over three lines, and a row's cells wrapped above it.
const HEADING_LINES_LIMIT = 6;
const FIVE_DIGITS = /^\d{5}$/;
const AMOUNT_HEADING_WORD = /\b(?:billed|paid|amount|charges?)\b/i;

const isSentence = (line) => line.words.length >= 6 && line.text.endsWith('.');

// A procedure line printed above its row of amounts ("99204 New patient
// office or other" over "$475.00 ...").
function isCodeLine(line, firstAmount) {
  const firstFive = line.words.findIndex((word) => FIVE_DIGITS.test(word.text));
  if (firstFive < 0 || AMOUNT_HEADING_WORD.test(lineText(line.words.slice(0, firstFive)))) return false;
  const first = line.words.find((word) => word.right < firstAmount.left);
  return Boolean(first && /^\d{5}/.test(first.text));
}

// The lines above a row that may head its columns, walking up: {headings, codeLine}.
function headingLinesAbove(lines, r) {
  const row = lines[r];
  const headings = [];
  let codeLine = null;
  let below = row;
  for (let i = r - 1; i >= 0 && headings.length < HEADING_LINES_LIMIT; i -= 1) {
    const line = lines[i];
    if (line.changed || line.dropped || line.amountWords.length || COLON_VALUE.test(line.text)) break;
    if (below.top - bottomOf(line) > 2.2 * Math.max(line.height, row.height) || isSentence(line)) break;
    const nothingTaken = !headings.length && !codeLine;
    const fiveDigitWord = line.words.some((word) => FIVE_DIGITS.test(word.text));
    if ((/\d{4}/.test(line.text) || PRINTED_DATE.test(line.text)) && !(nothingTaken && fiveDigitWord)) break;
    if (line.smallestHeight > 1.45 * row.height) break;
    if (nothingTaken && fiveDigitWord && isCodeLine(line, row.amountWords[0])) {
      codeLine = line;
    } else {
      headings.unshift(line);
    }
    below = line;
  }
  return { headings, codeLine };
}

// Heading words on different lines that stand over one another form one
// group; a group's words are joined through other lines only.
function stackedGroups(words) {
  const parent = words.map((_, i) => i);
  const root = (i) => {
    while (parent[i] !== i) {
      parent[i] = parent[parent[i]];
      i = parent[i];
    }
    return i;
  };
  for (let i = 0; i < words.length; i += 1) {
    for (let j = i + 1; j < words.length; j += 1) {
      const [a, b] = [words[i], words[j]];
      if (a.level === b.level) continue;
      const first = a.level < b.level ? a : b;
      if (overlapOf(a, b) > 0 || Math.abs(a.left - b.left) < 0.6 * first.height) parent[root(i)] = root(j);
    }
  }
  const groups = new Map();
  words.forEach((word, i) => {
    const key = root(i);
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(word);
  });
  return [...groups.values()].map((members) => ({
    words: members,
    left: Math.min(...members.map((word) => word.left)),
    right: Math.max(...members.map((word) => word.right)),
  })).sort((a, b) => a.left - b.left);
}

// The column a group of heading words stands over: the most overlap, else the
// nearest edge; the leftmost column wins a tie.
function bestColumn(group, columns) {
  let best = 0;
  let bestScore = -Infinity;
  columns.forEach((column, i) => {
    const overlap = overlapOf(group, column);
    const score = overlap > 0 ? overlap : -Math.min(Math.abs(group.left - column.right), Math.abs(group.right - column.left));
    if (score > bestScore) {
      best = i;
      bestScore = score;
    }
  });
  return best;
}

const readingOrder = (a, b) => a.level - b.level || a.left - b.left;
const joinHeadingWords = (words) => lineText([...words].sort(readingOrder)).replace(/-\s+/g, '-');

// The one heading line for a row's columns, from the heading lines' words
// (each word's level is the number of its heading line, top first). A column
// that gets two stacks of words (its own heading and that of a column of
// codes beside it) reads them one stack after the other, so that neither
// heading is broken up by the other's words.
function joinedHeading(headingWords, row) {
  const columns = row.amountWords.map((word) => ({ left: word.left, right: word.right, groups: [] }));
  const labelWords = [];
  const columnWords = [];
  for (const word of headingWords) {
    (word.right < columns[0].left - 2.5 * word.height ? labelWords : columnWords).push(word);
  }
  const groups = stackedGroups(columnWords);
  groups.forEach((group, i) => {
    const column = groups.length === columns.length ? i : bestColumn(group, columns);
    columns[column].groups.push(group);
  });
  const columnTexts = columns.map((column) => column.groups.map((group) => joinHeadingWords(group.words)).join(' '));
  return [joinHeadingWords(labelWords), ...columnTexts].filter(Boolean).join('  |  ');
}

// A procedure line above its row of amounts goes to the front of the row, and
// the headings above become one line over the row's amounts.
function repairCodeLine(lines, r, headings, codeLine) {
  const row = lines[r];
  const levels = headings.map((line) => line.words);
  const firstAmount = row.amountWords[0];
  const front = codeLine.words.filter((word) => word.right < firstAmount.left);
  const leftover = codeLine.words.filter((word) => word.right >= firstAmount.left);
  row.text = `${lineText(front)} ${row.text}`;
  row.changed = true;
  codeLine.dropped = true;
  if (leftover.length) levels.push(leftover);
  if (!headings.length) return;
  const headingWords = levels.flatMap((words, level) => words.map((word) => ({ ...word, level })));
  headings[0].text = joinedHeading(headingWords, row);
  headings[0].changed = true;
  for (const line of headings.slice(1)) line.dropped = true;
}
