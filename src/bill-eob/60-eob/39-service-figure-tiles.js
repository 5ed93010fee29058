// Services set out by their labels in any arrangement, no table round them: each
// figure after its label on its line ("Plan paid: $100.00; You owe: $20.00"),
// or under it (a label over its figure), in one block a service or in tiles
// set abreast. Each figure fills the box its own label names; the figures of
// one tile between two names of services are that service's line, checked by
// its arithmetic. A block of figures under no service's name, nor a total's,
// places nothing of any block.

// A figure's word, a stop or comma run on after it ("$20.00;"): its amount, or null.
function tileFigureOf(word) {
  const text = word.text.replace(/[;,]$/, '');
  return isAmountWord(text) ? amountOf(text) : null;
}

// The money box a figure's label names, or ''.
function tileFigureBox(label) {
  if (OVER_LIMIT.test(label.replace(TOTAL_LEAD, ''))) return 'notCovered';
  const box = labelledFigureBox(label);
  return EOB_MONEY.includes(box) ? box : '';
}

// Words of a label: letters, with the marks a label may hold; no digit.
const isTileLabel = (text) => /^\p{L}[\p{L} '’.\/&-]*$/u.test(text) && !/\d/.test(text);
const tileLabelText = (words) => collapse(withoutLeaders(words.map((word) => word.text).join(' ')).replace(/^[\s·|•;,:—–-]+|[\s·|•;,:—–-]+$/g, ''));

// The label of each figure among the lines: the words before it on its line since the figure before it, or else
// the cell right over it on the line above that holds no figure. [{box, value, word, words, line, left, top}], box ''
// where the label names none.
function tileFigures(lines) {
  const pairs = [];
  lines.forEach((line, i) => {
    const own = [];
    let loose = false;
    let since = 0;
    line.words.forEach((word, w) => {
      const value = tileFigureOf(word);
      if (value === null) return;
      // Its label: the words before it in its cell since the figure before it, else the cell before, of no figure.
      const c = line.cells.findIndex((cell) => word.left >= cell.left - 0.5 && word.right <= cell.right + 0.5);
      const inCell = (cell) => (one) => one.left >= cell.left - 0.5 && one.right <= cell.right + 0.5;
      let before = c < 0 ? [] : line.words.slice(since, w).filter(inCell(line.cells[c]));
      if (!before.length && c > 0) {
        const cell = line.words.slice(since, w).filter(inCell(line.cells[c - 1]));
        if (cell.length === line.words.filter(inCell(line.cells[c - 1])).length) before = cell;
      }
      since = w + 1;
      let words = before;
      if (!before.length) {
        const above = lines[i - 1];
        const near = above && above.page === line.page && line.top - above.bottom <= 1.6 * Math.max(line.height, above.height);
        const cell = near && above.cells.find((one) => one.words.some((over) => over.left < word.right && over.right > word.left));
        if (!cell || cell.words.some((over) => tileFigureOf(over) !== null)) {
          loose = true;
          return;
        }
        words = cell.words;
      }
      const label = tileLabelText(words);
      if (!isTileLabel(label)) {
        loose = true;
        return;
      }
      const box = tileFigureBox(label);
      own.push({ box, label, value: Math.abs(value), word, words, line: words[0].line, left: Math.min(words[0].left, word.left), top: words[0].top });
    });
    // Figures with no label of their own beside labelled ones (a grid set on its side): their block tells no box.
    pairs.push(...own.map((pair) => (loose ? { ...pair, loose } : pair)));
  });
  return pairs;
}

// Where a label's box comes again further along one line, tiles stand abreast: the left edges where each tile starts.
function tileStarts(pairs, height) {
  const starts = [];
  for (const line of new Set(pairs.map((pair) => pair.line))) {
    const own = pairs.filter((pair) => pair.line === line).sort((a, b) => a.left - b.left);
    const seen = new Set();
    let lineStarts = [own[0].left];
    for (const pair of own) {
      if (seen.has(pair.box)) {
        lineStarts.push(pair.left);
        seen.clear();
      }
      seen.add(pair.box);
    }
    if (lineStarts.length < 2) lineStarts = [];
    for (const left of lineStarts) if (!starts.some((start) => Math.abs(start - left) <= 2 * height)) starts.push(left);
  }
  return starts.sort((a, b) => a - b);
}

// The figures of one tile in runs, each the figures of one block: a run ends where a box comes again, where words of
// no figure stand between, or far below. A figure under a label of no box still belongs to its block.
const wordKey = (word) => `${word.line.page}:${word.top}:${word.left}`;
function tileRuns(lines, pairs, span) {
  const used = new Set(pairs.flatMap((pair) => [pair.word, ...pair.words].map(wordKey)));
  const inSpan = (word) => word.left >= span.left && word.left < span.right;
  const sorted = [...pairs].sort((a, b) => a.top - b.top || a.left - b.left);
  const runs = [];
  let run = [];
  for (const pair of sorted) {
    const last = run[run.length - 1];
    const lastLine = last && last.word.line;
    const between = last ? lines.filter((line) => line.page === pair.line.page && line.top > lastLine.top && line.top < pair.line.top) : [];
    const apart = last && (lastLine.page !== pair.line.page || pair.top - lastLine.bottom > 1.6 * Math.max(pair.line.height, lastLine.height)
      || between.some((line) => line.words.some((word) => inSpan(word) && !used.has(wordKey(word)))));
    if (last && (apart || (pair.box && run.some((one) => one.box === pair.box)))) {
      runs.push(run);
      run = [];
    }
    run.push(pair);
  }
  if (run.length) runs.push(run);
  return runs.map((one) => one.filter((pair) => pair.box)).filter((one) => one.length);
}

// A run's first line, only the words over its tile.
function tileHeading(run, span) {
  const line = run[0].line;
  if (span.left === -Infinity && span.right === Infinity) return line;
  const words = line.words.filter((word) => word.left >= span.left && word.left < span.right);
  return Object.assign(makeLine(words, line.page), { index: line.index, table: line.table });
}

// The notes a block's service points to, after their label on a line of its figures or right under them
// ("Note ........ D, E"), or ''.
function tileNotes(lines, run, span) {
  const own = [...new Set(run.map((pair) => pair.word.line))];
  const last = own[own.length - 1];
  const next = lines[lines.indexOf(last) + 1];
  if (next && next.page === last.page && next.top - last.bottom <= 1.6 * Math.max(next.height, last.height)
    && !serviceTitle(collapse(next.text.replace(/\t/g, ' ')))) own.push(next);
  for (const line of own) {
    const cells = line.cells.filter((cell) => cell.left >= span.left && cell.left < span.right);
    for (let c = 0; c + 1 < cells.length; c += 1) {
      const noted = NOTE_PART.exec(collapse(`${withoutLeaders(cells[c].text)} ${cells[c + 1].text}`));
      if (noted) return noted[1].split(/\s*,\s*/).join(', ');
    }
  }
  return '';
}

// The claim's services set out by labelled figures: {lines, totals}, or null where there are none.
function serviceFigureTiles(layout, lines, serviceDate) {
  // A strip of the claim's sums ("Claim totals — Billed $435.00 · Allowed $241.05") gives its totals.
  const totals = {};
  const strips = lines.filter((line) => {
    const sums = labelledSums({ cells: [line.text.replace(/\t/g, ' ')] });
    if (sums) for (const [box, value] of Object.entries(sums)) if (totals[box] === undefined) totals[box] = value;
    return sums;
  });
  const own = lines.filter((line) => !isProse(line) && !strips.includes(line));
  const pairs = tileFigures(own);
  if (!pairs.some((pair) => pair.box && !pair.loose)) return null;
  const height = Math.min(...pairs.map((pair) => pair.line.height));
  const starts = tileStarts(pairs.filter((pair) => pair.box && !pair.loose), height);
  const spans = starts.length > 1 ? starts.map((start, k) => ({ left: k ? start - height : -Infinity, right: k + 1 < starts.length ? starts[k + 1] - height : Infinity }))
    : [{ left: -Infinity, right: Infinity }];
  const read = [];
  const blocks = [];
  for (const span of spans) {
    const tilePairs = pairs.filter((pair) => pair.left >= span.left && pair.left < span.right);
    for (const run of tileRuns(own, tilePairs, span)) {
      const heading = tileHeading(run, span);
      const service = serviceAbove(layout, heading, spans.length > 1 ? span : null);
      blocks.push({ run, heading, service, span });
    }
  }
  for (const { run, heading, service, span } of blocks.sort((a, b) => a.heading.page - b.heading.page || a.heading.top - b.heading.top || a.heading.left - b.heading.left)) {
    if (run.some((pair) => pair.loose)) continue;
    if (!service) {
      // Sums each labelled as a total, or under a title of totals over the whole line.
      const totalled = run.every(({ label }) => TOTAL_LEAD.test(`${label} `)) || (spans.length === 1 && isTotalsRun(layout, [{ line: heading, pairs: run }]));
      // A block under no service's name leaves the others' services in doubt too.
      if (!totalled) return null;
      for (const { box, value } of run) if (CLAIM_TOTAL_BOX[box] && totals[CLAIM_TOTAL_BOX[box]] === undefined) totals[CLAIM_TOTAL_BOX[box]] = value;
      continue;
    }
    const fields = serviceFields(service, serviceDate);
    for (const { box, value } of run) fields[box] = value;
    const notes = fields.reasonCodes ? '' : tileNotes(own, run, span);
    if (notes) fields.reasonCodes = notes;
    read.push(eobLineChecked(fields, [...service.text, ...run.map(({ label, word }) => `${label} ${word.text}`)].join(' ')));
  }
  return read.length ? { lines: read, totals } : null;
}
