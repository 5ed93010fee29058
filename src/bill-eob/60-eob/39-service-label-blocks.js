// Services set as blocks of labelled figures, no table round them: each
// service's name and code, its date, then its figures one label a line
// ("Billed  $240.00" over "Plan paid  $88.40"), or a few labels a line. Each
// block is the line of the service named over it, each label filling the box
// it names; a block under a total's words gives the claim's totals by its
// labels. A block that is neither, or that names a box twice, leaves them all
// unread.

// "Plan paid: $88.40", "Billed $240.00 · Allowed $128.40": a label of words before each figure.
const LABELLED_FIGURE = /(\p{L}[\p{L} '’.\/-]*?)\s*:?\s*(\(?-?\$?[\d,]+\.\d{2}\)?(?:\s*CR\b)?)(?=\s|$)/gu;
const TOTAL_LEAD = /^(?:claim\s+)?(?:sub-?)?totals?\s+/i;
const TOTAL_TITLE = /^(?:claim\s+|your\s+)?(?:sub-?)?totals?\b(?:\s+for\s+(?:this|the)\s+claim)?\s*:?$/i;

// The line's labels with their figures, [{label, value}], or null where any of its words is neither.
function labelledFigureLine(line) {
  if (line.table || !line.amountWords.length) return null;
  const text = collapse(line.text.replace(/\t/g, ' '));
  const pairs = [];
  let end = 0;
  for (const found of text.matchAll(LABELLED_FIGURE)) {
    if (!/^[\s·|•;,]*$/.test(text.slice(end, found.index))) return null;
    pairs.push({ label: collapse(found[1]), value: found[2] });
    end = found.index + found[0].length;
  }
  return pairs.length && /^[\s·|•;,.]*$/.test(text.slice(end)) ? pairs : null;
}

// The money box a label names ("Plan allowed", "Total billed"), or ''.
function labelledFigureBox(label) {
  const plain = label.replace(TOTAL_LEAD, '');
  const found = COLUMN_LABELS().find(([, pattern, , money]) => money && pattern.test(plain));
  return found ? found[0] : '';
}

// Runs of labelled-figure lines set one right under the other among the lines: [[{line, pairs}]].
function labelledRuns(lines) {
  const runs = [];
  let run = [];
  for (const line of lines) {
    const pairs = labelledFigureLine(line);
    const last = run[run.length - 1];
    const close = last && last.line.page === line.page && line.top - last.line.bottom <= 1.6 * Math.max(line.height, last.line.height);
    if (run.length && (!pairs || !close)) {
      runs.push(run);
      run = [];
    }
    if (pairs) run.push({ line, pairs });
  }
  if (run.length) runs.push(run);
  return runs;
}

// Whether the run stands under a title of a total ("Claim totals"), or every label in it names a total.
function isTotalsRun(layout, run) {
  const first = run[0].line;
  const above = layout.lines[first.index - 1];
  const titled = above && !above.table && above.page === first.page && !above.amountWords.length
    && first.top - above.bottom <= 1.6 * first.height && TOTAL_TITLE.test(collapse(above.text.replace(/\t/g, ' ')));
  return titled || run.every(({ pairs }) => pairs.every(({ label }) => TOTAL_LEAD.test(`${label} `)));
}

// The run's figures by the boxes their labels name, or null where a box is named twice.
function runFigures(run) {
  const figures = {};
  for (const { pairs } of run) {
    for (const { label, value } of pairs) {
      const box = labelledFigureBox(label);
      const read = box ? amountOf(value) : null;
      if (read === null || read === undefined) continue;
      if (figures[box] !== undefined) return null;
      figures[box] = Math.abs(read);
    }
  }
  return figures;
}

// The claim's services set as blocks of labelled figures: {lines, totals}, or null where it prints none so.
function serviceLabelBlocks(layout, lines, serviceDate) {
  const read = [];
  const totals = {};
  for (const run of labelledRuns(lines)) {
    const figures = runFigures(run);
    if (!figures) return null;
    if (!EOB_MONEY.some((role) => figures[role] !== undefined)) continue;
    if (isTotalsRun(layout, run)) {
      for (const [role, box] of Object.entries(CLAIM_TOTAL_BOX)) if (figures[role] !== undefined && totals[box] === undefined) totals[box] = figures[role];
      continue;
    }
    const service = serviceAbove(layout, run[0].line);
    if (!service) return null;
    const fields = serviceFields(service, serviceDate);
    for (const role of EOB_MONEY) if (figures[role] !== undefined) fields[role] = figures[role];
    read.push(eobLineChecked(fields, [...service.text, ...run.map(({ line }) => collapse(line.text.replace(/\t/g, ' ')))].join(' ')));
  }
  if (!read.length) return null;
  // A strip of the claim's sums ("Claim totals — Billed $435.00 · Allowed $241.05") under the blocks.
  for (const line of lines) {
    const sums = line.table ? null : labelledSums({ cells: [line.text.replace(/\t/g, ' ')] });
    if (sums) for (const [box, value] of Object.entries(sums)) if (totals[box] === undefined) totals[box] = value;
  }
  return { lines: read, totals };
}
