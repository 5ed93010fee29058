// The bill and explanation-of-benefits readers (OVL_BILLS): plain functions from
// a paper's text, or its words' positions, to what the paper prints. They keep
// nothing between calls and touch neither the page nor the records.

// Pasted text can be a whole page on one line: no pattern ever sees more of a
// line than this, so every search stays short whatever the paste.
const LINE_LIMIT = 2000;

// Whatever a caller hands over, as text; anything that is not text reads
// as none, and ligatures as their letters.
function textOf(value) {
  return typeof value === 'string' ? withoutLigatures(value) : '';
}

// The text's lines as they stand, without carriage returns, each cut to LINE_LIMIT.
function rawLines(value) {
  return textOf(value).replace(/\r/g, '').split('\n').map((line) => line.slice(0, LINE_LIMIT));
}

// A long run of blanks or a tab is a column gap: kept as three spaces, so
// values printed side by side stay apart. Other runs become one space.
function tidyLine(line) {
  if (!/\s\s|[\t\u00a0]/.test(line)) return line.trim();
  return line.replace(/[ \t\u00a0]+/g, (run) => (run.length >= 3 || run.includes('\t') ? '   ' : ' ')).trim();
}

// The text's non-empty lines, tidied.
function splitLines(value) {
  return rawLines(value).map(tidyLine).filter(Boolean);
}

// The text with every line cut to LINE_LIMIT, for members given a whole text.
function cutText(value) {
  return rawLines(value).join('\n');
}

// The text without the given characters at its end; a loop, so that a long run
// of them costs no more than its length.
function trimEndOf(text, characters) {
  let end = text.length;
  while (end > 0 && characters.includes(text[end - 1])) end -= 1;
  return text.slice(0, end);
}

// Runs of blanks as one blank.
function collapse(text) {
  return text.replace(/\s+/g, ' ').trim();
}

// The distinct values in first-seen order.
function distinct(values) {
  return [...new Set(values)];
}
