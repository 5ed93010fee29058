// The reader of printed papers (OVL_BILLS): bills, statements, EOBs and plan
// letters read from their words and where the words stand (or from pasted
// text), as plain functions to what the paper prints. It keeps nothing
// between calls and touches neither the page nor the records.

// A paper's text and lines (textOf, rawLines, LINE_LIMIT) are the common
// reader's (src/common/14-reader-lines.js).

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

// An amount in whole cents, so that sums and comparisons are exact.
const cents = (value) => Math.round(value * 100);

// The distinct values in first-seen order.
function distinct(values) {
  return [...new Set(values)];
}
