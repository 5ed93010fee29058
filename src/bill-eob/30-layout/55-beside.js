// A block set beside a table (a claim's summary at the right of its lines)
// shares the table's lines on the page. A heading never holds values: where a
// heading's line goes on past a wide gap into values, the block beside it
// starts at the gap. The lines from the heading down to the first that runs
// across the gap are parted there, and the block's parts are read after the
// table's, as one reads a column set beside another.

// The least gap between a table and a block beside it, in line heights.
const BESIDE_GAP = 2;

// The words of a line left and right of x, or null when a word stands across x.
function partedAt(line, x) {
  if (line.words.some((word) => word.left < x && word.right > x)) return null;
  return { left: line.words.filter((word) => word.right <= x), right: line.words.filter((word) => word.left >= x) };
}

// Where a block beside the heading line at i starts, or null: a wide gap in the line
// with a heading before it, and a line of the band with a heading before the gap and
// values past it (a table's first row holds values, but no heading).
function blockBesideAt(lines, i) {
  const line = lines[i];
  const band = [lines[i - 1], line, lines[i + 1]].filter((other) => other && other.page === line.page);
  const gaps = [];
  for (let k = 2; k < line.cells.length; k += 1) {
    const gap = line.cells[k].left - line.cells[k - 1].right;
    if (gap >= BESIDE_GAP * line.height) gaps.push({ k, x: (line.cells[k - 1].right + line.cells[k].left) / 2 });
  }
  // The cells of a heading head columns: where a third of them hold no heading word ("Pt Name  Marisol
  // Tenbroeck  Pt Receipts"), they are labels with their values.
  const unheaded = (cells) => cells.filter((cell) => !cell.words.some((word) => isHeadingWord(word.text) || isFiller(word.text))).length;
  const headed = (k) => isHeadingLine(makeLine(line.cells.slice(0, k).flatMap((cell) => cell.words), line.page))
    && unheaded(line.cells.slice(0, k)) * 3 < k;
  // The block stands at the right: the gap nearest it first.
  for (let g = gaps.length - 1; g >= 0; g -= 1) {
    const { k, x } = gaps[g];
    if (!headed(k)) continue;
    const holds = band.some((other) => {
      const parts = partedAt(other, x);
      // A block holds labels of its own: a figure alone past the gap is the value of the label before it.
      if (!parts || !parts.left.length || !parts.right.length) return false;
      const right = makeLine(parts.right, other.page);
      // On the heading's own line, more headings past the gap ("91-120  OVER 120") go on heading columns.
      if (other === line && parts.right.every((word) => isHeadingWord(word.text) || isFiller(word.text) || /^\d{1,3}\+?$/.test(word.text))) return false;
      // Or a box's value set beside the heading's line (a name under its label), of no heading word.
      // A heading word wrapped at its hyphen ("Adjust-" over "ments") is none.
      const valueBeside = other === line && right.cells.length === 1 && parts.right.length >= 2
        && parts.right.every((word) => /^\p{Lu}/u.test(word.text) && !isHeadingWord(word.text) && !isFiller(word.text))
        && labelOver(lines[i - 1], x, line);
      return isHeadingLine(makeLine(parts.left, other.page)) && (holdsValues(right) || valueBeside) && parts.right.some((word) => /\p{L}{3}/u.test(word.text));
    });
    // Or the block's own title stands on the heading's line, its labelled figures on the lines under
    // it, which may start left of the title: the block starts right past the table's last heading.
    if (!holds) {
      const near = line.cells[k - 1].right + 0.3 * line.height;
      if (titledBlock(lines, i, near)) return near;
      continue;
    }
    // The block's labels stand left of its values: the cut goes left over columns of labels only.
    let cut = g;
    while (cut > 0 && headed(gaps[cut - 1].k) && labelsBetween(lines, i, gaps[cut - 1].x, gaps[cut].x)) cut -= 1;
    return gaps[cut].x;
  }
  return null;
}

// The line over the heading's, parted at x: the heading's upper line left, a label alone right.
function labelOver(above, x, line) {
  const parts = above && above.page === line.page ? partedAt(above, x) : null;
  if (!parts || !parts.left.length || !parts.right.length || !isHeadingPart(makeLine(parts.left, above.page))) return false;
  const label = makeLine(parts.right, above.page);
  return label.cells.length === 1 && !holdsValues(label) && parts.right.length <= 3 && !/-$/.test(label.text.trim());
}

// A title past x on the heading line at i ("ACCOUNT SUMMARY"), over a label and its figure past x.
function titledBlock(lines, i, x) {
  const line = lines[i];
  const parts = partedAt(line, x);
  if (!parts || !parts.right.length) return false;
  const title = makeLine(parts.right, line.page);
  const { heading, other } = headingCounts(title);
  if (other <= heading || holdsValues(title)) return false;
  // The heading's own second line ("#" under "Test") may stand between the title and its first figure.
  // A label may stand over its figure ("Total charges" over "$1,428.00").
  const rightOf = (next) => (next && next.page === line.page ? (partedAt(next, x) || { right: [] }).right : []);
  const labelled = (words) => words.some((word) => /\p{L}{3}/u.test(word.text));
  return [1, 2].some((k) => {
    const under = rightOf(lines[i + k]);
    if (under.some((word) => word.amount)) return labelled(under);
    const figure = rightOf(lines[i + k + 1]);
    const alone = figure.filter((word) => !/^(?:CR|DR)$/i.test(word.text));
    // The heading's own second line ("Be Billed" over its figures) holds no label of a block.
    const left = lines[i + k] ? (partedAt(lines[i + k], x) || { left: [] }).left : [];
    return labelled(under) && !under.some((word) => /\d/.test(word.text)) && !(left.length && isHeadingPart(makeLine(left, line.page)))
      && alone.length > 0 && alone.every((word) => word.amount);
  });
}

// Whether the lines under the heading at i hold only labels (words without figures)
// between two places, and some line holds one.
function labelsBetween(lines, i, from, to) {
  let seen = false;
  for (let j = i + 1; j < lines.length && j <= i + 12 && lines[j].page === lines[i].page; j += 1) {
    if (lines[j].words.some((word) => (word.left < from && word.right > from) || (word.left < to && word.right > to))) break;
    const between = lines[j].words.filter((word) => word.left >= from && word.right <= to);
    if (between.some((word) => word.amount || word.date || /\d/.test(word.text))) return false;
    if (between.length && !/\p{L}{3}/u.test(joinWords(between))) return false;
    if (between.length) seen = true;
  }
  return seen;
}

function sidesApart(lines) {
  const out = [];
  for (let i = 0; i < lines.length; i += 1) {
    const x = isHeadingPart(lines[i]) || lines[i].cells.length > 3 ? blockBesideAt(lines, i) : null;
    if (x === null) {
      out.push(lines[i]);
      continue;
    }
    // The heading's lines above it (past the block's own lines beside them), then every line
    // down to the first that runs across the gap.
    let from = i;
    for (let k = i - 1; k >= 0 && out[out.length - (i - k)] === lines[k] && lines[k].page === lines[i].page; k -= 1) {
      const parts = partedAt(lines[k], x);
      // A table's total above ("Totals" over its figures) closes that table: no heading of this one.
      if (!parts || isSumRow(lines[k])) break;
      // The block's own label set right over the heading's line (over its value) goes with the block.
      if (!parts.left.length) {
        if (k === from - 1 && !holdsValues(lines[k])) from = k;
        continue;
      }
      if (!isHeadingPart(makeLine(parts.left, lines[k].page))) break;
      from = k;
    }
    out.splice(out.length - (i - from));
    let to = i;
    // Another table's heading, under rows or figures, starts what the block does not stand beside. The block's
    // own label beside a row's wrapped words ("est. patient,  Charges") heads nothing: the words left of it must
    // head too. A heading left of the block's figure ("Copay  Plan paid  You owe   $700.00") is no line of headings.
    let valuesSeen = false;
    const heads = (line) => {
      const { left } = partedAt(line, x);
      return isHeadingLine(line) && left.length > 0 && isHeadingLine(makeLine(left, line.page));
    };
    while (to + 1 < lines.length && lines[to + 1].page === lines[i].page && partedAt(lines[to + 1], x) && !(valuesSeen && heads(lines[to + 1]))) {
      to += 1;
      valuesSeen = valuesSeen || isRowAnchor(lines[to]);
    }
    const beside = [];
    for (const line of lines.slice(from, to + 1)) {
      const { left, right } = partedAt(line, x);
      if (left.length) out.push(right.length ? makeLine(left, line.page) : line);
      if (left.length && right.length) beside.push(makeLine(right, line.page));
      else if (!left.length) beside.push(line);
    }
    out.push(...beside);
    i = to;
  }
  return out;
}

// A column set at the right of the page beside a table, over many of its lines (a year's figures or
// a month's summary beside the services): a gutter no word crosses parts a run of lines, the part past
// it printing labels with their figures and lines of its own where the table has none. Its lines are
// read after the run's, as one reads a column beside another.
const SIDE_LINES = 6;

// The run of lines from i on the page that a gutter of half-width w at x parts, from the first with words past it:
// the lines under the column's end go on with the lines beside it.
function sideRun(lines, i, x, w) {
  const clear = (line) => !line.words.some((word) => word.left < x + w && word.right > x - w);
  let from = i;
  let to = i;
  while (from > 0 && lines[from - 1].page === lines[i].page && clear(lines[from - 1])) from -= 1;
  while (to + 1 < lines.length && lines[to + 1].page === lines[i].page && clear(lines[to + 1])) to += 1;
  const past = (line) => line.words.some((word) => word.left >= x);
  while (from < to && !past(lines[from])) from += 1;
  return { from, to };
}

// Below the column's end, what prints on both sides of the gutter runs across the page, no part of it: a heading
// of columns (a ledger's) with only its rows' figures under it past the gutter, or, after a long stretch of lines
// the column leaves empty, such lines just over one that crosses the gutter. A column that goes on beside a table
// prints words of its own past the gutter.
const SIDE_BREAK_LINES = 3;
function sideRunEnd(lines, run, x) {
  const pastWords = (line) => line.words.filter((word) => word.left >= x);
  const across = (line) => pastWords(line).length && line.words.some((word) => word.right <= x);
  const figuresOnly = (line) => pastWords(line).every((word) => word.amount || /^(?:CR|DR|[-$])$/i.test(word.text));
  const rowsOnly = (from, to) => lines.slice(from, to + 1).every((line) => figuresOnly(line) || (across(line) && isHeadingLine(line)));
  let empty = 0;
  for (let j = run.from; j <= run.to; j += 1) {
    if (!pastWords(lines[j]).length) empty += 1;
    else if (empty && across(lines[j]) && isHeadingLine(lines[j]) && rowsOnly(j + 1, run.to)) return { from: run.from, to: j - 1 };
    else empty = 0;
  }
  const next = lines[run.to + 1];
  if (!next || next.page !== lines[run.to].page) return run;
  let k = run.to;
  while (k > run.from && across(lines[k])) k -= 1;
  if (k === run.to || !rowsOnly(k + 1, run.to)) return run;
  for (empty = 0; k - empty > run.from && !pastWords(lines[k - empty]).length;) empty += 1;
  return empty >= SIDE_BREAK_LINES ? { from: run.from, to: k } : run;
}

// The gutter's place and its run when the column past it reads as a side column, else null.
// The column is the last on its lines: a table's own last columns, or a box of facts, are none.
function sideColumnAt(lines, i) {
  const line = lines[i];
  const pageRight = Math.max(...lines.filter((other) => other.page === line.page).map((other) => other.right));
  // Its words on the line that shows it are a title or a label, never a figure alone.
  for (const cell of line.cells.slice(-1).filter((last) => /\p{L}{2}/u.test(last.text))) {
    // A gutter is wider than the blank between two words of a line.
    let x = cell.left - line.height / 2 - 0.5;
    if (x < pageRight / 2) break;
    let run = sideRun(lines, i, x, line.height / 2);
    // The gutter is as wide as the run leaves it: its place the middle of the run's empty band.
    const band = lines.slice(run.from, run.to + 1);
    const leftEnd = Math.max(...band.flatMap((other) => other.words.filter((word) => word.right <= x).map((word) => word.right)), 0);
    const rightStart = Math.min(...band.flatMap((other) => other.words.filter((word) => word.left >= x).map((word) => word.left)));
    if (rightStart - leftEnd < line.height) continue;
    // Set close to the table's last words: the column's own lines may start left of its labels (a sentence under them).
    const height = band.map((other) => other.height).sort((a, b) => a - b)[Math.floor(band.length / 2)];
    x = leftEnd + Math.min(height, (rightStart - leftEnd) / 2);
    run = sideRun(lines, i, x, Math.min(height / 2, (rightStart - leftEnd) / 2 - 1));
    const parts = lines.slice(run.from, run.to + 1).map((other) => partedAt(other, x));
    // A word across the gutter set closer to the table's words: no column beside.
    if (parts.some((part) => !part)) continue;
    // Lines of its own between the table's: a block under the table (its totals) stands below them all.
    const lastLeft = parts.map((part) => part.left.length > 0).lastIndexOf(true);
    const between = parts.filter((part, k) => !part.left.length && k < lastLeft).length;
    const wordy = (words) => words.some((word) => /\p{L}{3}/u.test(word.text));
    // A side column's label stands beside its figure, or over it on the line above ("AMOUNT DUE" over "$521.40").
    const labelText = (part) => wordy(part.right) && !part.right.some((word) => word.amount || word.date || /\d/.test(word.text));
    // A table's heading over its first row is none: the label's line holds no heading at its left.
    const labelAlone = (part) => part && labelText(part) && !(part.left.length && isHeadingPart(makeLine(part.left, line.page)));
    const underLabel = (part, k) => part.right.length > 0 && !labelText(part) && labelAlone(parts[k - 1]);
    const labelled = parts.filter((part, k) => (part.right.some((word) => word.amount) && wordy(part.right)) || underLabel(part, k)).length;
    // Beside a table's rows, a table's own last columns print figures first; a side column, its labels.
    const rows = parts.filter((part, k) => part.left.some((word) => word.amount) && part.right.length && !underLabel(part, k));
    const figuresOnly = rows.filter((part) => part.right[0].amount || !wordy(part.right)).length;
    const figuresLeft = parts.filter((part) => part.left.some((word) => word.amount)).length;
    // One of a row of columns alike (cards titled "Service 2 of 3" | "Service 3 of 3") is no side column.
    const shape = (words) => joinWords(words).replace(/\d+/g, '#');
    const alike = parts.some((part) => part.left.length && part.right.length && /\p{L}/u.test(shape(part.right))
      && makeLine(part.left, line.page).cells.some((other) => shape(other.words) === shape(part.right)));
    if (alike) continue;
    if (parts.length >= SIDE_LINES && between >= 3 && labelled >= 2 && figuresLeft >= 2 && figuresOnly * 3 <= rows.length) return { x, ...sideRunEnd(lines, run, x) };
  }
  return null;
}
// The lines with each run that runAt finds parted at its x: the run's left parts, then its right parts.
function runsApart(lines, runAt) {
  const out = [];
  for (let i = 0; i < lines.length; i += 1) {
    const side = lines[i].cells.length > 1 ? runAt(lines, i) : null;
    // The run may start above the line that shows the gutter, on lines still as they were.
    if (!side || out.length < i - side.from || lines.slice(side.from, i).some((line, k) => out[out.length - (i - side.from) + k] !== line)) {
      out.push(lines[i]);
      continue;
    }
    out.splice(out.length - (i - side.from));
    const beside = [];
    for (const line of lines.slice(side.from, side.to + 1)) {
      const { left, right } = partedAt(line, side.x);
      if (left.length) out.push(right.length ? makeLine(left, line.page) : line);
      if (right.length) beside.push(left.length ? makeLine(right, line.page) : line);
    }
    out.push(...beside);
    i = side.to;
  }
  return out;
}
const sideColumnsApart = (lines) => runsApart(lines, sideColumnAt);

// Boxes set side by side (a patient box beside the letterhead, a summary beside the claims):
// a gutter of white no word crosses runs down a band of lines, and a line of the band
// joins a left box's words to a right box's. The band's left parts are read before its
// right parts, as one reads a column beside another. A table's own column gaps are no
// gutters: its heading's cells stand on both sides of them.

// The least gutter between boxes, in line heights.
const BOX_GUTTER = 2;
// The least lines a band holds with words on both sides of its gutter.
const BOX_LINES = 2;

// The run of lines around i that no word crosses within w of x, ending at the last with words past x.
function gutterBand(lines, i, x, w) {
  const run = sideRun(lines, i, x, w);
  while (run.to > run.from && !lines[run.to].words.some((word) => word.left >= x)) run.to -= 1;
  return run;
}

// Where a gutter parts the band around line i into boxes, or null.
function boxGutterAt(lines, i) {
  const line = lines[i];
  let best = null;
  for (let k = 1; k < line.cells.length; k += 1) {
    const left = line.cells[k - 1].right;
    const right = line.cells[k].left;
    if (right - left < BOX_GUTTER * line.height) continue;
    const x = (left + right) / 2;
    const band = gutterBand(lines, i, x, line.height / 2);
    // A table's total row ("Totals" left of the gutter, its column sums past it) is the table's, and the band
    // of boxes starts under it.
    const sumRow = (other) => {
      const parted = partedAt(other, x);
      return parted && TOTAL_WORDS.test(joinWords(parted.left)) && !parted.left.some((word) => word.amount)
        && parted.right.filter((word) => word.amount).length >= 3;
    };
    for (let j = band.from; j < i; j += 1) if (sumRow(lines[j])) band.from = j + 1;
    while (band.from < band.to && !lines[band.from].words.some((word) => word.left >= x)) band.from += 1;
    const parts = lines.slice(band.from, band.to + 1).map((other) => ({ line: other, ...partedAt(other, x) }));
    const both = parts.filter((part) => part.left.length && part.right.length);
    if (both.length < BOX_LINES || band.to - band.from < 2) continue;
    // A table's heading heads columns on both sides of its own gaps.
    if (both.some((part) => isHeadingLine(part.line) || (isHeadingPart(makeLine(part.left, part.line.page)) && isHeadingPart(makeLine(part.right, part.line.page))))) continue;
    // A table's rows join values on both sides of its gaps, under a heading that may stand across them.
    const valued = (words) => words.some((word) => word.amount || (word.date && !word.birth) || /^\d+(?:\.\d+)?$/.test(word.text));
    if (both.some((part) => valued(part.left) && valued(part.right))) continue;
    const above = lines.slice(Math.max(0, band.from - 2), band.from).filter((other) => other.page === line.page);
    if (above.some((other) => other.cells.length > 2 && isHeadingPart(other))) continue;
    // Nor do a wrapped row's lines, between the table's rows.
    const bounds = [lines[band.from - 1], lines[band.to + 1]].filter((other) => other && other.page === line.page);
    if (bounds.some((other) => other.cells.length > 2 && isRowAnchor(other))) continue;
    // Nor do a table's rows under a row of its own just above, their figures standing under its figures.
    const rowsAbove = lines.slice(Math.max(0, band.from - 3), band.from).filter((other) => other.page === line.page && other.amountWords.length > 1);
    const figuresUnder = parts.filter((part) => part.right.some((word) => word.amount && rowsAbove.some((other) => other.amountWords.some((over) => overlapOf(word, over) > 0))));
    if (figuresUnder.length) continue;
    // A box holds labels with their values: one side parts into cells of its own on two lines at least
    // (a label and its value alone on each side of a wide gap are one box).
    const cellsOf = (words) => makeLine(words, line.page).cells.length;
    if (both.filter((part) => cellsOf(part.left) > 1 || cellsOf(part.right) > 1).length < BOX_LINES) continue;
    const wordy = (words) => /\p{L}{3}/u.test(joinWords(words));
    if (!parts.some((part) => wordy(part.left)) || !parts.some((part) => wordy(part.right))) continue;
    // The widest white between the band's left and right words.
    const leftEnd = Math.max(...parts.flatMap((part) => part.left.map((word) => word.right)));
    const rightStart = Math.min(...parts.flatMap((part) => part.right.map((word) => word.left)));
    // Boxes stand further apart than a box's own labels from their values, or a table's columns from each other.
    const widestGap = (words) => {
      const cells = makeLine(words, line.page).cells;
      return Math.max(0, ...cells.slice(1).map((cell, c) => cell.left - cells[c].right));
    };
    const inner = Math.max(...both.map((part) => Math.max(widestGap(part.left), widestGap(part.right))));
    if (rightStart - leftEnd < 2 * inner) continue;
    // A line across the gutter that starts a word where the right box starts (a label wrapped over the band's
    // end) shows the boxes go on past the band: parting part of them would part a label from its value.
    if (bounds.some((other) => other.words.some((word) => Math.abs(word.left - rightStart) < line.height))) continue;
    if (!best || rightStart - leftEnd > best.width) best = { x, width: rightStart - leftEnd, ...band };
  }
  return best;
}

const boxesApart = (lines) => runsApart(lines, boxGutterAt);

// A block set left of a table (an account's summary beside its services): the table's heading
// starts past a wide gap on a line whose words before the gap are a label with its figure. The
// lines no word crosses at the gap are parted there, the block's parts read first.
function blockLeftAt(lines, i) {
  const line = lines[i];
  for (let k = 1; k < line.cells.length - 2; k += 1) {
    const gap = line.cells[k].left - line.cells[k - 1].right;
    if (gap < BESIDE_GAP * line.height) continue;
    const x = (line.cells[k - 1].right + line.cells[k].left) / 2;
    const left = makeLine(line.cells.slice(0, k).flatMap((cell) => cell.words), line.page);
    const right = makeLine(line.cells.slice(k).flatMap((cell) => cell.words), line.page);
    if (!isHeadingLine(right) || !holdsValues(left) || !/\p{L}{3}/u.test(left.text)) continue;
    const run = sideRun(lines, i, x, line.height / 4);
    const parts = lines.slice(run.from, run.to + 1).map((other) => partedAt(other, x));
    // The block's labels with their figures, on lines of the band besides the heading's.
    const labelled = parts.filter((part) => part.left.some((word) => word.amount) && /\p{L}{3}/u.test(joinWords(part.left))).length;
    if (labelled >= 3) return { x, ...run };
  }
  return null;
}

// A column set down the left of the page beside the claims (a shaded strip of the member's facts,
// the family's progress, the plan's phone numbers): a gutter no word crosses runs down many lines,
// the narrow part left of it printing words of its own on lines the right part leaves empty, and the
// right part holding a table whose heading stands wholly past the gutter. Its lines are read first.
const LEFT_COLUMN_LINES = 8;
// The most of the page's width the column takes.
const LEFT_COLUMN_WIDTH = 0.35;

function leftColumnAt(lines, i) {
  const line = lines[i];
  const page = lines.filter((other) => other.page === line.page);
  const pageLeft = Math.min(...page.map((other) => other.left));
  const pageRight = Math.max(...page.map((other) => other.right));
  const first = line.cells[0];
  // The column starts at the page's left edge and keeps to its narrow part.
  if (first.left - pageLeft > line.height || first.right - pageLeft > LEFT_COLUMN_WIDTH * (pageRight - pageLeft)) return null;
  const gap = line.cells[1].left - first.right;
  if (gap < line.height) return null;
  let x = first.right + Math.min(gap / 2, line.height);
  const near = sideRun(lines, i, x, line.height / 4);
  // The column's longest line may reach further than this one's: the gutter runs just left of the right part's edge.
  const rightStart = Math.min(...lines.slice(near.from, near.to + 1).flatMap((other) => other.words.filter((word) => word.left >= x).map((word) => word.left)));
  x = rightStart - line.height / 4;
  const run = sideRun(lines, i, x, line.height / 5);
  const band = lines.slice(run.from, run.to + 1);
  if (band.length < LEFT_COLUMN_LINES) return null;
  const leftEnd = Math.max(...band.flatMap((other) => other.words.filter((word) => word.right <= x).map((word) => word.right)));
  if (rightStart - leftEnd < 0.5 * line.height || leftEnd - pageLeft > LEFT_COLUMN_WIDTH * (pageRight - pageLeft)) return null;
  const parts = band.map((other) => ({ line: other, ...partedAt(other, x) }));
  // Words, not a table's dates and codes ("0111  21-APR-2025").
  const wordy = (words) => words.some((word) => !word.amount && !word.date && !isValueWord(word.text) && /\p{L}{3}/u.test(word.text));
  // A table's heading left of the gutter ("DATE  SERVICE", its figures' headings past it, on the same
  // line or the one above) heads columns on both sides of it: a column of facts holds no table's heading.
  const headsColumns = (words) => {
    const left = makeLine(words, words[0].line.page);
    return left.cells.length > 1 && isHeadingPart(left) && left.cells.every((cell) => cell.words.some((word) => isHeadingWord(word.text)));
  };
  // Or heading words alone left of a table's heading line ("SERVICE /" beside "BILLED  ALLOWED  PAID").
  const headingWordsOnly = (words) => words.some((word) => isHeadingWord(word.text)) && words.every((word) => isHeadingWord(word.text) || isFiller(word.text));
  if (parts.some((part) => part.left.length && (headsColumns(part.left)
    || (part.right.length && headingWordsOnly(part.left) && isHeadingLine(makeLine(part.right, part.line.page)))))) return null;
  // A table's heading run across the gutter ("Date  Clinician" left of it, the figures' headings past it) over
  // rows that line up with it on both sides (a date under its heading's first word, figures past the gutter):
  // the left part is the table's own first columns.
  const dated = (row, head) => row.left.length && row.left[0].date && Math.abs(row.left[0].left - head.left[0].left) < head.line.height
    && row.right.some((word) => word.amount);
  if (parts.some((part, k) => part.left.length && part.right.length && part.left.some((word) => isHeadingWord(word.text))
    && isHeadingLine(makeLine(part.right, part.line.page))
    && parts.slice(k + 1, k + 6).filter((row) => dated(row, part)).length >= 2)) return null;
  // The table's rows are whole past the gutter: their service in words beside their figures, or on the
  // line under them past the gutter (a code over its service), not left of it.
  const rows = parts.map((part, k) => ({ part, under: parts[k + 1] })).filter(({ part }) => part.right.some((word) => word.amount));
  const served = ({ part, under }) => wordy(part.right)
    || Boolean(under && under.right.length && !under.right.some((word) => word.amount) && wordy(under.right));
  if (rows.filter(served).length * 2 < rows.length) return null;
  // Each side prints lines of its own, in words: a table's wrapped first column leaves figures alone past it.
  const leftOnly = parts.filter((part) => part.left.length && !part.right.length && wordy(part.left)).length;
  const rightOnly = parts.filter((part) => part.right.length && !part.left.length && wordy(part.right)).length;
  if (leftOnly < 3 || rightOnly < 3) return null;
  // The left side is no table's first column: its words are mostly words, not dates or codes.
  const lefts = parts.filter((part) => part.left.length);
  if (lefts.filter((part) => wordy(part.left)).length * 3 < lefts.length * 2) return null;
  // A table stands wholly past the gutter: a heading line of its own cells there.
  const headed = parts.some((part) => {
    if (!part.right.length) return false;
    const right = makeLine(part.right, part.line.page);
    return right.cells.length >= 3 && isHeadingLine(right);
  });
  return headed ? { x, ...tableRun(parts, run, i) } : null;
}

// A column beside tables one under another (each claim's facts beside its services) is read table by
// table: the run around i parts where a table's heading starts past the gutter.
function tableRun(parts, run, i) {
  const heads = parts.map((part) => part.right.length > 0 && isHeadingLine(makeLine(part.right, part.line.page)));
  // A table's heading starts the next part only under the rows of the one before.
  const rowsBetween = (from, to) => parts.slice(from, to).some((part) => part.right.some((word) => word.amount));
  const starts = [];
  let last = -1;
  heads.forEach((head, k) => {
    if (!head || heads[k - 1]) return;
    if (last >= 0 && rowsBetween(last, k)) starts.push(run.from + k);
    last = k;
  });
  const from = Math.max(run.from, ...starts.filter((at) => at <= i));
  const to = Math.min(run.to, ...starts.filter((at) => at > i).map((at) => at - 1));
  return { from, to };
}
