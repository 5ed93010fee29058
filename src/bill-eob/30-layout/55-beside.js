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
      return isHeadingLine(makeLine(parts.left, other.page)) && holdsValues(right) && parts.right.some((word) => /\p{L}{3}/u.test(word.text));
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

// A title past x on the heading line at i ("ACCOUNT SUMMARY"), over a label and its figure past x.
function titledBlock(lines, i, x) {
  const line = lines[i];
  const parts = partedAt(line, x);
  if (!parts || !parts.right.length) return false;
  const title = makeLine(parts.right, line.page);
  const { heading, other } = headingCounts(title);
  if (other <= heading || holdsValues(title)) return false;
  // The heading's own second line ("#" under "Test") may stand between the title and its first figure.
  return [lines[i + 1], lines[i + 2]].some((next) => {
    const under = next && next.page === line.page ? partedAt(next, x) : null;
    return Boolean(under && under.right.length && under.right.some((word) => word.amount) && under.right.some((word) => /\p{L}{3}/u.test(word.text)));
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
      if (!parts) break;
      if (!parts.left.length) continue;
      if (!isHeadingPart(makeLine(parts.left, lines[k].page))) break;
      from = k;
    }
    out.splice(out.length - (i - from));
    let to = i;
    // Another table's heading, under rows or figures, starts what the block does not stand beside.
    let valuesSeen = false;
    while (to + 1 < lines.length && lines[to + 1].page === lines[i].page && partedAt(lines[to + 1], x) && !(valuesSeen && isHeadingLine(lines[to + 1]))) {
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
