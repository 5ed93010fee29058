// What a reader of pasted or printed papers hands its patterns: the text as
// it was handed over (anything else reads as none, ligatures as their
// letters), and its lines cut short.

// Pasted text can be a whole page on one line: no pattern ever sees more of a
// line than this, so every search stays short whatever the paste.
const LINE_LIMIT = 2000;

function textOf(value) {
  return typeof value === 'string' ? withoutLigatures(value) : '';
}

// The text's lines as they stand, without carriage returns, each cut to LINE_LIMIT.
function rawLines(value) {
  return textOf(value).replace(/\r/g, '').split('\n').map((line) => line.slice(0, LINE_LIMIT));
}
