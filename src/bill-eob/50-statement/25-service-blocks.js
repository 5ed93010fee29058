// Services printed as blocks of labelled values, one block a service, set
// one under another or side by side ("Date of Service  Mar 11, 2025" over
// "Procedure  95004 …", "Charge  $520.00", "Paid by plan  $254.72"): each
// block a line, each figure in the box its own label names. A figure whose
// label names no box (what the patient owes) fills none.

const BLOCK_LABELS = [
  ['date', /^(?:(?:date|dates)\s+of\s+(?:service|surgery|procedure)|(?:service|svc|serv|surgery|procedure|case|anesthesia)\.?\s+(?:dates?|dt)|dos|visit\s+date|date)\b/i],
  ['code', /^(?:asa|cpt|hcpcs|anes(?:thesia)?|procedure|proc\.?|billing)\s+code\b|^cpt\b/i],
  ['modifiers', /^mod(?:ifier)?s?\b/i],
  ['desc', /^(?:procedure|service|description|treatment|item)(?:\s+(?:description|provided|performed|code))?\b/i],
  ['qty', /^(?:(?:total|billed|anesthesia|svc|service)\s+)?(?:quantity|qty|units?|unit\(s\)|visits|days)(?![\w(])/i],
  // A case's "Total Charge" is its own: the account's total stands apart from the blocks.
  // Whose charge it is may lead the label ("Provider Charge"); what was submitted is the charge too.
  ['charge', /^(?:(?:(?:total|provider|physician|professional|facility|hospital|lab(?:oratory)?)\s+)?charges?|amount\s+(?:charged|billed)|billed(?:\s+amount)?|submitted(?:\s+(?:charges?|amount))?|fee)\b/i],
  ['insPaid', /^(?:(?:paid\s+by\s+(?:your\s+)?(?:plan|insurance))|(?:insurance|ins\.?|plan|payer|primary|carrier)\s+(?:paid|pd|pmts?|payments?))(?![\w-])/i],
  // A bare "Allowance" may be what a plan allows, a bare "Disc" a spine's: neither is an adjustment alone.
  ['adjustment', /^(?:(?:plan|network|insurance|ins\.?|contractual)\s+){0,2}(?:discounts?|adjustments?|adj\.?|write-?offs?|write\s+offs?)(?![\w-])|^(?:(?:plan|network|insurance|ins\.?)\s+)?contractual(?:\s+allowance)?(?![\w-])|^(?:plan|network|insurance|ins\.?)\s+disc\.?(?![\w-])/i],
  ['patientPaid', /^(?:(?:paid\s+by\s+you)|(?:you|patient|pt\.?|your|guarantor)\s+(?:paid|pmts?|payments?))(?![\w-])/i],
  ['owe', /^(?:you\s+owe|your\s+(?:share|responsibility|balance)|patient\s+(?:responsibility|balance|owes))\b/i],
];

// The labelled pairs of the paper's lines outside its tables: {role, value, left, valueLeft, line}.
function labelledPairs(layout) {
  const pairs = [];
  for (const line of layout.lines) {
    if (line.table) continue;
    line.cells.forEach((cell, c) => {
      const text = cell.text.trim();
      const under = wrappedLabel(layout, line, cell);
      for (const [role, pattern] of BLOCK_LABELS) {
        const found = pattern.exec(text) || (under && fullMatch(pattern, `${text} ${under.text.trim()}`));
        // A label's word going on into a sentence ("procedure, upper abdomen") or in lower case is a value wrapped.
        if (!found || /^[,;]/.test(text.slice(found[0].length)) || !/^[A-Z]/.test(text)) continue;
        const rest = text.slice(found[0].length).replace(/^[\s:#]+/, '');
        const next = line.cells[c + 1];
        // A label wrapped in its cell ("Date of" over "Service") has its value in the next cell: words
        // after it without a figure are the label's own.
        const own = rest !== '' && (/\d/.test(rest) || ['desc', 'modifiers'].includes(role));
        if (!own && !next) return;
        // A value is never another label.
        if (!own && BLOCK_LABELS.some(([, other]) => other.test(next.text.trim()))) return;
        // A value in its label's cell wraps to the left of its own first word, not of the label.
        const restAt = cell.words[0].at + text.length - rest.length;
        const restWord = own && cell.words.find((word) => word.at >= restAt);
        pairs.push({ role, value: own ? rest : next.text, left: cell.left, valueLeft: own ? (restWord || cell).left : next.left, line });
        return;
      }
      // A value wrapped to the next line, set under the value of the pair before it in this column,
      // or back under its label in a block too narrow for it ("Description: ED visit, high" over "severity").
      const last = [...pairs].reverse().find((pair) => pair.line.page === line.page && (Math.abs(pair.valueLeft - cell.left) < 0.5 * line.height
        || (pair.valueLeft !== pair.left && Math.abs(pair.left - cell.left) < 0.5 * line.height && !/:/.test(text))));
      const lastLine = last && (last.wrapped || last.line);
      // A figure alone is no word of a description.
      if (last && last.line !== line && last.role === 'desc' && /\p{L}{2}/u.test(text) && last.valueLeft !== last.left && line.top - lastLine.bottom < line.height && line.index - lastLine.index <= 2) {
        last.value = `${last.value} ${text}`;
        last.wrapped = line;
      }
    });
  }
  return pairs;
}

// A label wrapped over two lines ("Amount" over "Charged"), its value beside its first line: the words
// under the first, at its left, with no figure.
// Blocks set side by side wrap apart: the line under may be the other block's, the label's next word a line further.
function wrappedLabel(layout, line, cell) {
  for (let i = line.index + 1; i < layout.lines.length; i += 1) {
    const next = layout.lines[i];
    if (next.table || next.page !== line.page || next.top - line.bottom > line.height) return null;
    const under = next.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * line.height);
    if (under) return !/\d/.test(under.text) && /^[A-Za-z]/.test(under.text.trim()) ? under : null;
  }
  return null;
}

const fullMatch = (pattern, text) => {
  const found = pattern.exec(text);
  return found && found[0].length === text.length ? found : null;
};

// The blocks: in each column of labels, a block starts at its date.
function serviceBlocks(layout) {
  const pairs = labelledPairs(layout);
  const columns = [];
  for (const pair of pairs) {
    let column = columns.find((other) => other.page === pair.line.page && Math.abs(other.left - pair.left) < pair.line.height);
    if (!column) {
      column = { page: pair.line.page, left: pair.left, blocks: [] };
      columns.push(column);
    }
    const block = column.blocks[column.blocks.length - 1];
    // Labels of no box between the block's pairs ("Facility", "Surgeon") keep the block going.
    const above = block && layout.lines.slice(block.lines[block.lines.length - 1].index, pair.line.index)
      .filter((line) => line.page === pair.line.page && line.cells.some((cell) => Math.abs(cell.left - column.left) < pair.line.height));
    // Nor does a block go on past a table: what follows it is the account's, not a service's.
    const apart = block && (pair.line.top - Math.max(block.bottom, ...above.map((line) => line.bottom)) > 3 * pair.line.height
      || layout.lines.slice(block.lines[block.lines.length - 1].index, pair.line.index).some((line) => line.table));
    // A label the block has already had ("Total charges" under the last block's "Charge") is past the block:
    // nothing after it is the block's, lest a summary's figure fill a box the block printed no label for.
    if (block && !apart && pair.role !== 'date' && block.roles[pair.role] !== undefined) block.closed = true;
    if (pair.role === 'date' || !block || apart || block.closed) {
      if (pair.role !== 'date') continue;
      column.blocks.push({ roles: { date: pair.value }, lines: [pair.line], bottom: pair.line.bottom, top: pair.line.top });
      continue;
    }
    block.roles[pair.role] = pair.value;
    block.lines.push(pair.line);
    block.bottom = pair.line.bottom;
  }
  return columns.flatMap((column) => column.blocks)
    .filter((block) => amountsIn(block.roles.charge || '').length === 1 && dateIn(block.roles.date))
    .sort((a, b) => a.lines[0].page - b.lines[0].page || a.top - b.top);
}

// A block's line; its figures each the one amount its value is.
function blockLine(block) {
  const fields = { date: dateIn(block.roles.date) };
  let desc = collapse(block.roles.desc || '');
  const lead = leadingCode(desc);
  if (lead) ({ code: fields.code, modifiers: fields.modifiers, desc } = lead);
  if (desc) fields.desc = desc;
  const coded = codeAndModifiers(collapse(block.roles.code || ''));
  if (coded.code) fields.code = coded.code;
  const modifiers = modifiersOf(collapse(block.roles.modifiers || '')) || coded.modifiers;
  if (modifiers) fields.modifiers = modifiers;
  const qty = collapse(block.roles.qty || '');
  if (/^\d+(?:\.\d+)?$/.test(qty)) fields.qty = qty;
  for (const box of ['charge', 'insPaid', 'adjustment', 'patientPaid']) {
    const value = amountOf(collapse(block.roles[box] || '').replace(/^(?:USD|US\$)\s*/i, ''));
    if (value !== null && (box === 'charge' || value)) fields[box] = Math.abs(value);
  }
  for (const [id, value] of Object.entries(fields)) if (value === '' || value === undefined) delete fields[id];
  return { fields };
}
