// Pasted text has no positions of its own: each character's column stands in
// for where it sits and each line for a row of the page, so that text set in
// columns of spaces (a fixed-width statement) reads as a printed page does. A
// tab or a bar between blanks parts cells as a wide gap does.

const TEXT_HEIGHT = 10;
const TEXT_CHARACTER = 5;
const TEXT_PITCH = 14;
// Text of more lines than this is no paper's.
const TEXT_LINE_LIMIT = 5000;

function textLineWords(line, top) {
  const spaced = line.replace(/\t/g, '    ').replace(/[\u00a0\u2007\u202f]/g, ' ').replace(/(^|\s)\|(?=\s|$)/g, '$1 ');
  const words = [];
  for (const found of spaced.matchAll(/\S+/g)) {
    words.push({
      text: found[0], left: found.index * TEXT_CHARACTER, right: (found.index + found[0].length) * TEXT_CHARACTER,
      top, height: TEXT_HEIGHT,
    });
  }
  return words;
}

// The text's lines of words, top to bottom; an empty line keeps its place, so
// that the gap it leaves parts what stands above it from what stands below.
function textLines(value) {
  const lines = [];
  rawLines(value).slice(0, TEXT_LINE_LIMIT).forEach((line, i) => {
    const words = textLineWords(line, i * TEXT_PITCH);
    if (words.length) lines.push(words);
  });
  return lines;
}

// Copying from a web page often puts every label, value and table cell on a
// line of its own. A run of three short lines or more that names table
// columns, followed by rows that start with a date or a total, is put back as
// a heading line and one line a row, their cells apart by wide gaps; a label
// that ends with a colon alone on its line takes the next line as its value.
const ROW_START = new RegExp(String.raw`^(?:${PRINTED_DATE_SRC}|(?:claim\s+)?totals?\b|subtotal\b)`, 'i');
const COLON_VALUE = /:\s*\S/;
const SECTION_HEADING = /^\d+\.\s+[A-Z]/;
const LONE_LABEL = /^[A-Z][A-Za-z0-9 &/().#'-]{1,40}:$/;
const CELL_APART = '   ';

const isShortLine = (line) => line !== '' && line.length <= 45 && !hasAmount(line) && !/\d{3}/.test(line) && !COLON_VALUE.test(line)
  && !ROW_START.test(line) && !line.endsWith(':');

// A line that ends a table's rows and is read again on its own.
const endsTableRows = (line) => SECTION_HEADING.test(line) || COLON_VALUE.test(line) || line.endsWith(':')
  || (line.length > 60 && !hasAmount(line)) || line.startsWith('*');

function namesColumns(words) {
  return words.filter(isHeadingWord).length >= 3;
}

function pastedTogether(value) {
  // A line set alone keeps its leading blanks: a heading's word indented over
  // its column stays there.
  const printed = rawLines(value).map((line) => line.trimEnd());
  const lines = printed.map((line) => line.trimStart());
  if (lines.filter(Boolean).length < 6) return printed.join('\n');
  const run = new Array(lines.length + 1).fill(0);
  for (let i = lines.length - 1; i >= 0; i -= 1) run[i] = isShortLine(lines[i]) ? run[i + 1] + 1 : 0;
  const out = [];
  let lookedAtUntil = -1;
  for (let i = 0; i < lines.length;) {
    const after = i + run[i];
    if (run[i] >= 3 && after > lookedAtUntil && after < lines.length && ROW_START.test(lines[after])) {
      lookedAtUntil = after;
      if (namesColumns(lines.slice(i, after).join(' ').split(/\s+/))) {
        out.push(lines.slice(i, after).join(CELL_APART));
        let row = null;
        let j = after;
        for (; j < lines.length; j += 1) {
          if (ROW_START.test(lines[j])) {
            if (row) out.push(row.join(CELL_APART));
            row = [lines[j]];
          } else if (lines[j] === '' || endsTableRows(lines[j])) {
            break;
          } else {
            row.push(lines[j]);
          }
        }
        if (row) out.push(row.join(CELL_APART));
        i = j;
        continue;
      }
    }
    const next = lines[i + 1];
    if (LONE_LABEL.test(lines[i]) && next !== undefined && !next.endsWith(':') && !SECTION_HEADING.test(next) && next.length <= 80) {
      out.push(`${lines[i]} ${next}`);
      i += 2;
      continue;
    }
    out.push(printed[i]);
    i += 1;
  }
  return out.join('\n');
}
