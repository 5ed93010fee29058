// The amount that ends a line, in any printed form ("45.00 CR" too).
const LAST_AMOUNT = new RegExp(`(?:^| )(${PRINTED_AMOUNT_SRC})$`);

// A statement line: date, code, description, an optional quantity and an
// amount, and no other amount, read from the line's blank-separated words (so that a long line costs
// no more than its length). The code is one word; the description is whatever
// stands between it and the quantity or amount at the end.
function statementLine(line) {
  const last = LAST_AMOUNT.exec(line);
  if (!last) return null;
  const words = line.slice(0, last.index).split(' ');
  if (words.length < 3 || !isDateWord(words[0])) return null;
  const withQuantity = words.length >= 4 && WHOLE_QUANTITY.test(words[words.length - 1]);
  const descEnd = withQuantity ? words.length - 1 : words.length;
  // Amounts before the last are other columns of a table (insurance paid,
  // adjustment, balance), which the bill reader reads by their headings.
  if (words.slice(2, descEnd).some(isAmountWord)) return null;
  return {
    date: words[0],
    code: words[1],
    desc: words.slice(2, descEnd).join(' '),
    qty: withQuantity ? words[words.length - 1] : '',
    amount: last[1],
  };
}

// A line that starts like a statement line: a date, a code and a description's first character.
function startsLikeLine(line) {
  const words = line.split(' ', 3);
  return words.length === 3 && words[2] !== '' && isDateWord(words[0]);
}
const startsWithDate = (line) => /^\d{1,2}\/\d{1,2}\//.test(line) || isDateWord(line.split(' ', 1)[0]);
// A quantity and an amount alone: what is left of a line whose description wrapped.
const QUANTITY_AND_AMOUNT = new RegExp(`^-?\\d+(?:\\.\\d+)? (?:${PRINTED_AMOUNT_SRC})$`);

function looksLikeStatement(text) {
  let found = 0;
  for (const line of tidyLines(text)) {
    if (statementLine(line) && ++found >= 2) return true;
  }
  return false;
}
