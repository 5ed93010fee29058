// A claim's grid set on its side: one column a service, its number, date, code and description printed
// over it, its amounts in rows labelled down the left ("Amount charged | 340.00 | 420.00 | 760.00"), a
// column of the claim's totals last. Each amount fills the box its row's label names, for the service
// its column stands under; a row whose figures do not add up to its total fills no box.

const GRID_HEADING_LINES = 8;
const SERVICE_PART_ROLES = ['date', 'code', 'desc'];
const GRID_REMARKS_LABEL = /^(?:remarks?|reason|adjustment|explanation|message|note)s?(?:\s+codes?)?\s*:?$/i;

// What a charge comes to over the plan's allowance or limit ("Over allowance", "Amount above allowed") is not covered.
const OVER_LIMIT = /^(?:amount\s+)?(?:over|above|exceeds?|in\s+excess\s+of)\s+(?:the\s+)?(?:plan\s+|benefit\s+)?(?:allowance|allowed|max(?:imum)?|limit)$/i;

// The box a row's label names, or '' for a label of no known meaning. A grid set on its side labels its rows
// as a table heads its columns ("Allowable", "Deductibles", "Co-ins").
function gridRowBox(text) {
  if (OVER_LIMIT.test(collapse(text))) return 'notCovered';
  const found = Object.entries(LABELLED_LINE).find(([, spellings]) => wholeLabel(spellings).test(collapse(text)));
  if (found) return found[0];
  const role = roleOf(text, EOB_ROLES);
  return EOB_MONEY.includes(role) ? role : '';
}

// A row of the grid: a label of words first, then amounts alone in cells of their own.
function gridRow(line) {
  if (line.table || line.cells.length < 3) return null;
  const [label, ...values] = line.cells;
  if (/\d/.test(label.text) || !/\p{L}{2}/u.test(label.text)) return null;
  if (!values.every((cell) => cell.words.length === 1 && cell.words[0].amount)) return null;
  return { line, label: collapse(label.text), values };
}

// Each word above the rows goes to the column whose figures it stands over: past the figures of the
// column before it, up to this one's right edge. -1: the labels' column.
function gridColumnOf(word, columns, labelRight, slack) {
  const centre = (word.left + word.right) / 2;
  if (centre <= labelRight) return -1;
  const k = columns.findIndex((column) => centre <= column.right + slack);
  return k < 0 ? null : k;
}

// What a service's heading prints, line by line: its number, date, code and modifiers, the rest its description.
function gridService(texts) {
  const fields = {};
  const desc = [];
  for (const text of texts) {
    if (/^#?\d{1,2}\.?$/.test(text)) continue;
    const date = dateIn(text);
    if (date && !fields.date && collapse(text.replace(/[\d/.,-]/g, '').replace(/\b[A-Za-z]{3,9}\b/, '')) === '') {
      fields.date = date;
      continue;
    }
    const { code, modifiers } = codeAndModifiers(text);
    if (code && !fields.code && text.replace(/[\s,-]/g, '') === `${code}${modifiers.replace(/[\s,]/g, '')}`) {
      fields.code = code;
      if (modifiers) fields.modifiers = modifiers;
      continue;
    }
    desc.push(text);
  }
  if (desc.length) fields.desc = collapse(desc.join(' '));
  return fields;
}

// {lines, totals, rows: the lines it is printed on} of the grid among a claim's lines, or null where it prints none.
function serviceColumns(layout, blockLines) {
  const lines = blockLines.filter((line) => !line.table);
  // The longest run of rows of as many figures each, one after another.
  let run = [];
  for (let i = 0; i < lines.length; i += 1) {
    const found = [];
    for (let j = i; j < lines.length; j += 1) {
      const row = gridRow(lines[j]);
      const last = found[found.length - 1];
      if (!row || (last && (row.values.length !== last.values.length || row.line.page !== last.line.page))) break;
      found.push(row);
    }
    if (found.length > run.length) run = found;
  }
  if (run.length < 3 || run[0].values.length < 2) return null;
  const count = run[0].values.length;
  const columns = Array.from({ length: count }, (_, k) => ({
    left: Math.min(...run.map((row) => row.values[k].left)),
    right: Math.max(...run.map((row) => row.values[k].right)),
  }));
  // Each row's figures stand under the same columns, none over two.
  if (!run.every((row) => row.values.every((cell, k) => overlapOf(cell, columns[k]) > 0 && columns.every((other, j) => j === k || overlapOf(cell, other) <= 0)))) return null;
  const labelRight = Math.max(...run.map((row) => row.line.cells[0].right));
  if (labelRight >= columns[0].left) return null;
  const height = run[0].line.height;
  const slack = 0.5 * height;
  // The heading over the columns: the lines right above the first row, none of them a figure's, none
  // naming a number in the labels' column (a box of the claim's facts set above) or a claim's number.
  const first = lines.indexOf(run[0].line);
  const heading = [];
  for (let i = first - 1, below = run[0].line; i >= 0 && heading.length < GRID_HEADING_LINES; i -= 1) {
    const line = lines[i];
    if (line.page !== below.page || below.top - line.top > 2.5 * Math.max(line.height, below.height) || line.amountWords.length) break;
    const placed = line.words.map((word) => gridColumnOf(word, columns, labelRight, slack));
    // Only the heading's last line names the labels' column ("Claim line"), or lines labelled as a service's own
    // parts ("Service date | 02/10/2026 | 02/24/2026"); another label over it is a claim's fact.
    const labelled = line.words.filter((word, w) => placed[w] === -1);
    const partRow = labelled.length && placed.some((k) => k >= 0) && SERVICE_PART_ROLES.includes(roleOf(joinWords(labelled), EOB_ROLES));
    if (placed.includes(null) || (heading.length && placed.includes(-1) && !partRow) || labelled.some((word) => /\d/.test(word.text))) break;
    if (claimNumberOf(line)) break;
    // A cell over two columns is a sentence or a title, no column's heading.
    if (line.cells.some((cell) => new Set(cell.words.map((word) => placed[line.words.indexOf(word)])).size > 1)) break;
    heading.unshift(line);
    below = line;
  }
  const texts = columns.map(() => []);
  for (const line of heading) {
    const byColumn = new Map();
    for (const word of line.words) {
      const k = gridColumnOf(word, columns, labelRight, slack);
      if (k >= 0) byColumn.set(k, [...(byColumn.get(k) || []), word]);
    }
    for (const [k, words] of byColumn) texts[k].push(joinWords([...words].sort((a, b) => a.left - b.left)));
  }
  const totalAt = texts.findIndex((own) => /\btotals?\b/i.test(own.join(' ')));
  if (totalAt >= 0 && totalAt !== count - 1) return null;
  const services = texts.slice(0, totalAt >= 0 ? count - 1 : count).map(gridService);
  // Every service's column names its day or its code: without them the columns may be claims or periods.
  if (!services.length || services.some((fields) => !fields.date && !fields.code)) return null;
  const totals = {};
  const unread = [];
  const seen = new Set();
  for (const row of run) {
    const box = gridRowBox(row.label);
    const figures = row.values.map((cell) => Math.abs(amountOf(cell.words[0].text)));
    const own = figures.slice(0, services.length);
    const adds = totalAt < 0 || own.reduce((all, value) => all + cents(value), 0) === cents(figures[totalAt]);
    if (!box || seen.has(box) || !adds) {
      unread.push(unreadLine(row.line.text));
      continue;
    }
    seen.add(box);
    own.forEach((value, k) => {
      services[k][box] = value;
    });
    if (totalAt >= 0 && CLAIM_TOTAL_BOX[box]) totals[CLAIM_TOTAL_BOX[box]] = figures[totalAt];
  }
  // Remark codes in a row of their own right under the figures, each under its service.
  const after = lines[lines.indexOf(run[run.length - 1].line) + 1];
  if (after && after.cells.length >= 2 && GRID_REMARKS_LABEL.test(collapse(after.cells[0].text)) && !after.amountWords.length) {
    for (const word of after.words.slice(after.cells[0].words.length)) {
      const k = gridColumnOf(word, columns, labelRight, slack);
      if (k === null || k < 0 || k >= services.length || !REMARK_WORD.test(word.text.replace(/,$/, ''))) continue;
      const code = word.text.replace(/,$/, '');
      services[k].reasonCodes = services[k].reasonCodes ? `${services[k].reasonCodes}, ${code}` : code;
    }
  }
  const texted = services.map((fields, k) => run.map((row) => `${row.label} ${row.values[k].text}`).join(' · ') || String(k));
  return { lines: [...services.map((fields, k) => eobLineChecked(fields, texted[k])), ...unread], totals, rows: [...heading, ...run.map((row) => row.line), after] };
}
