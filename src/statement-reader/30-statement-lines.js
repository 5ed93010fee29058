// A statement line: date, code, description, an optional quantity and an
// amount, and no other amount, read from the line's blank-separated words (so that a long line costs
// no more than its length). The code is one word; the description is whatever
// stands between it and the quantity or amount at the end.
function statementLine(line) {
  const words = line.split(' ');
  if (words.length < 4 || !WHOLE_DATE.test(words[0]) || !WHOLE_AMOUNT.test(words[words.length - 1])) return null;
  const amount = words[words.length - 1];
  const withQuantity = words.length >= 5 && WHOLE_QUANTITY.test(words[words.length - 2]);
  const descEnd = withQuantity ? words.length - 2 : words.length - 1;
  // Amounts before the last are other columns of a table (insurance paid,
  // adjustment, balance), which the bill reader reads by their headings.
  if (words.slice(2, descEnd).some((word) => WHOLE_AMOUNT.test(word))) return null;
  return {
    date: words[0],
    code: words[1],
    desc: words.slice(2, descEnd).join(' '),
    qty: withQuantity ? words[words.length - 2] : '',
    amount,
  };
}

// A line that starts like a statement line: a date, a code and a description's first character.
const STARTS_LIKE_LINE = new RegExp(`^${SLASH_DATE_SRC} \\S+ \\S`);
const STARTS_WITH_DATE = /^\d{1,2}\/\d{1,2}\//;
// A quantity and an amount alone: what is left of a line whose description wrapped.
const QUANTITY_AND_AMOUNT = new RegExp(`^-?\\d+(?:\\.\\d+)? ${AMOUNT_SRC}$`);

function looksLikeStatement(text) {
  let found = 0;
  for (const line of tidyLines(text)) {
    if (statementLine(line) && ++found >= 2) return true;
  }
  return false;
}
