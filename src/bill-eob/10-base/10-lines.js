// The reader of printed papers (OVL_BILLS): bills, statements, EOBs and plan
// letters read from their words and where the words stand (or from pasted
// text), as plain functions to what the paper prints. It keeps nothing
// between calls and touches neither the page nor the records.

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
