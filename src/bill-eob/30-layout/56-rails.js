// A rail: a narrow column down one edge of the page (the member's or the account's facts, an amount-due
// box, help and appeal text) whose lines share their heights with the table's rows beside it. A gutter
// no word crosses runs down the page between the rail and the main column; the rail's lines stand at
// one left edge and read as labels, values and sentences, never as a table's last or first columns.
// The run is parted at the gutter: the main column's lines are read as they stand, the rail's as lines
// of their own (a left rail before the table, a right one after it).

// The most of the page's width a rail takes.
const RAIL_WIDTH = 0.36;
// The least lines of a rail on a page that shows none before, and the least beside the main column's.
const RAIL_LINES = 6;
const RAIL_BESIDE = 3;

const wordyPart = (words) => words.some((word) => /\p{L}{3}/u.test(word.text));
// A sentence's words run on in lower case and end at a point ("plan pays for the service."): no heading.
const sentence = (words) => /^\p{Ll}/u.test(words[0].text) || /\p{L}{4}[.!?]$/u.test(words[words.length - 1].text);
const headingsOnly = (words) => words.length > 0 && !sentence(words) && words.every((word) => isHeadingWord(word.text) || isFiller(word.text));

// The rail parted from the page's lines at x, on the side given, or null when the run is no rail.
function railParted(page, x, side, before) {
  const height = page.map((line) => line.height).sort((a, b) => a - b)[Math.floor(page.length / 2)];
  const parts = page.map((line) => {
    const parted = partedAt(line, x);
    // Words a word space apart run on across the gutter (a title over the page).
    if (!parted || (parted.left.length && parted.right.length
      && parted.right[0].left - parted.left[parted.left.length - 1].right < 0.6 * line.height)) return null;
    return { line, rail: side === 'right' ? parted.right : parted.left, main: side === 'right' ? parted.left : parted.right };
  });
  const pageLeft = Math.min(...page.map((line) => line.left));
  const pageRight = Math.max(...page.map((line) => line.right));
  const width = pageRight - pageLeft;
  // The run of lines the gutter parts, around its widest stretch of rail lines.
  let best = null;
  for (let from = 0; from < parts.length;) {
    if (!parts[from]) {
      from += 1;
      continue;
    }
    let to = from;
    while (to + 1 < parts.length && parts[to + 1]) to += 1;
    const count = parts.slice(from, to + 1).filter((part) => part.rail.length).length;
    if (!best || count > best.count) best = { from, to, count };
    from = to + 1;
  }
  if (!best) return null;
  let run = parts.slice(best.from, best.to + 1);
  const railParts = run.filter((part) => part.rail.length);
  if (!railParts.length) return null;
  // The rail's lines start at its one edge (a hanging figure or a numbered step set in a little);
  // a title or a page number set further in, over or under the run, is the page's, not the rail's.
  const edge = Math.min(...railParts.map((part) => part.rail[0].left));
  const atEdge = (part) => part.rail.length > 0 && part.rail[0].left - edge <= 2 * height;
  // Under the rail's end the run goes on with the main column's lines, read on in their order.
  run = run.slice(run.findIndex(atEdge));
  const rails = run.filter((part) => part.rail.length);
  const both = run.filter((part) => part.rail.length && part.main.length);
  const carried = before && before.side === side && Math.abs(before.edge - edge) <= 2 * height;
  if (rails.length < (carried ? 2 : RAIL_LINES) || both.length < (carried ? 2 : RAIL_BESIDE)) return null;
  // Narrow, at the page's edge.
  const railLeft = Math.min(...rails.flatMap((part) => part.rail.map((word) => word.left)));
  const railRight = Math.max(...rails.flatMap((part) => part.rail.map((word) => word.right)));
  if (railRight - railLeft > RAIL_WIDTH * width) return null;
  if (side === 'left' && railLeft - pageLeft > 2 * height) return null;
  if (side === 'right' && pageRight - railRight > RAIL_WIDTH * width) return null;
  // A band of white runs between the rail and the main column, and the rail is one column, not a
  // table's first or last few.
  const mains = run.filter((part) => part.main.length);
  const railEdges = rails.map((part) => (side === 'right' ? part.rail[0].left : part.rail[part.rail.length - 1].right));
  const mainEdges = mains.map((part) => (side === 'right' ? part.main[part.main.length - 1].right : part.main[0].left));
  const white = side === 'right' ? Math.min(...railEdges) - Math.max(...mainEdges) : Math.min(...mainEdges) - Math.max(...railEdges);
  if (white < height / 2) return null;
  const railCells = rails.map((part) => makeLine(part.rail, part.line.page).cells);
  if (railCells.filter((cells) => cells.length >= 3).length * 4 > rails.length) return null;
  // A cell started inside the rail at one place on several lines is a table's column there.
  // (A box's figures in the rail, set right beside their labels, are no column of a table.)
  const inner = railCells.flatMap((cells) => cells.slice(1).filter((cell) => !cell.words[0].amount).map((cell) => cell.left));
  if (inner.some((at) => inner.filter((other) => Math.abs(other - at) < height / 2).length >= 3)) return null;
  // Figures alone just past a left rail's labels are the rail's own values: its gutter lies past them.
  const figureAlone = (words) => words.some((word) => word.amount) && words.every((word) => word.amount || /^(?:CR|DR)$/i.test(word.text));
  if (side === 'left' && both.filter((part) => figureAlone(makeLine(part.main, part.line.page).cells[0].words)).length >= 1) return null;
  // One of a row of columns alike (cards titled "Service 1 of 3" | "Service 2 of 3") is no rail.
  const shape = (words) => joinWords(words).replace(/\d+/g, '#');
  if (both.some((part) => /\p{L}/u.test(shape(part.rail))
    && makeLine(part.main, part.line.page).cells.some((cell) => shape(cell.words) === shape(part.rail)))) return null;
  // Most of its lines in words.
  if (rails.filter((part) => wordyPart(part.rail)).length * 3 < rails.length * 2) return null;
  // The main column holds a table: a heading of its own cells, rows of figures under it.
  const mainLine = (part) => makeLine(part.main, part.line.page);
  // (A heading's words run together in one cell with a plain phrase, "Mod What it was for", count as the heading's.)
  const headsColumns = (line) => {
    const { heading, other } = headingCounts(line);
    return line.cells.length >= 3 && !holdsValues(line) && heading >= 3 && other <= heading;
  };
  const heads = run.map((part) => part.main.length > 0 && headsColumns(mainLine(part)));
  const headings = run.filter((part, k) => heads[k]);
  if (!headings.length && !carried) return null;
  // Its rows under the heading, the rail's lines beside them: a rail runs down beside the table (on a
  // page after one with a rail at the same edge, what is left of the rail may end above the rows).
  const firstHead = carried ? 0 : heads.indexOf(true);
  const rowsUnder = run.slice(firstHead).filter((part) => part.main.some((word) => word.amount));
  if (rowsUnder.length < 2 || (!carried && !rowsUnder.some((part) => part.rail.length))) return null;
  // A rail runs on past the table, over its heading or under its rows; a table's own column keeps to them.
  const lastRow = run.map((part) => part.main.some((word) => word.amount)).lastIndexOf(true);
  // (Beside a heading's own wrapped lines a table's column may print its heading's upper words.)
  const headingPart = (part) => part.main.length > 0 && mainLine(part).cells.length >= 2 && isHeadingPart(mainLine(part));
  const headAt = heads.indexOf(true);
  if (!run.some((part, k) => part.rail.length && ((k < headAt && !headingPart(part)) || k > lastRow))) return null;
  // A table's own columns past the gutter are headed on its heading's lines and print figures first on
  // its rows; a rail's words beside the heading are its own (a name, a label of its facts).
  const k = (part) => run.indexOf(part);
  const headedBeside = headings.some((part) => headingsOnly(part.rail)
    || (k(part) > 0 && headingPart(run[k(part) - 1]) && headingsOnly(run[k(part) - 1].rail)));
  if (headedBeside) return null;
  const rows = both.filter((part) => part.main.some((word) => word.amount || word.date));
  // (A numbered step of the rail's help, "2 Approved Amount: the most ...", starts with a figure too.)
  const figuresFirst = rows.filter((part) => (part.rail[0].amount || /^\(?\$?\d/.test(part.rail[0].text)) && !wordyPart(part.rail)).length;
  if (figuresFirst * 3 > rows.length) return null;
  // Beside the rows, the rail speaks in words; a table's first columns hold its codes and dates there.
  const beside = both.filter((part) => part.main.some((word) => word.amount));
  if (beside.filter((part) => wordyPart(part.rail) && !part.rail[0].date).length * 2 < beside.length) return null;
  // Beside tables one under another the rail is read table by table: a table's heading under the
  // rows of the one before starts the next part (a claim's facts beside its own services).
  const starts = [];
  let rowsSince = false;
  run.forEach((part, k) => {
    if (heads[k] && !heads[k - 1] && rowsSince) {
      starts.push(k);
      rowsSince = false;
    }
    if (part.main.some((word) => word.amount)) rowsSince = true;
  });
  const pieces = [0, ...starts].map((start, p) => ({ from: run[start].line, to: run[(starts[p] ?? run.length) - 1].line }));
  return { x, side, edge, pieces, lines: rails.length };
}

// The page's rail, or null: each gap of a line wide enough for a gutter, near an edge, tried.
function pageRail(page, before) {
  const pageLeft = Math.min(...page.map((line) => line.left));
  const pageRight = Math.max(...page.map((line) => line.right));
  const width = pageRight - pageLeft;
  const tried = [];
  let best = null;
  for (const line of page) {
    for (let c = 1; c < line.cells.length; c += 1) {
      const [left, right] = [line.cells[c - 1].right, line.cells[c].left];
      if (right - left < line.height) continue;
      const side = right >= pageRight - RAIL_WIDTH * width ? 'right' : left <= pageLeft + RAIL_WIDTH * width ? 'left' : null;
      if (!side) continue;
      // The gutter hugs the edge the gap ends at (the rail's at the right, the main column's at the left):
      // the other side's longest line may reach into the gap.
      const x = right - line.height / 4;
      if (tried.some((other) => Math.abs(other - x) < line.height / 2)) continue;
      tried.push(x);
      const rail = railParted(page, x, side, before);
      if (rail && (!best || rail.lines > best.lines)) best = rail;
    }
  }
  return best;
}

// Each page's rail, found once for the lines given.
const railsFound = new WeakMap();
function railsOf(lines) {
  if (!railsFound.has(lines)) {
    const rails = new Map();
    let before = null;
    for (const page of [...new Set(lines.map((line) => line.page))]) {
      const rail = pageRail(lines.filter((line) => line.page === page), before);
      if (rail) rails.set(page, rail);
      before = rail;
    }
    railsFound.set(lines, rails);
  }
  return railsFound.get(lines);
}

// The rail's run for the line at i: the lines from the rail's first to its last, parted at its gutter.
function railAt(lines, i) {
  const rail = railsOf(lines).get(lines[i].page);
  if (!rail) return null;
  for (const piece of rail.pieces) {
    const from = lines.indexOf(piece.from);
    const to = lines.indexOf(piece.to);
    if (i >= from && i <= to) return { x: rail.x, from, to };
  }
  return null;
}
