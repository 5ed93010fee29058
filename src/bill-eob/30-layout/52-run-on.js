// A table that runs on over a page break without its heading: its rows at
// the next page's top, past a running head, a line saying that the table
// goes on, or fine print, go on under its columns. The part on the next page
// is laid out on its own (its columns stand a little apart from the first
// part's), so its columns are its own stretches, each matched in order to the
// first part's column that holds the same kind of value nearest where it
// stands.

// Lines at the next page's top that may stand before its rows.
const RUN_ON_LEAD = 8;
// How far a run-on row's amounts may stand from the first part's columns (of the row's height).
const RUN_ON_SLACK = 2;

// What a column holds: amounts, dates, other values (codes, units) or text.
function valuesKind(words) {
  if (words.some((word) => word.amount)) return 'amount';
  if (words.some((word) => word.date)) return 'date';
  if (words.length && words.every((word) => isValueWord(word.text) || /^\d+(?:\.\d+)?$/.test(word.text))) return 'value';
  return 'text';
}

// Where each of a table's columns stands and what it holds, from its rows (totals and groups aside):
// {left, right, kind}, or the column's own span for one its rows leave empty, holding amounts when its
// heading names money (a column of adjustments that the first page's rows leave empty).
function columnExtents(table) {
  if (table.extents) return table.extents;
  const byColumn = table.spans.map(() => []);
  for (const line of table.lines) {
    if (line.group || !line.amountWords.length || isSumRow(line)) continue;
    lineColumns(line.words, table.spans).forEach((at, word) => byColumn[at].push(word));
  }
  return table.spans.map((span, c) => (byColumn[c].length
    ? { left: Math.min(...byColumn[c].map((word) => word.left)), right: Math.max(...byColumn[c].map((word) => word.right)), kind: valuesKind(byColumn[c]), signs: signsOf(byColumn[c]) }
    : { left: span.left, right: span.right, kind: columnShape(span.heading || '', '') === 'amount' ? 'amount' : '' }));
}

// Whether a column's amounts are all printed as credits (a minus, CR, parentheses), none are, or some.
function signsOf(words) {
  // A credit's mark may stand apart after its figure ("142.60  CR").
  const marked = new Set(words.filter((word) => /^(?:CR|Cr|CREDIT)$/.test(word.text)).map((word) => word.line));
  const credits = words.filter((word) => word.amount && (amountOf(word.text) < 0 || marked.has(word.line))).length;
  const all = words.filter((word) => word.amount).length;
  return !all ? '' : !credits ? 'plain' : credits === all ? 'credit' : 'mixed';
}

// Whether a run-on's column of amounts went to a column whose figures carry the other sign (plain
// charges under a column of credits only, or credits under one of plain charges): the part laid out
// afresh stands elsewhere than its figures' place, and the match tells nothing.
// So is a column of the run-on that prints two figures on one line: it stands over two of the columns.
function signsCrossed(stretches, extents, match) {
  const twoOnALine = (stretch) => {
    const lines = stretch.body.filter((word) => word.amount).map((word) => word.line);
    return new Set(lines).size < lines.length;
  };
  return stretches.some((stretch, j) => {
    if (twoOnALine(stretch)) return true;
    const [mine, theirs] = [signsOf(stretch.body), extents[match[j]].signs];
    return valuesKind(stretch.body) === 'amount' && ['plain', 'credit'].includes(mine) && ['plain', 'credit'].includes(theirs) && mine !== theirs;
  });
}

// The first part's column for each of the run-on's stretches, in order: each stretch nearest a column
// of its kind (amounts by their right edge, the rest by their left); stretches that share a line go to
// one column only when both hold text.
// A stretch of words set wholly within a column of text of the first part is the rest of that column's
// text ("MORPHINE SULFATE UP TO" then "10" then "MG"), figures too when they go on a line of text before them there.
function matchedColumns(stretches, extents) {
  const within = (stretch, extent) => {
    const slack = Math.max(...stretch.body.map((word) => word.height));
    return stretch.left >= extent.left - slack && stretch.right <= extent.right + slack;
  };
  const shareLine = (a, b) => a.body.some((word) => b.body.some((other) => other.line === word.line));
  const kinds = stretches.map((stretch) => valuesKind(stretch.body));
  kinds.forEach((kind, j) => {
    const tail = kind === 'value' && j > 0 && kinds[j - 1] === 'text' && shareLine(stretches[j - 1], stretches[j]);
    if (tail && extents.some((extent) => extent.kind === 'text' && within(stretches[j - 1], extent) && within(stretches[j], extent))) kinds[j] = 'text';
  });
  const place = (j, c) => {
    const [mine, theirs] = [kinds[j], extents[c].kind];
    // Dates go under the column of dates however far the part laid out afresh moved them.
    const unlike = !theirs || mine === theirs ? 0 : mine === 'amount' || theirs === 'amount' ? 1e4 : mine === 'date' || theirs === 'date' ? 1e3 : 60;
    const edge = mine === 'amount' ? stretches[j].right - extents[c].right
      : mine === 'text' && theirs === 'text' && within(stretches[j], extents[c]) ? 0 : stretches[j].left - extents[c].left;
    return unlike + Math.abs(edge);
  };
  const together = (j) => (!shareLine(stretches[j - 1], stretches[j]) ? 0 : kinds[j - 1] === 'text' && kinds[j] === 'text' ? 20 : 1e4);
  const cost = [];
  const from = [];
  stretches.forEach((_, j) => {
    cost.push([]);
    from.push([]);
    extents.forEach((__, c) => {
      let best = j ? Infinity : 0;
      let at = -1;
      for (let k = 0; j && k <= c; k += 1) {
        const before = cost[j - 1][k] + (k === c ? together(j) : 0);
        if (before < best) [best, at] = [before, k];
      }
      cost[j].push(best + place(j, c));
      from[j].push(at);
    });
  });
  const match = [];
  let c = cost[stretches.length - 1].indexOf(Math.min(...cost[stretches.length - 1]));
  for (let j = stretches.length - 1; j >= 0; j -= 1) {
    match[j] = c;
    c = from[j][c];
  }
  return match;
}

// Whether the run-on's columns of amounts, fewer than the first part's, could stand under other columns
// about as well: the part laid out afresh may leave any of them empty, and its figures then tell nothing
// of which one.
function amountsInDoubt(stretches, extents, height) {
  const mine = stretches.filter((stretch) => valuesKind(stretch.body) === 'amount').map((stretch) => stretch.right);
  const theirs = extents.filter((extent) => extent.kind === 'amount').map((extent) => extent.right);
  if (mine.length >= theirs.length || theirs.length > 12) return false;
  const costs = [];
  const walk = (j, from, cost) => {
    if (j === mine.length) {
      costs.push(cost);
      return;
    }
    for (let c = from; c <= theirs.length - (mine.length - j); c += 1) walk(j + 1, c + 1, cost + Math.abs(mine[j] - theirs[c]));
  };
  walk(0, 0, 0);
  costs.sort((a, b) => a - b);
  return costs.length > 1 && costs[1] - costs[0] < 2 * height;
}

// The table's part on the page after its own, or null.
function runOnTable(lines, table) {
  const page = table.page + 1;
  const top = lines.findIndex((line) => line.page === page);
  if (top < 0) return null;
  // Only the page's last table runs on: past another table's heading set below it (the next claim's), the rows
  // at the next page's top are that table's. One set beside it (a side column of its own) is no later table.
  const last = table.lines[table.lines.length - 1];
  const end = lines.indexOf(last);
  const below = (line) => line.page === table.page && line.top > last.bottom && line.table !== table && (line.table || isHeadingLine(line));
  if (lines.slice(end + 1, top).some(below)) return null;
  const extents = columnExtents(table);
  const height = table.height;
  const amountColumns = extents.filter((extent) => extent.kind === 'amount');
  const slack = RUN_ON_SLACK * height;
  const inColumns = (line) => line.amountWords.length > 0 && line.amountWords.every((word) => amountColumns.some((extent) => word.right > extent.left - slack && word.left < extent.right + slack));
  const rowLike = (line) => inColumns(line) && !isProse(line)
    && ((!isLabelledLine(line) && (line.hasDate || CODE_RX.test(line.text))) || (isSumRow(line) && line.amountWords.length >= 2));
  // A row's credit lines ("Payment - Plan  (1412.48)") or a group's subtotal may go on at the page's top
  // before the next row: undated lines in the columns, up to a row of the table's own.
  const creditLine = (line) => inColumns(line) && !isProse(line) && !isSentence(line) && !isLabelledLine(line);
  const creditLinesBefore = (k) => {
    if (!creditLine(lines[k])) return false;
    for (let m = k + 1; m < lines.length && m < top + RUN_ON_LEAD && lines[m].page === page; m += 1) {
      if (rowLike(lines[m])) return true;
      if (lines[m].table || isHeadingLine(lines[m]) || (lines[m].amountWords.length && !creditLine(lines[m]))) return false;
    }
    return false;
  };
  let first = -1;
  for (let k = top; k < lines.length && k < top + RUN_ON_LEAD && lines[k].page === page; k += 1) {
    if (lines[k].table || isHeadingLine(lines[k])) return null;
    if (rowLike(lines[k]) || creditLinesBefore(k)) {
      first = k;
      break;
    }
    // Figures before the rows go on are a block of the paper's own, unless set in a sentence (fine print).
    if (lines[k].amountWords.length && !isSentence(lines[k])) return null;
  }
  if (first < 0) return null;
  // A table of groups of rows may open its next group right at the page's top.
  if (first > top && table.rows.some((row) => row.group) && opensGroup(lines, first - 1, [], height, null)) first -= 1;
  const ref = table.headingLines[table.headingLines.length - 1] || table.headRef;
  const body = tableBody(lines, first, { page, left: ref.left, height: ref.height, bottom: lines[first].top }, lines[first].top);
  if (!body.some((line) => line.amountWords.length)) return null;
  // Its columns stand where its rows in the table's columns put them (a block under its total has no say).
  // A credit's mark set apart from its figure, and a date set wide, join their stretch as under a heading.
  const stretches = spannedJoined(bodyColumns(body.filter((line) => !line.group && (!line.amountWords.length || inColumns(line))), height), []);
  const match = matchedColumns(stretches, extents);
  // Figures whose column is in doubt go under no heading: their rows are shown unread, never guessed.
  const doubt = amountsInDoubt(stretches, extents, height) || signsCrossed(stretches, extents, match);
  const spanOf = (span, mine) => ({ ...span, left: Math.min(...mine.map((stretch) => stretch.left)), right: Math.max(...mine.map((stretch) => stretch.right)) });
  const spans = table.spans.map((span, c) => {
    const mine = stretches.filter((stretch, j) => match[j] === c && !(doubt && valuesKind(stretch.body) === 'amount'));
    return mine.length ? spanOf(span, mine) : null;
  });
  const unheaded = stretches.filter((stretch) => doubt && valuesKind(stretch.body) === 'amount');
  const all = unheaded.length ? [...table.spans, { heading: '', left: 0, right: 0 }] : table.spans;
  if (unheaded.length) spans.push(spanOf(all[all.length - 1], unheaded));
  // Rows laid out under the columns this part fills; a column it leaves empty gets an empty cell.
  const used = spans.map((span, c) => c).filter((c) => spans[c]);
  const rows = tableRows(body, used.map((c) => ({ ...spans[c], body: [], heading: [] })), height).map((row) => {
    const words = all.map((_, c) => (row.group ? (c ? [] : row.words.flat()) : row.words[used.indexOf(c)] || []));
    return { ...row, words, cells: words.map(cellText) };
  });
  const nextSpans = all.map((span, c) => spans[c] || span);
  const next = { ...table, page, headingLines: [], headRef: ref, lines: body, spans: nextSpans, extents: null };
  Object.assign(next, stackedApart(nextSpans, rows));
  // A column of text spans as wide as any part printed it (descriptions run longer on one page than another).
  const widest = (extent, c) => (extent.kind === 'text' && extents[c].kind === 'text'
    ? { ...extent, left: Math.min(extent.left, extents[c].left), right: Math.max(extent.right, extents[c].right) } : extent);
  next.extents = unheaded.length ? extents : columnExtents(next).map((extent, c) => (spans[c] ? widest(extent, c) : extents[c]));
  return next;
}

// A table whose rows go on under the same columns on the same page after a few lines of their own between
// (a claim's payment line and notes, the next claim's bar), its heading not printed again: a service's rows (a date
// and a code) whose every figure stands flush under a column of the table's figures. Or null.
const RESUME_LEAD = 8;
function resumedTable(lines, table) {
  const end = lines.indexOf(table.lines[table.lines.length - 1]);
  const amountColumns = columnExtents(table).filter((extent) => extent.kind === 'amount');
  if (end < 0 || amountColumns.length < 2) return null;
  const near = 0.5 * table.height;
  const flush = (line) => line.amountWords.length >= 2
    && line.amountWords.every((word) => amountColumns.some((extent) => Math.abs(word.right - extent.right) < near));
  const rowLike = (line) => line.hasDate && CODE_RX.test(withoutAmounts(line.text)) && flush(line) && !isProse(line) && !isLabelledLine(line) && !isSumRow(line);
  let first = -1;
  for (let k = end + 1; k < lines.length && k <= end + RESUME_LEAD && lines[k].page === table.page; k += 1) {
    if (lines[k].table || isHeadingLine(lines[k])) return null;
    if (rowLike(lines[k])) {
      first = k;
      break;
    }
  }
  if (first < 0) return null;
  const ref = table.headingLines[table.headingLines.length - 1] || table.headRef;
  const body = tableBody(lines, first, { page: table.page, left: ref.left, height: ref.height, bottom: lines[first].top }, lines[first].top);
  if (!body.some((line) => line.amountWords.length)) return null;
  const rows = tableRows(body, table.spans.map((span) => ({ ...span, body: [], heading: [] })), table.height);
  const next = { ...table, headingLines: [], headRef: ref, lines: body, extents: null };
  Object.assign(next, stackedApart(table.spans, rows));
  return next;
}
