// The statement reader (OVL_STATEMENT): the typed words of an itemized bill or
// patient statement into the boxes of the statement entry form, every value
// copied as printed. Nothing is worked out: a line is read only when it has a
// date, a code, a description and an amount in the printed order.

// Pasted text can be a whole page on one line: no pattern ever sees more of a
// line than this, so every search stays short whatever the paste.
const LINE_LIMIT = 2000;

// Whatever a caller hands over as text, ligatures as their letters.
function textOf(value) {
  return typeof value === 'string' ? withoutLigatures(value) : '';
}

// The text's lines, cut to LINE_LIMIT, without the carriage return before a line feed.
function rawLines(value) {
  return textOf(value).split('\n').map((line) => line.replace(/\r$/, '').slice(0, LINE_LIMIT));
}

// Each run of blanks as one blank, trimmed; empty lines stay.
function tidyLines(value) {
  return rawLines(value).map((line) => line.replace(/\s+/g, ' ').trim());
}

// What a box proposes: the value, and the text as printed.
const heardAs = (value, heard = value) => ({ value, heard });
