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
  ['patientPaid', /^(?:(?:paid\s+by\s+you)|(?:you|patient|pt\.?|your|guarantor)\s+(?:paid|pmts?|payments?)|payments?\s+(?:received\s+)?from\s+(?:you|(?:the\s+)?patient|guarantor))(?![\w-])/i],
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

// Postings printed as a dated journal with no table: each a stanza of a first line (the date, what was done or
// received, its code with modifiers, units and the clinician) over lines set in under it, each a figure after its
// label ("Charge  $96.00", "Insurance payment  $61.40 CR", "Running balance  34.60"). A stanza is a line, each
// figure in the box its label names; a figure under a label of no box (a running balance) fills none.
const STANZA_MONEY = ['charge', 'insPaid', 'adjustment', 'patientPaid'];
const STANZA_BALANCE = /^(?:(?:running|account|new|current|remaining)\s+)?balance(?:\s+(?:after\s+(?:this\s+)?(?:entry|posting|transaction)|now|forward))?$/i;
const STANZA_LEAST = 2;

// The role of a figure's label, and what it says after a colon ("Adjustment: Prompt-pay discount").
function stanzaLabel(text) {
  const [label, ...after] = collapse(text).split(':');
  const reason = collapse(after.join(':'));
  if (STANZA_BALANCE.test(label)) return { role: 'balance', reason };
  for (const [role, pattern] of BLOCK_LABELS) {
    if (!STANZA_MONEY.includes(role)) continue;
    const found = pattern.exec(label);
    if (found && found[0].length === label.length) return { role, reason };
    // Whose it was, set after a dash or in brackets ("Insurance payment - Prairie Lakes", "Adjustment (contractual)").
    const detail = found && /^\s*(?:[-–—]\s+|\()(.+?)\)?$/.exec(label.slice(found[0].length));
    if (detail) return { role, reason: reason || collapse(detail[1]) };
  }
  return { role: '', reason };
}

// A stanza's first line: a date first, words after it, no figure.
const stanzaHead = (line) => !line.table && line.words[0].date && line.words[0].date !== 'none' && !line.words[0].birth
  && !line.amountWords.length && /\p{L}{2}/u.test(joinWords(line.words.filter((word) => !word.date)));

// A line set in under the stanza: a label with its one figure at the line's end, or a label alone.
function stanzaFigure(line) {
  const text = collapse(line.text);
  const found = amountsIn(text);
  if (found.length > 1 || line.hasDate || !/^\p{L}/u.test(text)) return null;
  if (!found.length) return { label: text, value: null };
  if (text.slice(found[0].end).trim()) return null;
  // Leaders run from the label to its figure ("Charge ........ 96.00").
  return { label: withoutLeaders(text.slice(0, found[0].index)), value: found[0].value };
}

// A stanza's figures are set in a little under its first line; a column of the page's far side is another box.
const STANZA_INDENT_MOST = 8;
const setIn = (indent, height) => indent >= height && indent <= STANZA_INDENT_MOST * height;

// A dated first line with its one figure at its end, over credits set in under it under their labels: a
// service charged with what was paid or adjusted on it. A first line that reads as a credit is none.
function chargedHead(layout, line) {
  if (line.table || !line.words[0].date || line.words[0].date === 'none' || line.words[0].birth || line.amountWords.length !== 1
    || line.amountWords[0] !== line.words[line.words.length - 1] || !(amountOf(line.amountWords[0].text) > 0)) return false;
  const text = joinWords(line.words.filter((word) => !word.date && !word.amount));
  if (!/\p{L}{2}/u.test(text) || creditKind(text)) return false;
  const next = layout.lines[line.index + 1];
  if (!next || next.table || next.page !== line.page || next.top - line.bottom >= 1.5 * next.height || !setIn(next.left - line.left, next.height)) return false;
  const figure = stanzaFigure(next);
  return Boolean(figure && figure.value !== null && ['insPaid', 'adjustment', 'patientPaid'].includes(stanzaLabel(figure.label).role));
}

function undatedHead(layout, line) {
  const next = layout.lines[line.index + 1];
  if (line.table || line.amountWords.length || line.hasDate || !/\p{L}{2}/u.test(line.text) || !next || next.table || next.page !== line.page
    || next.top - line.bottom >= 1.5 * next.height || !setIn(next.left - line.left, next.height)) return false;
  const figure = stanzaFigure(next);
  return Boolean(figure && figure.value !== null && STANZA_MONEY.includes(stanzaLabel(figure.label).role));
}

// An account's heading over its postings: "Account number HAR 510338270", "Acct no. 61-04472".
const STANZA_ACCOUNT = /^(?:(?:patient|guarantor|hospital|visit)\s+)?(?:account|acct\.?)(?:\s*(?:number|no\.?|#))?\s*[:#]?\s*((?:[A-Z]{2,4}\s(?=\d))?[A-Za-z0-9][A-Za-z0-9-]*\d[A-Za-z0-9-]*)$/i;

function journalStanzas(layout) {
  const stanzas = [];
  let open = null;
  let account = '';
  for (const line of layout.lines) {
    const text = collapse(line.text);
    const last = open && open.lines[open.lines.length - 1];
    const near = last && line.page === last.page && line.top - last.bottom < 1.5 * line.height;
    if (stanzaHead(line) || chargedHead(layout, line)) {
      const dated = line.words.findIndex((word) => !word.date);
      const amount = line.amountWords[0];
      const words = line.words.slice(dated).filter((word) => word !== amount);
      open = { head: line, text: joinWords(words), date: line.words[0].date, lines: [line], figures: [], account };
      // The first line's own figure, its credits set in under it, is what the posting charged.
      if (amount) open.figures.push({ label: '', value: amountOf(amount.text), role: 'charge', reason: '' });
      stanzas.push(open);
      continue;
    }
    const heading = STANZA_ACCOUNT.exec(text);
    if (heading && line.cells.length === 1) {
      account = heading[1];
      open = null;
      continue;
    }
    const indent = open && line.left - open.head.left;
    // A first line too long for the page goes on under the date, before any figure.
    if (near && !line.table && !open.figures.length && Math.abs(indent) < line.height && !line.amountWords.length && !line.hasDate && line.cells.length === 1) {
      open.text = `${open.text} ${text}`;
      open.lines.push(line);
      continue;
    }
    const figure = near && !line.table && setIn(indent, line.height) ? stanzaFigure(line) : null;
    if (figure) {
      open.figures.push({ ...figure, ...stanzaLabel(figure.label) });
      open.lines.push(line);
      continue;
    }
    // A posting printed with no date of its own: a first line with no figure over a figure set in under it.
    open = undatedHead(layout, line) ? { head: line, text, date: '', lines: [line], figures: [], account } : null;
    if (open) stanzas.push(open);
  }
  const money = (stanza) => stanza.figures.filter((figure) => figure.value !== null && STANZA_MONEY.includes(figure.role)).map((figure) => figure.role);
  const read = stanzas.filter((stanza) => money(stanza).length);
  // A bill of one posting shows its kind by a charge with its credits under it.
  const alone = read.length === 1 && money(read[0]).includes('charge') && money(read[0]).length > 1;
  // In a journal, a stanza whose figures no label names is one too: shown, not read.
  return read.length >= STANZA_LEAST || alone ? stanzas.filter((stanza) => stanza.figures.length) : [];
}

// What the first line tells after its date, read from its end: the clinician, the units, a tooth's or a
// revenue code's note, then the code with its modifiers; the description is what stays.
const STANZA_CODE = String.raw`(?:\d{5}|[A-Z]\d{4}|\d{4}[A-Z]|0\d{3})`;
const STANZA_MODIFIER = String.raw`[A-Z0-9]{2}`;
const STANZA_TAILS = [
  ['doctor', /^(.*?)\s*\[([^\]]+)\]$/],
  ['doctor', /^(.*)\s+(?:provider|physician|doctor|clinician|rendering(?:\s+provider)?)\s*:\s*(.+)$/i],
  ['doctor', /^(.*)\s+(?:seen\s+|performed\s+)?by\s+(.+)$/],
  ['qty', /^(.*)\s+[x×]\s?(\d+(?:\.\d+)?)$/],
  ['qty', /^(.*)\s+(\d+(?:\.\d+)?)\s+units?$/i],
  ['', /^(.*)\s+(?:tooth\s+\S+(?:\s+[A-Z]{1,5})?|surface\s+[A-Z]{1,5}|rev\s+\d{3,4})$/],
];
const STANZA_CODES = [
  new RegExp(String.raw`^(.*?)\s*\((${STANZA_CODE}|[A-Z0-9]*\d[A-Z0-9]*)((?:\s+${STANZA_MODIFIER})*)\)$`),
  new RegExp(String.raw`^(.*)\s+(?:CPT|HCPCS|CDT|Rev|Code)\s+([A-Z0-9]{3,8})((?:\s+${STANZA_MODIFIER})*)(?:\s+mod\s+(${STANZA_MODIFIER}(?:,\s*${STANZA_MODIFIER})*))?$`),
  new RegExp(String.raw`^(.*)\s+(${STANZA_CODE})((?:-${STANZA_MODIFIER})*)$`),
];
function stanzaHeadFields(text, charged) {
  let rest = collapse(text);
  const fields = {};
  for (const [box, pattern] of STANZA_TAILS) {
    const found = pattern.exec(rest);
    // Units go with a service charged: a payment's "VISA x4471" is its card.
    if (!found || (box && fields[box] !== undefined) || (box === 'qty' && !charged)) continue;
    if (box === 'doctor') {
      const name = collapse(found[2]);
      // "Paid by Visa", "Payment by Medicare": only a person, on a posting of care, is its clinician.
      if (!/^\p{Lu}/u.test(name) || personValue(name) !== name || (!charged && /\sby\s/.test(found[0]) && !groupDoctor(name))) continue;
      fields.doctor = name;
    } else if (box) fields[box] = found[2];
    rest = found[1];
  }
  const coded = STANZA_CODES.map((pattern, k) => [pattern.exec(rest), k]).find(([found, k]) => found && (k < 2 || charged));
  if (coded) {
    const [found] = coded;
    fields.code = found[2];
    const modifiers = `${found[3] || ''} ${found[4] || ''}`.match(/[A-Z0-9]{2}/g);
    if (modifiers) fields.modifiers = modifiers.join(', ');
    rest = found[1];
  } else {
    const mods = new RegExp(String.raw`^(.*)\s+mod\s+(${STANZA_MODIFIER}(?:[\s,]+${STANZA_MODIFIER})*)$`).exec(rest);
    if (mods) {
      fields.modifiers = mods[2].match(/[A-Z0-9]{2}/g).join(', ');
      rest = mods[1];
    }
  }
  rest = collapse(rest.replace(/\s*[-–—:·]$/, ''));
  if (rest) fields.desc = rest;
  return fields;
}

// A stanza's line: its first line's facts and each figure in its label's box, credits as positive sums.
function stanzaLine(stanza) {
  if (!stanza.figures.some((figure) => figure.value !== null && STANZA_MONEY.includes(figure.role))) return unreadLine(stanza.lines.map((line) => line.text).join(' '));
  const charged = stanza.figures.some((figure) => figure.role === 'charge' && figure.value !== null);
  const fields = { ...(stanza.date ? { date: stanza.date } : {}), ...stanzaHeadFields(stanza.text, charged) };
  for (const figure of stanza.figures) {
    if (!STANZA_MONEY.includes(figure.role) || figure.value === null || fields[figure.role] !== undefined) continue;
    fields[figure.role] = figure.role === 'charge' ? figure.value : Math.abs(figure.value);
    // A posting that is only an adjustment is labelled by its words; one under a charge by the reason it prints.
    if (figure.role === 'adjustment' && (figure.reason || !charged)) fields.adjLabel = figure.reason || fields.desc || figure.label;
  }
  // A label alone under a posting tells why it was adjusted.
  const reason = stanza.figures.find((figure) => figure.value === null && !figure.role);
  if (reason && fields.adjLabel === undefined) fields.adjLabel = reason.label;
  return { fields, account: stanza.account };
}
