// The last guard against a line dropped without a word: a row set as a
// service's (a date or a procedure's code beside its money) whose amounts no
// box of any form holds and no row shown as not read prints is shown as not
// read in the form whose rows stand nearest above it. Whatever a reader did
// not tell apart (a heading of no known meaning, a table run into a box beside
// it), the person sees the row and types it in.

// No paper's forms take more rows than this from the guard.
const LEFTOVER_LIMIT = 60;

const centsOf = (value) => Math.round(Math.abs(value) * 100);

// The amounts a group of values shows, as cents, 0 left out.
function centsIn(values) {
  const cents = new Set();
  for (const value of values) {
    if (typeof value === 'number' && Number.isFinite(value)) cents.add(centsOf(value));
    else if (typeof value === 'string') for (const found of amountsIn(value)) cents.add(centsOf(found.value));
  }
  cents.delete(0);
  return cents;
}

// Every amount a line shows: in its boxes and in the words of its row not read.
const lineCents = (line) => centsIn([...Object.values(line.fields || {}), ...(line.unplaced || []).map((item) => item.heard)]);

// An amount going on into words of its own cell ("$215.00 of your limit") is in a sentence; words in a
// cell beside it (a box set beside the rows) are not.
const LOWER_WORD = /^[a-z][a-z'’,.;:]*$/;
const sentenceCell = (cell) => cell.words.filter((word) => LOWER_WORD.test(word.text)).length >= 2
  && cell.words.some((word, i) => word.amount && cell.words[i + 1] && LOWER_WORD.test(cell.words[i + 1].text));
const inSentenceCell = (line) => line.cells.some(sentenceCell);

// A row set on one line with a sentence of a box beside it (a side box's "You have spent $215.00 of
// your" left of a service's cells): the row's own cells, read as a line of their own.
function withoutSentenceCells(line) {
  const own = line.cells.filter((cell) => !sentenceCell(cell));
  if (own.length === line.cells.length || !own.length) return line;
  const part = makeLine(own.flatMap((cell) => cell.words).map((word) => ({ ...word })), line.page);
  part.index = line.index;
  return part;
}

// Labels set side by side ("Monthly Installment $105.00  Next Payment Date May 15, 2025"): a date
// after the amounts with a label's words between is a label's value, dating no service.
function labelledDate(line) {
  const dated = line.words.filter((word) => word.date && !word.birth);
  if (!dated.length || line.words[0].date) return false;
  const amountAt = line.words.lastIndexOf(line.amountWords[line.amountWords.length - 1]);
  const dateAt = line.words.indexOf(dated[0]);
  return dateAt > amountAt && line.words.slice(amountAt + 1, dateAt).some((word) => /\p{L}{2}/u.test(word.text) && !/^CR$/i.test(word.text));
}

// "Please pay by 04/30/2025  $85.00", "Check issued 04/02/2025 … $20.00", "Deductible met as of 04/02/2025 $620.00":
// a date after a label's words, the last of them one that dates a label, is that label's value, no day of service.
const DATING_WORDS = /(?:^|\s)(?:by|as\s+of|through|thru|since|until|issued|sent|mailed|due|processed|statement)[:,]?$/i;
function labelsDate(line) {
  const at = line.words.findIndex((word) => word.date && !word.birth);
  const before = line.words.slice(0, Math.max(0, at));
  return before.length > 0 && DATING_WORDS.test(joinWords(before)) && !before.some((word) => word.amount || CODE_RX.test(word.text));
}

// A row led by its code and ended by its amount is a row, however many small words its description has
// ("36415  Collection of venous blood by venipuncture  25.00").
const codedRow = (line) => CODE_RX.test(line.words[0].text) && line.words[line.words.length - 1].amount;
const serviceRow = (line) => line.amountWords.length > 0 && ((line.hasDate && !labelledDate(line) && !labelsDate(line)) || CODE_RX.test(withoutAmounts(line.text)))
  && !isSumRow(line) && !inSentenceCell(line) && !(isSentence(line) && !line.words[0].date && !codedRow(line)) && !CARRY_OVER.test(line.text);

// A table's row of a service named only by its words ("Office visit  150.00  120.00  30.00"), dated
// by its claim: no sum, no sentence, no balance carried in.
// A row of one amount is a service's when a code leads it (a revenue code's "0250", a posting code's "PMT") or
// it posts a credit, signed as one ("Payment - Great Plains Health  -281.60" under its service).
const REVENUE_OR_POSTING_CODE = /^(?:0\d{3}|[A-Z]{2,4})$/;
const postedCredit = (line) => line.amountWords.length === 1 && (amountOf(line.amountWords[0].text) ?? 0) < 0 && creditKind(withoutAmounts(line.text));
const describedRow = (line) => (line.amountWords.length >= 2 || REVENUE_OR_POSTING_CODE.test(line.words[0].text) || postedCredit(line))
  && line.words.some((word) => /\p{L}{3}/u.test(word.text))
  && !isSumRow(line) && !inSentenceCell(line) && !isSentence(line) && !CARRY_OVER.test(line.text) && !isLabelValueRun(line);

// A service set as a card prints its money on one line and its date and code on the card's other lines, under
// it or above ("Collection of venous blood  $18.00  $3.00  $3.00  $0.00" over "Oct 6, 2026 · 36415", or figures
// under "New patient office visit  99203" and "May 12, 2026"): the money line and the card's lines are one row.
// A card's lines stand close together; a line of money is another card's. Figures read apart from the words at
// their left start the card at those words.
const figuresOnly = (line) => line.amountWords.length >= 2 && !line.hasDate && line.words.every((word) => word.amount || word.text.length <= 2);
const cardMoney = (line) => line.amountWords.length >= 2 && !line.hasDate && !CODE_RX.test(withoutAmounts(line.text)) && (figuresOnly(line) || Boolean(line.table));
const CARD_GAP = 1.5;
const CARD_LINES = 3;
function cardParts(layout, line) {
  const near = layout.lines.filter((other) => other !== line && other.page === line.page && other.left < line.right).sort((a, b) => a.top - b.top);
  const beside = figuresOnly(line) ? near.find((other) => !other.amountWords.length && other.right <= line.left && Math.abs(other.top - line.top) < line.height / 2) : null;
  const first = beside || line;
  const walk = (lines) => {
    const parts = [];
    for (const other of lines) {
      const last = parts[parts.length - 1] || first;
      if (parts.length >= CARD_LINES || other.amountWords.length || Math.abs(other.top - last.top) > CARD_GAP * line.height) break;
      parts.push(other);
    }
    return parts;
  };
  const dated = (parts) => parts.some((other) => other.hasDate || CODE_RX.test(other.text));
  const below = walk(near.filter((other) => other !== beside && other.top > first.top + first.height / 2));
  if (dated(below)) return [...(beside ? [beside] : []), ...below];
  const above = walk(near.filter((other) => other !== beside && other.top < first.top - first.height / 2).reverse());
  return dated(above) ? [...above, ...(beside ? [beside] : [])] : [];
}
// A grid's rows (its services set side by side) are shown as the grid's, not as cards; rows read as no
// service's (a schedule's, a table set apart) are no card's money.
function cardRows(layout, grid, apart) {
  return layout.lines.filter((line) => cardMoney(line) && !grid.has(line) && !apart.has(line)).flatMap((line) => {
    const card = cardParts(layout, line);
    if (!card.length) return [];
    const parts = [...card, line].sort((a, b) => a.top - b.top || a.left - b.left);
    const row = { ...line, own: line, text: parts.map((part) => part.text).join(' '), words: parts.flatMap((part) => part.words), cells: parts.flatMap((part) => part.cells), hasDate: card.some((other) => other.hasDate) };
    // The card's lines run together are no sentence where none of them is one (its column heads over its money).
    const sentence = parts.some((part) => isSentence(part) || inSentenceCell(part));
    return !sentence && !isSumRow(row) && !CARRY_OVER.test(row.text) ? [row] : [];
  });
}

// A grid set on its side, a service to a column and a figure to a row ("Amount charged  340.00  420.00
// 275.00  1,035.00"): a run of rows, each a money heading's words and as many amounts, that names a charge
// and two other figures of a service. Its rows tell no service apart, so a row counts as shown where any
// form's line holds one of its amounts.
const GRID_RUN_LEAST = 3;
const GRID_CHARGES = ['billed', 'charge'];
function gridRowLabel(line) {
  const first = line.words.findIndex((word) => word.amount);
  if (first < 1 || line.amountWords.length < 2 || line.hasDate || TOTAL_WORDS.test(line.text) || line.words.slice(first).some((word) => !word.amount)) return '';
  const label = line.words.slice(0, first).map((word) => word.text).join(' ');
  return /\p{L}{3}/u.test(label) && !/\d/.test(label) ? label : '';
}
// The grid's heads name its services, each by a date or a code: a month's figures beside the year's are no grid.
const GRID_HEAD_LINES = 8;
function serviceHeads(layout, line) {
  const above = layout.lines.filter((other) => other.page === line.page && other.index < line.index).slice(-GRID_HEAD_LINES);
  const words = above.flatMap((other) => other.words);
  return Math.max(new Set(words.filter((word) => word.date && !word.birth).map((word) => word.dateFound)).size,
    words.filter((word) => CODE_WITH_MODIFIERS.test(word.text)).length);
}
function sidewaysGridRows(layout) {
  const found = [];
  let run = [];
  const close = () => {
    const roles = new Set(run.map((line) => roleOf(gridRowLabel(line), EOB_ROLES)).filter((role) => EOB_MONEY.includes(role)));
    if (run.length >= GRID_RUN_LEAST && roles.size >= 3 && GRID_CHARGES.some((role) => roles.has(role))
      && serviceHeads(layout, run[0]) >= 2) found.push(...run);
    run = [];
  };
  for (const line of layout.lines) {
    const last = run[run.length - 1];
    if (last && (!gridRowLabel(line) || line.page !== last.page || line.amountWords.length !== last.amountWords.length)) close();
    if (gridRowLabel(line)) run.push(line);
  }
  close();
  return found;
}

// The rows of a form: the lines that print its claim number or an amount of its lines.
function formRows(layout, form) {
  const own = new Set((form.lines || []).flatMap((line) => [...lineCents(line)]));
  const claim = form.header && typeof form.header.claim === 'string' ? form.header.claim : '';
  return layout.lines.filter((line) => (claim && line.text.includes(claim))
    || line.amountWords.some((word) => own.has(centsOf(amountOf(word.text) ?? 0))))
    .map((line) => line.index);
}

// What each form shows, as cents: its header's, and each line's with its date.
function shownCents(forms) {
  return forms.map((form) => {
    const header = centsIn(Object.values(form.header || {}));
    const lines = (form.lines || []).map((line) => {
      const cents = lineCents(line);
      const date = line.fields && typeof line.fields.date === 'string' ? line.fields.date : '';
      return { cents, date };
    });
    // A form of no line read but rows shown as not read has read no service its totals could sum.
    return { header, lines, read: (form.lines || []).some((line) => Object.keys(line.fields || {}).length) };
  });
}

// The service rows no form shows. A line shows a row when it holds one of the row's amounts (a charge
// beside a unit price and a running balance holds one); the rows that share most with a line, then
// its date, take it first, and an amount a line showed for one row shows no second row (two services
// of the same fee, one of them unread; a label's amount above the table). A claim's summary row over
// its services is shown when the claim's header holds all its amounts; a header's total alone shows
// no service: a claim of one service whose line no reader formed still prints that line.
function rowsNotShown(layout, forms) {
  const shown = shownCents(forms);
  const inTables = new Set(layout.tables.flatMap((table) => table.rows.filter((row) => !row.group).map((row) => row.line)));
  // A schedule's installments to come are read for what they are, and a table set apart is read by none: no service of any form.
  const scheduled = new Set([...layout.tables.filter(isSchedule).flatMap((table) => table.rows.map((row) => row.line)),
    ...layout.lines.filter((line) => line.table && !layout.tables.includes(line.table))]);
  const grid = sidewaysGridRows(layout);
  const cards = cardRows(layout, new Set(grid), scheduled);
  const carded = new Set(cards.map((card) => card.own));
  const rows = [...layout.lines.filter((line) => !scheduled.has(line) && !carded.has(line)).map((line) => {
    const own = withoutSentenceCells(line);
    return serviceRow(own) || (inTables.has(line) && describedRow(own)) ? own : null;
  }), ...cards].filter(Boolean).map((line) => ({
    line,
    cents: [...new Set(line.amountWords.map((word) => centsOf(amountOf(word.text) ?? 0)))].filter(Boolean),
    dates: new Set(line.words.map((word) => word.date).filter(Boolean)),
  })).filter((row) => row.cents.length);
  const pairs = [];
  rows.forEach((row, r) => shown.forEach((form) => form.lines.forEach((left) => {
    const held = row.cents.filter((value) => left.cents.has(value)).length;
    if (held) pairs.push({ r, left, score: held + (left.date && row.dates.has(left.date) ? 2 : 0) });
  })));
  pairs.sort((a, b) => b.score - a.score || a.r - b.r);
  const placed = new Set();
  for (const { r, left } of pairs) {
    const held = rows[r].cents.filter((value) => left.cents.has(value));
    if (placed.has(r) || !held.length) continue;
    held.forEach((value) => left.cents.delete(value));
    placed.add(r);
  }
  const lineCentsAll = new Set(forms.flatMap((form) => (form.lines || []).flatMap((line) => [...lineCents(line)])));
  const gridLeft = grid.filter((line) => line.amountWords.some((word) => centsOf(amountOf(word.text) ?? 0))
    && !line.amountWords.some((word) => lineCentsAll.has(centsOf(amountOf(word.text) ?? 0))));
  return [...rows.filter((row, r) => !placed.has(r)
    && !shown.some((form) => form.read && row.cents.every((value) => form.header.has(value))))
    .map((row) => row.line), ...gridLeft].sort((a, b) => a.index - b.index);
}

function withLeftoverRows(layout, forms) {
  const left = rowsNotShown(layout, forms).slice(0, LEFTOVER_LIMIT);
  if (!left.length) return forms;
  // A paper of which no form was read keeps its rows all the same, in a form of their own.
  if (!forms.length) forms.push({ header: {}, lines: [] });
  const rows = forms.length > 1 ? forms.map((form) => formRows(layout, form)) : [[0]];
  for (const line of left) {
    let best = 0;
    let bestAt = -1;
    rows.forEach((indexes, f) => {
      const above = indexes.filter((index) => index <= line.index);
      const at = above.length ? Math.max(...above) : -1;
      if (at > bestAt) {
        best = f;
        bestAt = at;
      }
    });
    forms[best].lines.push(unreadLine(line.text));
  }
  return forms;
}

// A plan's notice prints each claim with its services. A "claim" of neither a line nor an amount, beside claims
// that have lines, is a number read where no claim stands (a reference in a summary, a code taken for a claim's
// number): it repeats the paper's shared boxes and is no claim of its own.
const holdsMoney = (form) => Object.values(form.header || {}).some((value) => typeof value === 'number');
function claimsOfTheirOwn(forms) {
  if (!forms.some((form) => (form.lines || []).length)) return forms;
  return forms.filter((form) => (form.lines || []).length || holdsMoney(form));
}
