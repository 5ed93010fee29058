// The last guard against a line dropped without a word: a row set as a
// service's (a date or a procedure's code beside its money) whose amounts no
// box of any form holds and no row shown as not read prints is shown as not
// read in the form whose rows stand nearest above it. Whatever a reader did
// not tell apart (a heading of no known meaning, a table run into a box beside
// it), the person sees the row and types it in.

// No paper's forms take more rows than this from the guard.
const LEFTOVER_LIMIT = 60;

const centsOf = (value) => Math.round(Math.abs(value) * 100);

function valueCents(value, into) {
  if (typeof value === 'number' && Number.isFinite(value)) into.add(centsOf(value));
  else if (typeof value === 'string') for (const found of amountsIn(value)) into.add(centsOf(found.value));
}

// Every amount a form shows: in its boxes and in the words of its rows not read.
function formCents(form, withHeader) {
  const cents = new Set();
  if (withHeader) Object.values(form.header || {}).forEach((value) => valueCents(value, cents));
  for (const line of form.lines || []) {
    Object.values(line.fields || {}).forEach((value) => valueCents(value, cents));
    for (const item of line.unplaced || []) valueCents(item.heard, cents);
  }
  return cents;
}

// An amount going on into words of its own cell ("$215.00 of your limit") is in a sentence; words in a
// cell beside it (a box set beside the rows) are not.
const LOWER_WORD = /^[a-z][a-z'’,.;:]*$/;
const inSentenceCell = (line) => line.cells.some((cell) => cell.words.filter((word) => LOWER_WORD.test(word.text)).length >= 2
  && cell.words.some((word, i) => word.amount && cell.words[i + 1] && LOWER_WORD.test(cell.words[i + 1].text)));

const serviceRow = (line) => line.amountWords.length > 0 && (line.hasDate || CODE_RX.test(withoutAmounts(line.text)))
  && !isSumRow(line) && !inSentenceCell(line) && !(isSentence(line) && !line.words[0].date) && !CARRY_OVER.test(line.text);

// The rows of a form: the lines that print its claim number or an amount of its lines.
function formRows(layout, form) {
  const own = formCents(form, false);
  own.delete(0);
  const claim = form.header && typeof form.header.claim === 'string' ? form.header.claim : '';
  return layout.lines.filter((line) => (claim && line.text.includes(claim))
    || line.amountWords.some((word) => own.has(centsOf(amountOf(word.text) ?? 0))))
    .map((line) => line.index);
}

function withLeftoverRows(layout, forms) {
  if (!forms.length) return forms;
  const shown = new Set();
  forms.forEach((form) => formCents(form, true).forEach((cents) => shown.add(cents)));
  const left = layout.lines.filter((line) => serviceRow(line) && line.amountWords.every((word) => {
    const value = amountOf(word.text);
    return value === null || value === 0 || !shown.has(centsOf(value));
  }) && line.amountWords.some((word) => amountOf(word.text))).slice(0, LEFTOVER_LIMIT);
  if (!left.length) return forms;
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
