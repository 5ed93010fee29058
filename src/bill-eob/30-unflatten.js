// Copying from a web page often puts every label, value and table cell on a
// line of its own. This puts tables and labelled values back on their lines.

const ROW_START = new RegExp(String.raw`^(?:${PRINTED_DATE_SRC}|(?:claim\s+)?totals?\b|subtotal\b)`, 'i');
const COLON_VALUE = /:\s*\S/;
const SECTION_HEADING = /^\d+\.\s+[A-Z]/;
const LONE_LABEL = /^[A-Za-z][A-Za-z0-9 &/().#'-]{1,40}:$/;

function isShortLine(line) {
  return line.length <= 45 && !hasAmount(line) && !/\d{3}/.test(line) && !COLON_VALUE.test(line)
    && !ROW_START.test(line);
}

// A line that ends a table's rows and is read again on its own.
function endsTableRows(line) {
  return SECTION_HEADING.test(line) || COLON_VALUE.test(line) || line.endsWith(':')
    || (line.length > 60 && !hasAmount(line)) || line.startsWith('*');
}

function namesColumns(joined) {
  return headerColsOf(joined).length >= 3 || billHeaderCount(joined) >= 3;
}

// A heading of short lines and its rows, written back as one line each;
// returns the index of the line after them.
function joinTable(lines, start, runLength, out) {
  out.push(lines.slice(start, start + runLength).join('  |  '));
  let row = null;
  let i = start + runLength;
  for (; i < lines.length; i += 1) {
    const line = lines[i];
    if (ROW_START.test(line)) {
      if (row) out.push(row.join('  '));
      row = [line];
    } else if (endsTableRows(line)) {
      break;
    } else {
      row.push(line);
    }
  }
  if (row) out.push(row.join('  '));
  return i;
}

function unflatten(value) {
  const lines = splitLines(value);
  if (lines.length < 6) return lines;
  const short = lines.map((line) => isShortLine(line) && !line.endsWith(':'));
  // How many short lines run from each line on, counted once from the end.
  const run = new Array(lines.length + 1).fill(0);
  for (let i = lines.length - 1; i >= 0; i -= 1) run[i] = short[i] ? run[i + 1] + 1 : 0;
  const out = [];
  // A later start inside a run that named too few columns names no more of
  // them, so a run is looked at once.
  let lookedAtUntil = -1;
  for (let i = 0; i < lines.length;) {
    const after = i + run[i];
    if (run[i] >= 3 && after > lookedAtUntil && after < lines.length && ROW_START.test(lines[after])) {
      lookedAtUntil = after;
      if (namesColumns(lines.slice(i, after).join('  '))) {
        i = joinTable(lines, i, run[i], out);
        continue;
      }
    }
    const next = lines[i + 1];
    if (LONE_LABEL.test(lines[i]) && next !== undefined && !next.endsWith(':') && !SECTION_HEADING.test(next)
      && next.length <= 80) {
      out.push(`${lines[i]} ${next}`);
      i += 2;
      continue;
    }
    out.push(lines[i]);
    i += 1;
  }
  return out;
}

// The lines of a text after the page joining step, tidied again where it
// joined lines (its double blanks become single ones).
function pageLines(value) {
  return unflatten(value).map((line) => tidyLine(line.slice(0, LINE_LIMIT)));
}
