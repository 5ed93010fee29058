// A bill or statement as the statement form: its header, and its lines from
// its tables (or, printed without a heading, from its dated rows), each
// account's lines marked with their account when it holds several.

const ACCOUNT_HEADING = new RegExp(String.raw`(?:\((?:acct|account)\.?\s*#?\s*([A-Za-z0-9-]{4,})\s*\))|(?:^|\t)(?:(?:hospital|visit|encounter)\s+)?(?:account|acct)\.?\s*(?:number|no\.?|#)?\s*[:#]?\s*\t?((?:[A-Z]{2,4}\s(?=\d))?[A-Za-z0-9-]*\d[A-Za-z0-9-]{3,})`, 'i');

// A section's title may tell its account among other facts ("Riverbend Physicians · Physician Account PB7720194").
const SECTION_ACCOUNT = new RegExp(String.raw`(?:^|\t|[·•|]\s*)(?:(?:hospital|physician|professional|facility|clinic|practice|visit|encounter)\s+)?(?:account|acct)\.?\s*(?:number|no\.?|#)?\s*[:#]?\s*\t?((?:[A-Z]{2,4}\s(?=\d))?[A-Za-z0-9-]*\d[A-Za-z0-9-]{3,})`, 'i');

// The account a table's rows belong to: the account heading printed above it,
// after the table before it.
function accountAbove(layout, table, from) {
  const first = (table.headingLines[0] || table.lines[0]).index;
  for (let i = first - 1; i >= from && i >= 0; i -= 1) {
    const line = layout.lines[i];
    if (line.table && line.table !== table) break;
    const found = ACCOUNT_HEADING.exec(line.text);
    if (found) return found[1] || found[2];
    const section = SECTION_ACCOUNT.exec(line.text);
    if (section) return section[1];
  }
  return '';
}

// Rows printed without a table heading: each starts with its date, and the
// lines under it that hold no date of their own are its cells wrapped (a
// description going on, its quantity and amount set lower). A row reads as
// a date, a code, a description, an optional quantity and one amount.
const SECTION_CREDITS = /^(?:(?:insurance\s+)?payments?(?:\s+and\s+(?:adjustments|credits))?|adjustments|credits|payments\s*\/\s*credits)$/i;
const SECTION_CHARGES = /^(?:charges|new charges|services)$/i;
const WRAP_LIMIT = 1.6;

// A box set beside the rows (an account summary) stands on their lines: the words and
// amounts in a cell of their own after a row's amount are no part of the row.
function besideRow(words) {
  const first = words.findIndex((word) => word.amount);
  const next = words[first + 1];
  if (first < 1 || !next || next.amount || !words.slice(first + 1).some((word) => word.amount)) return { words, beside: [] };
  if (next.left - words[first].right < CELL_GAP * Math.max(next.height, words[first].height)) return { words, beside: [] };
  return { words: words.slice(0, first + 1), beside: words.slice(first + 1) };
}

function looseRowOf(printed, state) {
  const { words, beside } = besideRow(printed);
  const row = looseRowRead(words, state);
  if (row && beside.length) row.unplaced = [{ heard: joinWords(beside), why: 'This text beside the row could not be read into boxes.' }];
  return row;
}

const STUB_WORDS = /\b(?:pay\s+this\s+amount|amount\s+enclosed|enclosed\s+amount|please\s+pay|(?:amount|balance|total)\s+(?:now\s+)?due|due\s+date|pay\s+by|payable\s+to|remit\s+to|detach|return\s+(?:this|the)\s+(?:top\s+)?(?:portion|coupon|stub))\b/i;

const NUMBER_BEFORE = /^(?:ending|#|no\.?|number|ck|chk|check|card|ref\.?|confirmation|conf\.?|x+)$/i;
const MODIFIER_UNDER = /^(?:[Mm]odifiers?|MODIFIERS?|[Mm]ods?|MODS?)\.?\s*:?\s*([A-Z0-9]{2}(?:\s*,?\s*[A-Z0-9]{2})*)$/;

function looseRowRead(words, state) {
  // A row under a visit's dated heading prints its code first and takes the visit's date.
  const underVisit = Boolean(state.visitDate) && !words[0].date;
  const dateEnd = underVisit ? 0 : words.findIndex((word) => !word.date);
  const date = underVisit ? state.visitDate : words[0].date === 'none' ? '' : words[0].date;
  const amounts = words.filter((word) => word.amount);
  if ((dateEnd < 1 && !underVisit) || amounts.length !== 1) return amounts.length ? unreadLine(joinWords(words)) : null;
  const amountAt = words.indexOf(amounts[0]);
  const rest = words.slice(dateEnd, amountAt);
  if (!rest.length) return unreadLine(joinWords(words));
  // A card's or a check's number ("card ending 7731", "check # 2214") counts nothing.
  const numbered = rest.length > 1 && NUMBER_BEFORE.test(rest[rest.length - 2].text);
  const qtyWord = rest.length > 2 && !numbered && /^-?\d+(?:\.\d+)?$/.test(rest[rest.length - 1].text) ? rest.pop() : null;
  // The quantity's own label before it ("Qty 2") is no word of the description.
  if (qtyWord && rest.length > 2 && QTY_LABEL.test(rest[rest.length - 1].text)) rest.pop();
  const first = rest[0].text;
  const coded = rest.length > 1 && /^[A-Z0-9][A-Z0-9-]{1,11}$/.test(first) && /\d|^[A-Z]{2,4}$/.test(first);
  if (underVisit && !(coded && CODE_WITH_MODIFIERS.test(first))) return unreadLine(joinWords(words));
  // Modifiers set in the code's own cell after it, the description in a cell of its own ("73030 RT").
  const codeCell = coded && rest[0].line && rest[0].line.cells.find((cell) => cell.words[0] === rest[0]);
  const modifierWord = (word) => /^[A-Z0-9]{2}$/.test(word.text) && /[A-Z]/.test(word.text);
  const tagged = codeCell && codeCell.words.length > 1 && codeCell.words.length <= 5 && rest.length > codeCell.words.length
    && codeCell.words.slice(1).every((word) => rest.includes(word) && modifierWord(word))
    ? rest.splice(1, codeCell.words.length - 1).map((word) => word.text) : [];
  // Words set under the amount are the description going on ("(Zofran)"), or the code's modifier printed
  // under it ("modifier 95").
  const under = words.slice(amountAt + 1);
  const modifierUnder = coded ? MODIFIER_UNDER.exec(joinWords(under)) : null;
  const desc = cellText([...(coded ? rest.slice(1) : rest), ...(modifierUnder ? [] : under)]);
  const found = coded ? codeAndModifiers(first) : { code: '', modifiers: '' };
  const { code } = found;
  const modifiers = found.modifiers || (tagged.length ? tagged.join(', ') : '') || (modifierUnder && found.code ? modifiersOf(modifierUnder[1]) : '');
  const fields = { date, code: coded ? (code || first) : '', modifiers, desc };
  if (qtyWord) fields.qty = qtyWord.text;
  const amount = amountOf(amounts[0].text);
  // A dated note of the account's own ("Claim sent to your plan - pending 1,662.00") bills nothing,
  // and neither does a remit stub's box ("Pay This Amount", "Amount Enclosed").
  if (!code && (NOT_A_LINE.test(desc) || STUB_WORDS.test(desc) || VISIT_OWED.test(desc))) return unreadLine(joinWords(words));
  const kind = creditKind(desc);
  if (state.credits || ((kind || amount < 0) && !code)) {
    const box = CREDIT_BOX[kind || creditKindOfSigned(desc)];
    fields[box] = Math.abs(amount);
    if (box === 'adjustment') fields.adjLabel = desc;
    // A visit's clinician is that of every row posted to the visit.
    if (state.visitDate && state.doctor) fields.doctor = state.doctor;
  } else {
    fields.charge = amount;
    if (state.doctor) fields.doctor = state.doctor;
  }
  return { fields };
}

const CLOCK = /^(?:at\s+)?\d{1,2}:\d{2}(?::\d{2})?\s*(?:[ap]\.?m\.?)?(?:\s|$)/i;
const QTY_LABEL = /^(?:qty|quantity|units?)\.?:?$/i;
// Words set before a visit's date as a mark of its own (an open visit's "▾").
const MARK_WORD = /^[^\p{L}\p{N}$]+$/u;

// A visit's heading: its date first (after any mark), a few words of what the visit was, no figure;
// the rows under it, within a few lines, print a code first and one amount.
// What a visit leaves owing, printed on its heading after its label ("You owe $25.00", "Paid in full $0.00").
const VISIT_OWED = /\b(?:you\s+owe|your\s+(?:share|balance|responsibility)|patient\s+(?:balance|responsibility)|paid\s+in\s+full|balance)\s*:?$/i;
const owedOnly = (line) => line.amountWords.length === 1 && line.amountWords[0] === line.words[line.words.length - 1]
  && VISIT_OWED.test(joinWords(line.words.slice(0, -1)));

function visitHeading(layout, line) {
  if ((line.amountWords.length && !owedOnly(line)) || !line.hasDate || isProse(line)) return '';
  const words = line.words.filter((word) => !MARK_WORD.test(word.text));
  if (!words.length || !words[0].date || words[0].date === 'none' || words[0].birth || words.length > 10) return '';
  const after = layout.lines.slice(line.index + 1, line.index + 4).filter((next) => next.page === line.page && !next.table);
  const coded = after.some((next) => next.amountWords.length === 1 && CODE_WITH_MODIFIERS.test(next.words[0].text) && !next.hasDate);
  return coded ? words[0].date : '';
}

// The line under a visit's heading that names its clinician first ("Priya Raman, MD · Family Medicine"):
// its figure is what the visit leaves owing, no row of it.
function visitClinician(line) {
  if (line.hasDate || line.amountWords.length > 1) return '';
  const doctor = groupDoctor(line.cells[0].text);
  return doctor && line.cells[0].text.startsWith(doctor) ? doctor : '';
}

// A visit's heading that names its clinician ("Video visit with Camille Ferreira, MD"): no figure, no date,
// the name with its credentials ending it. Its charges are that clinician's.
const VISIT_WITH = /^(?:[\p{L}-]+\s+){0,3}(?:visit|appointment|consult(?:ation)?|session|encounter)\s+with\s+(.+)$/iu;
function clinicianVisit(line) {
  if (line.amountWords.length || line.hasDate) return null;
  const found = VISIT_WITH.exec(collapse(line.text));
  return found && groupDoctor(found[1]) === found[1].trim() ? found : null;
}

// A credit posted as a dated row of its own outside the tables ("03/12/2026  Payment - Meridian HMO  (9,842.60)"):
// signed as a credit, its words naming whose.
const SIGNED_FIGURE = /(?:^|\s)(?:\(\$?[\d,]+\.\d{2}\)|-\$?[\d,]+\.\d{2}|\$?[\d,]+\.\d{2}\s*(?:-|CR))(?:\s|$)/;
function postedCreditRow(row) {
  const fields = row.fields || {};
  const boxes = ['insPaid', 'adjustment', 'patientPaid'].filter((box) => fields[box] !== undefined);
  return boxes.length === 1 && fields.charge === undefined && !fields.code && Boolean(fields.date)
    && Boolean(creditKind(fields.desc || '')) && SIGNED_FIGURE.test(row.printed) && !(row.unplaced && row.unplaced.length);
}

function looseRows(layout, skip = new Set()) {
  const rows = [];
  const state = { credits: false, doctor: '', account: '', page: 0, visitDate: '' };
  let pending = null;
  let headed = null;
  const flush = () => {
    if (!pending) return;
    const row = looseRowOf(pending.words, pending.state);
    if (row) rows.push({ ...row, account: pending.state.account, printed: joinWords(pending.words) });
    pending = null;
  };
  for (const line of layout.lines) {
    if (line.page !== state.page) {
      flush();
      Object.assign(state, { page: line.page, account: '', doctor: '', visitDate: '' });
    }
    if (line.table || skip.has(line)) {
      flush();
      state.visitDate = '';
      continue;
    }
    const text = collapse(line.text);
    const visitDate = visitHeading(layout, line);
    if (visitDate) {
      flush();
      Object.assign(state, { credits: false, doctor: '', visitDate });
      headed = line;
      continue;
    }
    if (headed && line.index === headed.index + 1 && visitClinician(line)) {
      state.doctor = visitClinician(line);
      headed = null;
      continue;
    }
    headed = null;
    if (state.visitDate && !line.words[0].date && CODE_WITH_MODIFIERS.test(line.words[0].text) && line.amountWords.length) {
      flush();
      pending = { words: [...line.words], state: { ...state }, bottom: line.bottom };
      continue;
    }
    const account = ACCOUNT_HEADING.exec(line.text);
    const visitWith = /^charges\s+for\s+visit\s+with\s+(.+)$/i.exec(text) || clinicianVisit(line);
    // A balance carried over is no row, and neither is a sentence that starts with a date.
    if (CARRY_OVER.test(text) || isProse({ ...line, words: line.words.slice(1) })) {
      flush();
      if (!line.words[0].date) state.visitDate = '';
      continue;
    }
    if (account || SECTION_CREDITS.test(text) || SECTION_CHARGES.test(text) || visitWith || TOTAL_WORDS.test(text) || isLabelledLine(line)) {
      flush();
      if (account) Object.assign(state, { account: account[1] || account[2], doctor: '', credits: false });
      if (SECTION_CREDITS.test(text)) Object.assign(state, { credits: true, doctor: '' });
      if (SECTION_CHARGES.test(text)) state.credits = false;
      if (visitWith) Object.assign(state, { credits: false, doctor: visitWith[1].trim() });
      continue;
    }
    // A date with its clock time ("4/2/25, 9:41 AM", a browser's stamp over a printed page) dates no row.
    if (line.words[0].date && CLOCK.test(joinWords(line.words.filter((word) => !word.date)))) {
      flush();
      continue;
    }
    if (line.words[0].date) {
      flush();
      pending = { words: [...line.words], state: { ...state }, bottom: line.bottom };
      continue;
    }
    if (pending && !line.hasDate && line.top - pending.bottom <= WRAP_LIMIT * line.height && !isProse(line) && !isDashRule(line)) {
      pending.words.push(...line.words);
      pending.bottom = line.bottom;
      continue;
    }
    flush();
  }
  flush();
  return rows;
}

// The totals a table's closing sum row prints under its columns, for the
// header boxes no label filled.
const TOTAL_BOX = { charge: 'totalCharges', insPaid: 'totalInsPaid', adjustment: 'totalAdjustments', patientPaid: 'totalPatientPaid' };

function totalsFromSums(sums, header, lines) {
  // A summary grid (aging, amount due) set after the table is none of its totals rows.
  for (const sum of sums.filter((item) => item.box)) {
    const value = amountOf(sum.row.words.flat().find((word) => word.amount).text);
    if (header[sum.box] === undefined) header[sum.box] = sum.box === 'balanceDue' ? value : Math.abs(value);
  }
  // "Total Payments  125.00": a total that names its figure is read from its label, not under the columns;
  // the last total that names none is the one of the columns.
  const namesItsFigure = (sum) => {
    const named = roleOf(collapse(withoutAmounts(sum.text).replace(/\b(?:sub-?)?totals?\b/gi, ' ')), STATEMENT_ROLES);
    return Boolean(named) && !['ignore', 'desc', 'account'].includes(named);
  };
  const totals = sums.filter((sum) => !sum.box && sum.text !== 'totals' && /\btotals?\b/i.test(sum.text) && !OPEN_TOTAL.test(sum.text) && !NOT_A_LINE.test(sum.text));
  // A visit's total closes the table where it is its only total and its charges are all the lines' charges.
  const visits = sums.filter((sum) => !sum.box && sum.text !== 'totals' && /\btotals?\b/i.test(sum.text) && OPEN_TOTAL.test(sum.text) && !NOT_A_LINE.test(sum.text));
  const charged = lines.filter((line) => line.fields && line.fields.charge !== undefined).reduce((all, line) => all + cents(Number(line.fields.charge)), 0);
  const whole = !totals.length && visits.length === 1 && !visits[0].signed && charged && cents(amountOfRole(visits[0].row, visits[0].roles, 'charge')) === charged ? visits[0] : null;
  const grand = totals.filter((sum) => !namesItsFigure(sum)).pop() || whole;
  for (const sum of sums.filter((item) => item.text === 'totals')) {
    const box = { balance: 'balanceDue' };
    sum.roles.forEach((role, c) => {
      const id = TOTAL_BOX[role] || box[role];
      const value = amountOf(sum.row.cells[c]);
      if (id && value !== null && header[id] === undefined) header[id] = id === 'balanceDue' ? value : Math.abs(value);
    });
  }
  if (!grand) return;
  for (const [role, box] of Object.entries(TOTAL_BOX)) {
    if (role === 'charge' && grand.signed) continue;
    const value = amountOfRole(grand.row, grand.roles, role);
    if (value !== null && header[box] === undefined) header[box] = Math.abs(value);
  }
}

// A column of payments of no payer named ("Pmt Recd") totals the patient's payments only when the rows
// read as the patient's (each credit's payer known) make its total.
function patientPaymentsTotal(sums, header, lines) {
  const grand = sums.filter((sum) => !sum.box && sum.text !== 'totals' && /\btotals?\b/i.test(sum.text) && !OPEN_TOTAL.test(sum.text)).pop();
  // Or a grid of the account's totals under their headings ("Previous Balance  Purchases  Payments").
  const grid = sums.filter((sum) => sum.text === 'totals').map((sum) => amountOfRole(sum.row, sum.roles, 'payment')).find((value) => value);
  const paid = (grand ? amountOfRole(grand.row, grand.roles, 'payment') : null) || grid;
  if (!paid || header.totalPatientPaid !== undefined) return;
  const patients = lines.filter((line) => line.fields && line.fields.patientPaid !== undefined)
    .reduce((sum, line) => sum + Math.round(Number(line.fields.patientPaid) * 100), 0);
  if (Math.round(Math.abs(paid) * 100) === patients) header.totalPatientPaid = Math.abs(paid);
}

// A bill's one service printed as labelled values, with no table: its date,
// procedure and amounts, each from its own label; none without a charge.
const SERVICE_LABELS = {
  // "Service" is no label where its words go on to one ("Service Date:").
  desc: [String.raw`(?:procedure|service)(?:\s+(?:description|provided|performed))?(?!\s+[A-Za-z]+\s*:)`, 'description'],
  charge: [String.raw`(?:(?:provider|physician|professional|facility|hospital|lab(?:oratory)?)\s+)?(?:(?:amount|amt)\.?\s+)?charged?`, 'charges',
    String.raw`(?:(?:amount|amt)\.?\s+)?billed(?:\s+(?:amount|amt\.?))?`, 'fee'],
  insPaid: STATEMENT_LABELS.totalInsPaid,
  adjustment: STATEMENT_LABELS.totalAdjustments,
  patientPaid: STATEMENT_LABELS.totalPatientPaid,
};
const CODE_IN_BRACKETS = new RegExp(String.raw`[(\[]\s*(${CODE_SRC})\s*[)\]]`);

function labelledServiceLine(layout, header) {
  const isLabel = (text) => /:$/.test(text.trim());
  const money = (id) => readLabel(layout, SERVICE_LABELS[id], 'money', { isLabel });
  const charge = money('charge');
  if (charge === null) return null;
  // Several charges under their labels, not set out as blocks of a service each: which goes with
  // which is not known, so each is shown as not read.
  const charges = labelledValues(layout, labelSource(SERVICE_LABELS.charge), { lines: labelLines(layout), isLabel })
    .filter((item) => VALUE_OF.money(item.value) !== '');
  if (new Set(charges.map((item) => VALUE_OF.money(item.value))).size > 1) return { several: charges.map((item) => unreadLine(item.line.text)) };
  const fields = { charge: Math.abs(charge) };
  const date = readLabel(layout, STATEMENT_LABELS.visitFrom, 'date', { isLabel }) || header.visitFrom;
  if (date) fields.date = date;
  let desc = readLabel(layout, SERVICE_LABELS.desc, 'text', { isLabel });
  const bracketed = CODE_IN_BRACKETS.exec(desc);
  if (bracketed) {
    Object.assign(fields, codeAndModifiers(bracketed[1]));
    desc = collapse(desc.replace(bracketed[0], ' '));
  } else {
    const lead = leadingCode(desc);
    if (lead) ({ code: fields.code, modifiers: fields.modifiers, desc } = lead);
  }
  if (desc) fields.desc = desc;
  for (const id of ['insPaid', 'adjustment', 'patientPaid']) {
    const value = money(id);
    if (value) fields[id] = Math.abs(value);
  }
  if (fields.adjustment) {
    const label = labelledValues(layout, labelSource(SERVICE_LABELS.adjustment), { lines: labelLines(layout), isLabel })[0];
    if (label) fields.adjLabel = collapse(label.line.text.split(':')[0]);
  }
  for (const [id, value] of Object.entries(fields)) if (value === '' || value === undefined) delete fields[id];
  return { fields };
}

// A payment whose words name the bill's own insurance ("Payment - Granite Peak") is the plan's,
// whether or not its name holds a word of a plan.
const GENERIC_PLAN_WORD = /^(?:the|health|healthcare|dental|vision|plan|plans|insurance|mutual|benefits?|company|co|inc|of|and|for|care|medical|group|state|national|first|american|united|blue)$/i;
function insurersPayments(lines, insurance) {
  const own = String(insurance || '').toLowerCase().split(/[^\p{L}]+/u).filter((word) => word.length >= 4 && !GENERIC_PLAN_WORD.test(word));
  // Or by the short name it goes by, printed after it: "Lakeland Behavioral Health (LBH)".
  const short = (/\(([A-Z]{2,6})\)\s*$/.exec(String(insurance || '')) || [])[1];
  if (short) own.push(short.toLowerCase());
  if (!own.length) return;
  for (const line of lines) {
    const fields = line.fields;
    if (!fields || fields.patientPaid === undefined || fields.charge !== undefined || fields.insPaid !== undefined) continue;
    const words = String(fields.desc || '').toLowerCase().split(/[^\p{L}]+/u);
    if (!words.includes(own[0]) && !(short && words.includes(short.toLowerCase()))) continue;
    fields.insPaid = fields.patientPaid;
    delete fields.patientPaid;
  }
}

// Two kinds of credit whose lines add up each to the other's printed total, and to their own in
// none: their columns' headings were taken the wrong way round, and the figures change boxes.
function swappedCredits(lines, header) {
  const read = lines.filter((line) => line.fields && line.printed);
  const sumOf = (box) => read.reduce((all, line) => all + (line.fields[box] === undefined ? 0 : cents(line.fields[box])), 0);
  const credits = ['insPaid', 'adjustment', 'patientPaid'].filter((box) => header[TOTAL_BOX[box]] !== undefined && header[TOTAL_BOX[box]] !== null);
  const pairs = credits.flatMap((a, i) => credits.slice(i + 1).map((b) => [a, b]))
    .filter(([a, b]) => sumOf(a) && sumOf(b) && sumOf(a) !== sumOf(b) && sumOf(a) === cents(header[TOTAL_BOX[b]]) && sumOf(b) === cents(header[TOTAL_BOX[a]]));
  if (pairs.length !== 1) return;
  const [a, b] = pairs[0];
  for (const line of read) {
    const { fields } = line;
    [fields[a], fields[b]] = [fields[b], fields[a]];
    for (const box of [a, b]) if (fields[box] === undefined) delete fields[box];
    if (fields.adjustment === undefined) delete fields.adjLabel;
    else if (fields.charge === undefined && !fields.adjLabel) fields.adjLabel = fields.desc;
  }
}

// A printed total that the lines placed under its box do not add up to is a sign that their
// figures stand in the wrong boxes: those figures are not placed, their rows shown as not read.
// Lines that add up to less, beside rows already shown as not read, may only lack those rows.
function totalsDisagreeing(lines, header) {
  swappedCredits(lines, header);
  const unread = lines.some((line) => !line.fields || (line.unplaced && line.unplaced.length));
  for (const [box, total] of Object.entries(TOTAL_BOX)) {
    const printed = header[total];
    const holding = lines.filter((line) => line.fields && line.fields[box] !== undefined && line.printed);
    if (printed === undefined || printed === null || !holding.length) continue;
    const sumOf = (some) => some.reduce((all, line) => all + cents(line.fields[box]), 0);
    const sum = sumOf(holding);
    // A statement of several accounts may print the total of one of them.
    const accounts = distinct(holding.map((line) => line.account || ''));
    const oneAccount = accounts.length > 1 && accounts.some((account) => sumOf(holding.filter((line) => (line.account || '') === account)) === cents(printed));
    if (sum === cents(printed) || oneAccount || (sum < cents(printed) && unread)) continue;
    // One figure too many, and only one line holds just that much: that line's figure is the one
    // in the wrong box (a remit stub's amount due read as a charge).
    const extra = holding.filter((line) => cents(line.fields[box]) === sum - cents(printed));
    if (extra.length === 1) {
      moneyUnplaced(extra[0], extra[0].printed, [box]);
      continue;
    }
    for (const line of holding) moneyUnplaced(line, line.printed, [box]);
  }
}

// A total printed again for each visit or account ("Total charges" under every block) and once for
// the whole statement: the statement's is the one the others add up to, wherever it stands.
function wholeTotals(layout, header) {
  const isLabel = (text) => STATEMENT_LABEL_CELL.test(text.trim()) || /:$/.test(text.trim());
  for (const box of Object.values(TOTAL_BOX)) {
    const byLine = new Map();
    for (const item of labelledValues(layout, labelSource(STATEMENT_LABELS[box]), { lines: labelLines(layout), isLabel })) {
      const value = MORE_LABEL.test(item.value) ? '' : VALUE_OF.money(item.value);
      if (value !== '' && !byLine.has(item.line)) byLine.set(item.line, cents(Math.abs(value)));
    }
    const values = [...byLine.values()];
    if (values.length < 3) continue;
    const all = values.reduce((sum, value) => sum + value, 0);
    const whole = values.filter((value) => value * 2 === all);
    if (whole.length === 1) header[box] = whole[0] / 100;
  }
}

// A table's last row not read, broken over a page: figures alone at the top of the next page are the
// rest of its printed text, shown with it.
function carriedFigures(layout, table, lines) {
  const last = table.rows[table.rows.length - 1];
  const next = last && layout.lines[last.line.index + 1];
  if (!next || next.table || next.page <= last.line.page || !next.words.length || !next.words.every((word) => word.amount)) return;
  const text = collapse(last.cells.join(' '));
  const unread = lines.find((line) => !Object.keys(line.fields || {}).length && line.unplaced && line.unplaced.length === 1 && line.unplaced[0].heard === text);
  if (unread) unread.unplaced[0].heard = collapse(`${text} ${next.text}`);
}

// A service printed as a card of labels after the table ("Date: …", "Code: …", "Fee: …") that no
// rule reads: its printed labels and values, from its date to the last labelled line under it.
function unreadCards(layout) {
  const afterTables = Math.max(-1, ...layout.tables.map((table) => table.lines[table.lines.length - 1].index));
  const cards = [];
  let taken = -1;
  for (const block of serviceBlocks(layout)) {
    const first = block.lines[0];
    if (first.index <= afterTables || first.index <= taken) continue;
    let end = block.lines[block.lines.length - 1].index;
    while (end + 1 < layout.lines.length) {
      const next = layout.lines[end + 1];
      const prev = layout.lines[end];
      if (next.table || next.page !== prev.page || next.top - prev.bottom > prev.height || !/^[^:\d]{2,40}:/.test(collapse(next.text))) break;
      end += 1;
    }
    const printed = layout.lines.slice(first.index, end + 1);
    if (!printed.some((line) => line.amountWords.length || CODE_RX.test(withoutAmounts(line.text)))) continue;
    taken = end;
    cards.push(collapse(printed.map((line) => line.text).join(' ')));
  }
  return cards;
}

// What was owed before the statement's rows, under its own label.
const PREVIOUS_BALANCE = [String.raw`(?:previous|prior|beginning|opening)\s+(?:(?:statement|period|month(?:'s|ly)?|account)\s+)?balance`,
  String.raw`balance\s+(?:carried\s+|brought\s+)?forward`];

// Every figure the paper prints under one of these labels, in cents.
const statementFigures = (layout, spellings) => distinct(labelledFigures(layout, spellings, labelLines(layout),
  (text) => STATEMENT_LABEL_CELL.test(text.trim()) || /:$/.test(text.trim())).map((value) => cents(Math.abs(value))));

// The header's money checked against itself: what was owed before, plus the charges, less the plan's
// payments, the adjustments and the patient's payments, is a balance the paper prints. Where it is
// not, and one total's other figure printed under its own label makes it so, that figure is the
// account's (the first was a visit's); a total that the balance does not bear out, where the sum of
// its lines (every row read) would, is left empty.
function headerArithmetic(layout, header, lines) {
  const balances = statementFigures(layout, STATEMENT_LABELS.balanceDue);
  if (header.balanceDue !== undefined && header.balanceDue !== null) balances.push(cents(header.balanceDue));
  const read = Object.values(TOTAL_BOX).filter((box) => header[box] !== undefined && header[box] !== null);
  if (!balances.length || header.totalCharges === undefined || read.length < 2) return;
  const previous = readLabel(layout, PREVIOUS_BALANCE, 'money');
  const sums = Object.fromEntries(Object.entries(TOTAL_BOX).map(([box, total]) => [total,
    lines.filter((line) => line.fields && line.fields[box] !== undefined).map((line) => cents(line.fields[box]))]));
  // A total not printed counts what its lines hold.
  const figure = (box, values) => (values[box] !== undefined ? values[box] : sums[box].reduce((all, value) => all + value, 0));
  const holds = (values) => balances.includes(cents(previous || 0) + figure('totalCharges', values) - figure('totalInsPaid', values)
    - figure('totalAdjustments', values) - figure('totalPatientPaid', values));
  const printed = Object.fromEntries(read.map((box) => [box, cents(header[box])]));
  if (holds(printed)) return;
  const others = read.flatMap((box) => statementFigures(layout, STATEMENT_LABELS[box]).filter((value) => value !== printed[box])
    .filter((value) => holds({ ...printed, [box]: value })).map((value) => [box, value]));
  if (others.length === 1) {
    const [box, value] = others[0];
    header[box] = value / 100;
    return;
  }
  // Only lines all read bear a total out: rows shown as not read may be what the lines' sum lacks.
  if (lines.some((line) => !line.fields || (line.unplaced && line.unplaced.length))) return;
  const contradicted = read.filter((box) => sums[box].length && holds({ ...printed, [box]: figure(box, {}) }));
  if (contradicted.length === 1) delete header[contradicted[0]];
}

// An account's balance read for the amount due: the figures printed
// under it that take something off it ("Less: pending with insurance  -871.00") and come to a figure
// of their own are the rest of the sum, and the balance is not what is due. The box is left empty.
function balanceTakenOn(layout, header) {
  if (header.balanceDue === undefined || header.balanceDue === null) return;
  const lastFigure = (line) => (line.amountWords.length === 1 && line.words[line.words.length - 1] === line.amountWords[0]
    && /\p{L}{3}/u.test(line.text) ? amountOf(line.amountWords[0].text) : null);
  const at = layout.lines.findIndex((line) => new RegExp(`^(?:${ACCOUNT_BALANCE.join('|')})\\b`, 'i').test(collapse(line.text))
    && lastFigure(line) !== null && cents(lastFigure(line)) === cents(header.balanceDue));
  if (at < 0) return;
  let left = cents(header.balanceDue);
  for (const line of layout.lines.slice(at + 1, at + 4)) {
    const value = lastFigure(line);
    if (value === null || line.page !== layout.lines[at].page) return;
    if (value < 0) {
      left += cents(value);
      continue;
    }
    if (left !== cents(header.balanceDue) && cents(value) === left) delete header.balanceDue;
    return;
  }
}

// The line set right over a table's heading, of no table and no figure, or null.
function lineOverHeading(layout, table) {
  const heading = table.headingLines[0];
  const before = heading && layout.lines[heading.index - 1];
  if (!before || before.page !== heading.page || before.table || before.amountWords.length
    || heading.top - before.bottom > 1.5 * Math.max(heading.height, before.height)) return null;
  return before;
}

// A visit's card: its title set right over the heading of its own table of services, dated, no figure
// ("Visit of 02/11/2025  Priya Raman, MD", "Date of Service: 02/11/2025  Provider: …"). Its date and
// clinician are the rows' that print none of their own. A statement's own dates (printed, due) title no visit.
const VISIT_TITLE = /\b(?:visits?|service|svc|dos|encounter|appointment|admi(?:tted|ssion)|seen|exam|procedure|surgery)\b/i;
const NOT_VISIT_TITLE = /\b(?:statement|due|pay(?:ment)?\s+by|billed?|printed|issued|mailed)\b/i;
function visitTitle(layout, table) {
  const before = lineOverHeading(layout, table);
  if (!before || isProse(before)) return null;
  const text = collapse(before.text);
  // A stay's range of days ("01/02/2025 - 01/05/2025") is no one visit's.
  const days = datesIn(text);
  const date = days.length === 1 ? days[0] : '';
  if (!date || NOT_VISIT_TITLE.test(text) || !(groupDoctor(text) || VISIT_TITLE.test(text))) return null;
  return { date, doctor: givingDoctor(text), desc: bandDescription(before.cells.map((cell) => cell.text)) };
}

// The account's totals and its amount due, read from the lines outside the services' blocks or a journal's
// stanzas: a service's own figure ("Adjustment", "You owe") is none of them.
function totalsOutside(layout, header, used) {
  const own = new Set(used);
  const outside = labelLines(layout).filter((line) => !own.has(line));
  const read = (id) => readLabel(layout, STATEMENT_LABELS[id], 'money', { lines: outside, isLabel: (text) => STATEMENT_LABEL_CELL.test(text.trim()) });
  for (const total of Object.values(TOTAL_BOX)) {
    const value = read(total);
    if (value === null) delete header[total];
    else header[total] = Math.abs(value);
  }
  // "Credit balance on your account" is owed to the patient, however it is printed.
  const credit = readLabel(layout, CREDIT_BALANCE, 'money', { lines: outside });
  const due = read('balanceDue') ?? (credit === null ? null : -Math.abs(credit));
  if (due === null) delete header.balanceDue;
  else header.balanceDue = due;
}

// The line of one phrase set just over a table's heading, not of another table: its title, or ''. Set in the
// heading's own type, it may have been taken in as the heading's first line.
function titleOver(layout, table) {
  const heading = table.headingLines[0];
  if (heading && table.headingLines.length > 1 && heading.cells.length === 1 && !heading.amountWords.length) return collapse(heading.text);
  const before = lineOverHeading(layout, table);
  return before && before.cells.length === 1 ? collapse(before.text) : '';
}

function statementForm(layout) {
  const header = statementHeader(layout);
  wholeTotals(layout, header);
  const lines = [];
  const sums = [];
  const group = { date: '', doctor: '' };
  const accounts = [];
  let after = 0;
  for (const table of layout.tables) {
    // A group's heading printed at the foot of a page, its rows on the next ("REV 0272 STERILE SUPPLY").
    const before = layout.lines[(table.headingLines[0] || table.lines[0]).index - 1];
    if (before && before.page < table.page && !before.table && !before.amountWords.length) {
      const rev = GROUP_REV.exec(collapse(before.text));
      if (rev) group.rev = rev[1];
    }
    const title = visitTitle(layout, table);
    if (title) Object.assign(group, title);
    const read = statementTableLines(table, group, titleOver(layout, table));
    if (!read.lines.length && !read.sums.length) continue;
    carriedFigures(layout, table, read.lines);
    // An account's heading holds for the tables under it until the next one (a table continued on the next page).
    const account = accountAbove(layout, table, after) || accounts[accounts.length - 1] || '';
    after = table.lines[table.lines.length - 1].index + 1;
    for (const line of read.lines) if (line.fields && account && !line.account) line.account = account;
    for (const own of distinct([account, ...read.lines.map((line) => line.account || '')])) if (own && !accounts.includes(own)) accounts.push(own);
    lines.push(...read.lines);
    sums.push(...read.sums);
  }
  lines.splice(0, lines.length, ...withoutPostedInstallments(lines));
  // Postings printed as a journal's stanzas are read as such, not as loose rows; the rows beside them are
  // read as they would be without them.
  const tabled = lines.some((line) => line.fields && line.fields.date !== undefined);
  const stanzas = journalStanzas(layout);
  const inStanzas = new Set(stanzas.flatMap((stanza) => stanza.lines));
  for (const stanza of stanzas) {
    const line = stanzaLine(stanza);
    if (line.account && !accounts.includes(line.account)) accounts.push(line.account);
    lines.push(line);
  }
  if (!tabled) {
    for (const row of looseRows(layout, inStanzas)) {
      if (row.account && !accounts.includes(row.account)) accounts.push(row.account);
      lines.push({ ...row, account: row.account });
    }
  } else {
    // Dated rows outside every table that a charge or credit could be (a word before their amount) are shown, not read.
    const described = (printed) => {
      const words = printed.split(' ');
      const first = words.findIndex(isAmountWord);
      return words.slice(1, first < 0 ? words.length : first).some((word) => /^\p{L}{3,}[\p{L}.,'’]*$/u.test(word));
    };
    for (const row of looseRows(layout, inStanzas)) {
      if (postedCreditRow(row)) lines.push(row);
      else if (described(row.printed)) lines.push(unreadLine(row.printed));
    }
  }
  if (lines.some((line) => line.fields && line.fields.charge !== undefined)) {
    for (const card of unreadCards(layout)) lines.push(unreadLine(card));
  }
  // A bill of one day of service ("Date Collected") dates the lines that print no date of their own.
  if (header.visitFrom && !header.visitTo) {
    for (const line of lines) if (line.fields && !line.fields.date && (line.fields.code || line.fields.charge !== undefined)) line.fields.date = header.visitFrom;
  }
  totalsFromSums(sums, header, lines);
  insurersPayments(lines, header.insurance);
  patientPaymentsTotal(sums, header, lines);
  headerArithmetic(layout, header, lines);
  balanceTakenOn(layout, header);
  totalsDisagreeing(lines, header);
  // Services set out as blocks of labels, their credits in a table of the account's activity.
  const charged = lines.some((line) => line.fields && line.fields.charge !== undefined);
  const blocks = charged ? [] : serviceBlocks(layout);
  if (blocks.length > 1) {
    lines.push(...blocks.map(blockLine));
    totalsOutside(layout, header, blocks.flatMap((block) => block.lines));
  }
  if (stanzas.length) {
    totalsOutside(layout, header, [...inStanzas]);
    // A posting's clinician ("Provider: Priya Raman, MD" on its first line) is that posting's, not the bill's.
    if (header.doctor && lines.some((line) => line.fields && line.fields.doctor === header.doctor)) {
      const own = readLabel(layout, STATEMENT_LABELS.doctor, 'person', { lines: labelLines(layout).filter((line) => !inStanzas.has(line)) });
      if (own) header.doctor = own;
      else delete header.doctor;
    }
  }
  if (!lines.length) {
    // One service set out as labelled lines (a bill written as a letter).
    const labelled = labelledServiceLine(layout, header);
    if (labelled && labelled.several) {
      lines.push(...labelled.several);
    } else if (labelled) {
      lines.push(labelled);
      // The amounts the line took from their labels are its own, not the bill's totals.
      for (const [box, total] of Object.entries(TOTAL_BOX)) if (header[total] === labelled.fields[box]) delete header[total];
    }
  }
  if (!lines.length) {
    // A summary bill prints no rows, only its totals and the codes of its care.
    const codes = readLabel(layout, [String.raw`(?:procedure|cpt|hcpcs|service)\s+codes?`, 'cpt', String.raw`cpt\s*\/\s*hcpcs`], 'text');
    const found = distinct((codes.match(new RegExp(CODE_SRC, 'g')) || []).map((code) => codeAndModifiers(code).code || code));
    if (found.length) lines.push({ fields: { date: header.visitFrom || '', code: found.join(', ') } });
  }
  if (accounts.length > 1) {
    // A guarantor's account holding the several accounts is the statement's own; another is one of them.
    const own = readLabel(layout, [String.raw`(?:guarantor|guar\.?)\s+(?:account|acct)\.?(?:\s*(?:number|no\.?|#|id))?`], 'id');
    if (own && !accounts.includes(own)) header.account = own;
    else delete header.account;
    for (const line of lines) if (line.fields && line.account && Object.keys(line.fields).length) line.fields.account = line.account;
  }
  return { header, lines };
}
