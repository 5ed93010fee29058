// Every table of a paper: found by its heading, its columns by where its
// heading and its rows stand, each row's cells under their columns. A table
// that runs on over a page break without its heading goes on under the
// columns it had.

// Columns of figures set so close that their figures run together ("Ins Pd  Adj" over "201.40 110.60"):
// a column that prints as many figures on a line as one line of its heading has known phrases is
// parted into a column a phrase, each figure going to the one whose figures' right edge it stands nearest.
function runTogetherApart(columns) {
  return columns.flatMap((column) => {
    const byLine = new Map();
    for (const word of column.body) if (word.amount) byLine.set(word.line, [...(byLine.get(word.line) || []), word]);
    const most = Math.max(0, ...[...byLine.values()].map((words) => words.length));
    if (most < 2) return [column];
    const levels = [...new Set(column.heading.map((word) => word.level))];
    const phrasesOf = (level) => headingRuns(column.heading.filter((word) => word.level === level)).flatMap((run) => headingPhrases(run));
    const level = levels.find((at) => phrasesOf(at).length === most && phrasesOf(at).every((phrase) => phrase.known));
    if (level === undefined) return [column];
    const full = [...byLine.values()].filter((words) => words.length === most).map((words) => [...words].sort((a, b) => a.left - b.left));
    const edges = Array.from({ length: most }, (_, i) => full.reduce((sum, words) => sum + words[i].right, 0) / full.length);
    const nearest = (word) => edges.reduce((best, edge, i) => (Math.abs(word.right - edge) < Math.abs(word.right - edges[best]) ? i : best), 0);
    const parts = phrasesOf(level).map((phrase) => ({ body: [], heading: [...phrase] }));
    for (const word of column.body) parts[nearest(word)].body.push(word);
    for (const word of column.heading.filter((other) => other.level !== level)) parts[nearest(word)].heading.push(word);
    return parts.map((part) => {
      const all = [...part.body, ...part.heading];
      return { ...part, left: Math.min(...all.map((word) => word.left)), right: Math.max(...all.map((word) => word.right)) };
    });
  });
}

// A row set off its columns (a credit's date indented under its charge's, running on under the code beside
// it) joins two columns' stretches into one. Where two headings, each a known phrase set apart on one line,
// stand over one stretch, and the rows that all leave a blank at one place between them are as many at least, the stretch parts
// there; each word of the rows set across the blank goes with the side it mostly stands over. Only a stretch
// of no amount: dates, codes and words.
function bridgedApart(columns, headingWords) {
  const runs = [...new Set(headingWords.map((word) => word.level))].flatMap((level) => headingRuns(headingWords.filter((word) => word.level === level)))
    .filter((run) => knownHeading(run)).map((run) => ({ left: run[0].left, right: run[run.length - 1].right }));
  return columns.flatMap(function part(column) {
    const over = runs.filter((run) => overlapOf(run, column) > 0).sort((a, b) => a.left - b.left);
    const lines = [...new Set(column.body.map((word) => word.line))];
    // Figures run together under headings set close are parted by their own rule.
    if (over.length < 2 || lines.length < 3 || column.body.some((word) => word.amount)) return [column];
    for (let i = 0; i + 1 < over.length; i += 1) {
      const [from, to] = [(over[i].left + over[i].right) / 2, (over[i + 1].left + over[i + 1].right) / 2];
      const edges = column.body.map((word) => word.right + 0.5).filter((x) => x > from && x < to);
      const crossing = (x) => lines.filter((line) => column.body.some((word) => word.line === line && word.left < x && word.right > x));
      const sided = (x) => lines.filter((line) => column.body.some((word) => word.line === line && word.right <= x)
        && column.body.some((word) => word.line === line && word.left >= x));
      const x = edges.sort((a, b) => crossing(a).length - crossing(b).length || sided(b).length - sided(a).length)[0];
      if (x === undefined) continue;
      const crossed = crossing(x).length;
      if (!crossed || crossed > sided(x).length || sided(x).length < 2) continue;
      const leftOf = (word) => (word.left < x && word.right > x ? x - word.left >= word.right - x : word.right <= x);
      const side = (words) => (words.length ? { left: Math.min(...words.map((word) => word.left)), right: Math.max(...words.map((word) => word.right)), body: words, heading: [] } : null);
      const [left, right] = [side(column.body.filter(leftOf)), side(column.body.filter((word) => !leftOf(word)))];
      if (left && right) return [left, ...part(right)];
    }
    return [column];
  });
}

// A heading line over the others whose every cell stands over two columns or more, each headed below it
// ("PRIMARY CARRIER" over "Allowed  Paid  Pt Resp"), names groups of columns, not columns: each cell's
// group is the run of columns it is set most nearly centred over, from those its words stand over.
// The words of a heading wrapped over lines each line up with their own column ("Billed  Contract" over
// "Amt  Adj."); a group's, centred over the group, mostly do not.
// columns: as placed with the line's words; placedWithout(): the columns placed without them.
// -> {groups: the group's text of each column ('' for none), columns: those without the line's words}, or null.
function columnGroups(line, columns, placedWithout) {
  const hits = line.cells.map((cell) => columns.map((column, c) => (column.heading.some((word) => word.level === 0
    && cell.words.some((own) => own.left === word.left && own.top === word.top && own.text === word.text)) ? c : -1)).filter((c) => c >= 0));
  if (!hits.length || hits.some((found) => found.length < 2)) return null;
  const bare = placedWithout();
  if (bare.length !== columns.length || !hits.every((found) => found.every((c) => bare[c].heading.length > 0))) return null;
  const near = 0.3 * line.height;
  const linesUp = (word) => bare.some((column) => Math.abs(word.left - column.left) < near || Math.abs(word.right - column.right) < near
    || Math.abs(word.left + word.right - column.left - column.right) < 2 * near);
  const words = line.cells.flatMap((cell) => cell.words);
  if (2 * words.filter(linesUp).length >= words.length) return null;
  const groups = columns.map(() => '');
  let from = 0;
  hits.forEach((found, k) => {
    const [first, last] = [found[0], found[found.length - 1]];
    const to = k + 1 < hits.length ? hits[k + 1][0] - 1 : columns.length - 1;
    const centre = (line.cells[k].left + line.cells[k].right) / 2;
    let best = null;
    for (let l = from; l <= first; l += 1) {
      for (let r = last; r <= to; r += 1) {
        const off = Math.abs(centre - (bare[l].left + bare[r].right) / 2);
        if (!best || off < best.off) best = { l, r, off };
      }
    }
    for (let c = best.l; c <= best.r; c += 1) groups[c] = collapse(line.cells[k].text);
    from = best.r + 1;
  });
  return { groups, columns: bare };
}

// The table of a heading and its body. printed: words placed by a PDF, not pasted text's character columns.
function tableOf(headingLines, body, printed = false) {
  const height = (body.find(isRowAnchor) || body[0]).height;
  const headingWords = headingLines.flatMap((line, level) => line.words.filter((word) => !/^\([A-Z]\)$/.test(word.text)).map((word) => ({ ...word, level })));
  const columnsOf = (words) => runTogetherApart(headedColumns(spannedJoined(bridgedApart(bodyColumns(body, height), words), words), words, printed));
  let columns = columnsOf(headingWords);
  const grouped = printed && headingLines.length > 1 ? columnGroups(headingLines[0], columns, () => columnsOf(headingWords.filter((word) => word.level > 0))) : null;
  if (grouped) columns = grouped.columns.map((column, c) => ({ ...column, group: grouped.groups[c] }));
  const spans = columns.map((column) => ({ heading: headingText(column.heading), left: column.left, right: column.right, ...(column.group ? { group: column.group } : {}), ...tiersOf(column.heading) }));
  const rows = tableRows(body, columns, height);
  // Descriptions printed under their rows make a column of their own, standing past the others.
  if (body.some((line) => line.descUnder)) {
    const edge = Math.max(...body.map((line) => line.right));
    spans.push({ heading: 'Description', left: edge + 1, right: edge + 1 });
    for (const row of rows) {
      const under = row.group ? null : body[body.indexOf(row.line) + 1];
      const words = under && under.descUnder ? [...under.words] : [];
      row.words.push(words);
      row.cells.push(cellText(words));
    }
  }
  return { page: body[0].page, headingLines, lines: body, height, spans, ...stackedApart(spans, rows) };
}

// A heading of two names ("Patient / Provider", "Service Date / Claim
// Number") over a cell of two values stacked, or set apart by a slash: two
// columns, the first line (or what stands before the slash) under the first
// name, the rest under the second. A column of amounts is never parted: a
// "Payments / Adjustments" column holds one amount.
const STACKED_HEADING = /^(.*\p{L}.*?)\s*\/\s*(.*\p{L}.*)$/u;
const CLINICIAN_HEADING = /\b(?:provider|doctor|physician|clinician|rendering|staff|anesthetist|surgeon)\b/i;
const CLINICIAN_NAME = /^[A-Z][\w.'-]*(?:\s+[A-Z][\w.'-]*){1,3},\s*(?:MD|DO|CRNA|NP|PA|PA-C|DC|DPM|PT|DPT|RN|AA|CAA|DDS|DMD|OD)$/;

const NETWORK_STATUS = /(?:^|\s)(?:in|out\s+of|out-of)[\s-]*network$/i;

// A heading of two lines whose upper line names two things set apart by a slash ("Code / Mod" over
// "Service"): its lines as the names of two values, the cell's first line under the upper one.
function tiersOf(words) {
  const levels = [...new Set(words.map((word) => word.level))].sort((a, b) => a - b);
  if (levels.length !== 2) return {};
  const [upper, lower] = levels.map((level) => headingText(words.filter((word) => word.level === level)));
  return STACKED_HEADING.test(upper) && !STACKED_HEADING.test(lower) ? { tiers: [upper, lower] } : {};
}

function stackedApart(spans, rows) {
  const parted = spans.map((span, c) => {
    const found = STACKED_HEADING.exec(span.heading);
    if (!found || rows.some((row) => row.words[c].some((word) => word.amount))) return null;
    if (span.tiers && rows.some((row) => new Set(row.words[c].map((word) => word.line)).size > 1)) return span.tiers;
    // Two names of one thing ("CPT/HCPCS") head one value: only cells of two values part.
    const twoValues = rows.some((row) => row.words[c].some((word) => word.text === '/' || word.line !== row.words[c][0].line));
    if (!twoValues) return null;
    const [first, second] = [found[1], found[2]];
    return knownHeading([{ text: first }]) || knownHeading(first.split(' ').map((text) => ({ text }))) ? [first, second] : null;
  });
  if (!parted.some(Boolean)) return { columns: spans, rows };
  const columns = spans.flatMap((span, c) => (parted[c] ? parted[c].map((heading) => ({ ...span, heading })) : [span]));
  const split = (words, names, tiered) => {
    if (tiered) return [words.filter((word) => word.line === words[0].line), words.filter((word) => word.line !== words[0].line)];
    // A clinician's name alone ("Dale Whitcomb, CRNA") under a heading that names clinicians second is the second value.
    if (names && words.length && words.every((word) => word.line === words[0].line) && CLINICIAN_NAME.test(joinWords(words))) return [[], words];
    const slash = words.findIndex((word) => word.text === '/');
    if (slash > 0) return [words.slice(0, slash), words.slice(slash + 1)];
    // A network's status wrapped over lines ("Out of" over "network") is the second value whole.
    const status = NETWORK_STATUS.exec(joinWords(words));
    if (status) {
      const count = status[0].trim().split(/\s+/).length;
      return [words.slice(0, -count), words.slice(-count)];
    }
    // The first value may wrap over lines; the second is the last line.
    const cellLines = [...new Set(words.map((word) => word.line))];
    const second = cellLines.length > 2 ? cellLines[cellLines.length - 1] : cellLines[1];
    // The second value's own label printed over it ("Claim" over "25036A00412") is no part of the first.
    const label = (word) => word.line !== second && secondName && headingForm(word.text) === secondName;
    // A clinician's name is two words or more: one word alone on the last line ("Plan") ends the first value.
    if (names && second !== undefined && words.filter((word) => word.line === second).length < 2) return [words, []];
    return [words.filter((word) => word.line !== second && !label(word)), words.filter((word) => second && word.line === second)];
  };
  let secondName = '';
  return {
    columns,
    rows: rows.map((row) => {
      const words = row.words.flatMap((cell, c) => {
        if (!parted[c]) return [cell];
        secondName = headingForm(parted[c][1]);
        return split(cell, CLINICIAN_HEADING.test(parted[c][1]), parted[c] === spans[c].tiers);
      });
      return { ...row, words, cells: words.map(cellText) };
    }),
  };
}

// The rows in reading order; a row that opens a group keeps its words whole,
// in its first cell, and is marked as a group's.
function tableRows(body, columns, height) {
  const cellLines = body.filter((line) => !line.group && !line.descUnder);
  const anchors = cellLines.filter(isRowAnchor);
  if (!anchors.length) return [];
  const byAnchor = rowWordsByColumn(cellLines, anchors, columns, height);
  const over = rowsOverTwoLines(anchors, byAnchor, height);
  return body.filter((line) => line.group || (anchors.includes(line) && !over.has(line))).map((line) => {
    const words = line.group ? columns.map((_, c) => (c ? [] : [...line.words])) : byAnchor.get(line);
    return { line, page: line.page, top: line.top, words, cells: words.map(cellText), text: line.text, group: Boolean(line.group) };
  });
}

// A row set over two lines: its date, code and the first line of its description on one, no figure, and
// right under it the rest of the description with the row's figures, no date ("02/11/2025  99214  Office
// visit, established patient," over "moderate complexity  1  245.00"). The second line's words join the
// first's cells, its figures only under columns where the first prints none, its words only where it prints
// words. A dated band over rows of no date of their own (a visit and its services) is no such row: it prints
// no procedure's code, and the row after it is dated again.
// -> the first lines, now of the row, whose words have gone to the second.
function rowsOverTwoLines(anchors, byAnchor, height) {
  const joined = new Set();
  const textOnly = (words) => words.every((word) => !word.amount && !word.date && !isValueWord(word.text));
  anchors.forEach((first, i) => {
    const [second, after] = [anchors[i + 1], anchors[i + 2]];
    if (!second || !first.hasDate || !CODE_RX.test(withoutAmounts(first.text)) || first.amountWords.length || first.cardRow || second.hasDate || !second.amountWords.length
      || isSumRow(second) || second.page !== first.page || second.top - first.top > CELL_LINE_PITCH * height) return;
    if (after && after.page === second.page && !after.hasDate && after.amountWords.length && !isSumRow(after)) return;
    const [above, below] = [byAnchor.get(first), byAnchor.get(second)];
    const lower = below.map((words) => words.filter((word) => word.line === second));
    const figure = (word) => word.amount || /^\d+(?:\.\d+)?$/.test(word.text);
    if (!lower.every((words, c) => (words.every(figure) && !above[c].length) || (textOnly(words) && (!words.length || above[c].length)))) return;
    if (!lower.some((words) => words.some((word) => !word.amount))) return;
    below.forEach((words, c) => { below[c] = [...above[c], ...words]; });
    joined.add(first);
  });
  return joined;
}

// Whether the cells of pasted rows stand under the heading's cells (text
// set in columns of blanks): each row's amounts under heading cells of
// amounts, no two under one.
function alignedUnder(heading, body) {
  let fits = 0;
  let all = 0;
  for (const line of body) {
    const taken = new Set();
    for (const word of line.amountWords) {
      all += 1;
      const cell = heading.cells.reduce((best, candidate) => (overlapOf(word, candidate) > overlapOf(word, best) ? candidate : best));
      if (overlapOf(word, cell) > 0 && columnShape(cell.text) === 'amount' && !taken.has(cell)) fits += 1;
      taken.add(cell);
    }
  }
  return all > 0 && fits >= 0.8 * all;
}

// A heading whose first cell runs four phrases or more together, over rows
// that each run a date, a number or code and words (no amount) together in
// their first cell, the figures standing under no amount's heading.
function runTogetherRows(heading, body) {
  if (headingPhrases(heading.cells[0].words).filter((phrase) => phrase.known).length < 4) return false;
  const rows = body.filter((line) => line.amountWords.length && line.hasDate);
  const runOn = (line) => {
    const shapes = new Set(line.cells[0].words.map((word) => (word.date ? 'date' : tokenShape(word))));
    return shapes.has('date') && shapes.has('text') && (shapes.has('code') || shapes.has('number')) && !shapes.has('amount');
  };
  return rows.length > 0 && rows.filter(runOn).length >= 0.8 * rows.length && !alignedUnder(heading, body);
}

// A heading of one line over dated rows that each print a figure for every column of money, the
// figures taken in order standing mostly off their own headings: fixed-width text printed in a
// proportional font, its columns drifted. Every heading must say what its column holds.
function driftedRows(heading, body) {
  const columns = phraseColumns(heading);
  if (columns.some((column) => !columnShape(column.heading, null))) return false;
  const money = columns.filter((column) => column.shape === 'amount');
  const rows = body.filter((line) => line.amountWords.length && line.hasDate);
  if (!money.length || !rows.length || rows.some((line) => line.amountWords.length !== money.length)) return false;
  const figures = rows.flatMap((line) => [...line.amountWords].sort((a, b) => a.left - b.left).map((word, i) => overlapOf(word, money[i]) > 0));
  return figures.filter(Boolean).length < 0.8 * figures.length;
}

// A heading printed at the page's top over a block of the paper's own labels and addresses, its rows
// set below the block (a heading repeated on every page): the first of two rows that follow one
// another, each of two amounts or more standing under cells of the heading, or -1.
const BLOCK_LINES = 16;
function rowsBelowBlock(lines, heading, to) {
  // A row's date may wrap in its cell ("Sep 9," over "2025"): its amounts under the heading tell it.
  // Headings set close in wide type run together in one cell ("Billed Amt Allowed Amt Paid"): such a cell
  // stands over as many amounts as it has heading words.
  const room = (cell) => Math.max(1, cell.words.filter((word) => isHeadingWord(word.text) && !isFiller(word.text)).length);
  const under = (line) => {
    if (line.page !== heading.page || line.amountWords.length < 2 || isSumRow(line) || isLabelledLine(line)) return false;
    const cells = line.amountWords.map((word) => heading.cells.find((cell) => overlapOf(word, cell) > 0));
    return cells.every(Boolean) && [...new Set(cells)].every((cell) => cells.filter((other) => other === cell).length <= room(cell));
  };
  for (let i = to + 1; i < lines.length && i <= to + BLOCK_LINES; i += 1) {
    if (lines[i].page !== heading.page || lines[i].table || isHeadingLine(lines[i])) return -1;
    // The next row may stand under a description wrapped over two lines and its code's.
    if (under(lines[i])) return lines.slice(i + 1, i + 4).some(under) ? i : -1;
  }
  return -1;
}

// A plan's meters ("Deductible  1,500.00  620.00  880.00" under "Limit  Applied to date  Remaining") and a
// claim's sums beside the year's ("This claim  Year to date"): a table whose headings or row labels name a
// limit, what is met or left of it, or a period's sums, twice or more, over rows of no day and no code, counts
// what services came to and is none of them. Its lines stay a table's, so no label is read from them, and
// no reader of services takes its rows.
const METER_WORDS = /\b(?:limits?|max(?:imum)?|met|remaining|left|used|applied|satisfied|accumulated|accumulators?|ytd|year[\s-]+to[\s-]+date|to\s+date|so\s+far|plan\s+year|calendar\s+year|lifetime|this\s+(?:claim|period|month|statement|notice))\b/i;
function isMeter(table) {
  const labels = [...table.columns.map((column) => collapse(column.heading)), ...table.rows.map((row) => collapse(row.cells[0] || ''))];
  return labels.filter((label) => METER_WORDS.test(label)).length >= 2
    && !table.rows.some((row) => row.line.hasDate || CODE_RX.test(withoutAmounts(row.text)));
}

// A row's words run on past a page break, set under the heading printed again over the next page's
// rows ("15 min" over the first row there, whose own words fill that column): the last row's of the
// page before. -> {next: the first row's line, join()} or null.
function carriedOver(lines, i, under) {
  const line = lines[under];
  const next = lines[under + 1];
  const again = under >= 0 && !isRowAnchor(line) && next && isRowAnchor(next) ? repeatedHeading(lines, i) : null;
  const before = again !== null ? lines[again].table : null;
  const row = before && before.rows && before.rows[before.rows.length - 1];
  if (!row || !row.words || before.columns.some((column) => !(column.right > column.left))) return null;
  const at = line.words.map((word) => bestColumn(word, before.columns));
  const filled = (c) => next.words.some((word) => bestColumn(word, before.columns) === c);
  if (!at.every(filled) || line.words.some((word) => word.amount || word.date)) return null;
  return {
    next: under + 1,
    join() {
      line.words.forEach((word, k) => row.words[at[k]].push(word));
      new Set(at).forEach((c) => {
        row.cells[c] = cellText(row.words[c]);
      });
      line.table = before;
    },
  };
}

function findTables(lines, positioned = true) {
  const tables = [];
  for (let i = 0; i < lines.length; i += 1) {
    if (lines[i].table || !(lines[i].cardHeading || isHeadingLine(lines[i]))) continue;
    // A sentence that names the columns ("… what the plan allowed, what the plan paid, and your share.") heads none.
    if (isProse(lines[i]) && /[.!?]$/.test(lines[i].text.trim())) continue;
    const band = headingBand(lines, i);
    // A heading cell set beside the rest over its lines ("Service Dates" left of "Amount" over "Charged") is the heading's.
    const within = (line) => isHeadingPart(line) && line.top >= lines[band.from].top && line.bottom <= lines[band.to].bottom;
    const headingLines = lines.slice(band.from, band.to + 1).filter((line) => !besideOf(line, lines[i]) || within(line));
    const carried = positioned ? carriedOver(lines, i, firstRowUnder(lines, band.to)) : null;
    const under = carried ? carried.next : firstRowUnder(lines, band.to);
    const first = positioned && under < 0 ? rowsBelowBlock(lines, lines[i], band.to) : under;
    if (first < 0 || headingLines.some((line) => line.table)) continue;
    // A title set as one phrase ("Your Payment Plan") heads no columns; a heading of many columns set
    // close together over rows of many cells does.
    const runTogether = (line) => headingCounts(line).heading >= 6 && lines[first].cells.length >= 4;
    if (positioned && headingLines.every((line) => line.cells.length < 2 && !runTogether(line))) continue;
    const last = headingLines[headingLines.length - 1];
    const body = tableBody(lines, first, last, first > band.to + 1 && under < 0 ? lines[first].top : last.bottom);
    if (!body.some((line) => line.amountWords.length)) continue;
    // Pasted text set in columns of blanks stands under its heading; text that is not goes by its cells' order.
    const aligned = positioned || headingLines.length > 1 || alignedUnder(headingLines[0], body);
    // Fixed-width text printed in a proportional font: its heading's words run together in a few
    // cells over rows whose figures stand under none of them; its rows go by their words' order.
    const drifted = positioned && headingLines.length === 1
      && (runTogetherRows(headingLines[0], body) || (driftedRows(headingLines[0], body) && 'full'));
    const table = aligned && !drifted ? tableOf(headingLines, body, positioned) : typedTable(headingLines, body, drifted);
    for (const line of [...headingLines, ...body]) line.table = table;
    if (carried) carried.join();
    if (!isMeter(table)) tables.push(table);
    i = lines.indexOf(body[body.length - 1]);
    let end = table;
    for (let next = positioned && !drifted ? resumedTable(lines, end) : null; next; next = resumedTable(lines, next)) {
      for (const line of next.lines) line.table = next;
      tables.push(next);
      end = next;
      i = lines.indexOf(next.lines[next.lines.length - 1]);
    }
    for (let next = positioned && !drifted ? runOnTable(lines, end) : null; next; next = runOnTable(lines, next)) {
      for (const line of next.lines) line.table = next;
      tables.push(next);
    }
  }
  return tables;
}
