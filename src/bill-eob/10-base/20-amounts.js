// Amounts as printed: (1,234.56), 1,234.56-, 45.00 CR, a $ read as S, decimal
// commas. No word boundary in front: the amount inside A12.50 is 12.50.
// A run of more than 40 digits, points and commas is never read from its
// start, which keeps the search linear on a line of digits; no printed amount
// comes near that length.
const MONEY_SRC = String.raw`\(?-?(?:\$|(?<![A-Za-z])S(?=\s?\d))?\s?(?![\d.,]{41})`
  + String.raw`(?:\d{1,3}(?:[,.]\d{3})+|\d+)[.,]\d{2}(?!\d)\)?-?(?:\s?CR)?`;
const MONEY_RX = new RegExp(MONEY_SRC);
const MONEY_ALL = new RegExp(MONEY_SRC, 'g');
const AMOUNT_WORD = new RegExp(`^(?:${MONEY_SRC})$`);

// Thousands separators, whichever character a paper uses for them.
const THOUSANDS = /[.,](?=\d{3}(?:[.,]|$))/g;

function amountValue(printed) {
  const negative = /^[(-]/.test(printed) || /(?:[)-]|CR)$/.test(printed);
  const body = printed.replace(/CR$/, '').replace(/[()$S\s-]/g, '').replace(THOUSANDS, '').replace(',', '.');
  const value = Number(body);
  if (!Number.isFinite(value)) return null;
  return negative && value ? -value : value;
}

// Every amount of a line, left to right: {index, end, value}.
function amountsIn(line) {
  const found = [];
  MONEY_ALL.lastIndex = 0;
  for (let match = MONEY_ALL.exec(line); match; match = MONEY_ALL.exec(line)) {
    const value = amountValue(match[0]);
    if (value !== null) found.push({ index: match.index, end: match.index + match[0].length, value });
  }
  return found;
}

function hasAmount(line) {
  return MONEY_RX.test(line);
}

function moneysOf(line) {
  return amountsIn(line).map((amount) => amount.value);
}

function withoutAmounts(line) {
  return line.replace(MONEY_ALL, ' ');
}

// A word whose whole text is an amount.
function isAmountWord(word) {
  return AMOUNT_WORD.test(word);
}
