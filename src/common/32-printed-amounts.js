// Amounts as papers print them, read with their sign:
//   $1,234.56  1234.56  1.234,56  123,45     (thousands by comma or point, decimal comma)
//   -$45.00  $-45.00  (45.00)  ($45.00)  $(45.00)  45.00-  45.00 CR  45.00 Cr  45.00 CREDIT   (credits: -45)
//   −45.00  –45.00  45.00−                    (a typeset minus sign or an en dash: -45)
//   S45.00                                    (a $ that a picture reader saw as S)
// An amount has exactly two decimals: "45", "12.345" and "1,234.567" are no
// amounts. No word boundary is needed in front: the amount inside A12.50 is
// 12.50. A dash between two amounts ("10.00-20.00") is a range, no sign. A
// run of more than 40 digits, points and commas is never read from its
// start, which keeps a search linear on a line of digits; no printed amount
// comes near that length.
const PRINTED_AMOUNT_SRC = String.raw`\(?(?:(?<![\d)])[-\u2212\u2013])?(?:(?:\$|(?<![A-Za-z])S(?=\s?[-\u2212(]?\d))\s?[-\u2212\u2013(]?)?(?![\d.,]{41})`
  + String.raw`(?:\d{1,3}(?:[,.]\d{3})+|\d+)[.,]\d{2}(?!\d)\)?(?:[-\u2212](?![\d$]))?(?:\s?(?:CR(?:EDIT)?|Cr(?:edit)?)(?![A-Za-z]))?`;
const PRINTED_AMOUNT = new RegExp(PRINTED_AMOUNT_SRC);
const PRINTED_AMOUNTS = new RegExp(PRINTED_AMOUNT_SRC, 'g');
const WHOLE_AMOUNT = new RegExp(`^(?:${PRINTED_AMOUNT_SRC})$`);

// Thousands separators, whichever character a paper uses for them.
const THOUSANDS = /[.,](?=\d{3}(?:[.,]|$))/g;

// The signed value of one printed amount (a match of PRINTED_AMOUNT). A
// minus, CR or a pair of parentheses makes it a credit.
function amountValue(printed) {
  const number = /\d[\d.,]*/.exec(printed)[0];
  const value = Number(number.replace(THOUSANDS, '').replace(',', '.'));
  if (!Number.isFinite(value)) return null;
  const credit = /[-\u2212\u2013]/.test(printed) || /(?:CR(?:EDIT)?|Cr(?:edit)?)$/.test(printed) || (printed.includes('(') && printed.includes(')'));
  return credit && value ? -value : value;
}

/**
 * Every amount printed in a text, left to right; [] for a text with none
 * (and for what is no text).
 * @typedef {{ value: number, printed: string, index: number, end: number }} PrintedAmount
 * @returns {PrintedAmount[]}
 */
function amountsIn(text) {
  if (typeof text !== 'string') return [];
  const found = [];
  for (const match of text.matchAll(PRINTED_AMOUNTS)) {
    const value = amountValue(match[0]);
    if (value !== null) found.push({ value, printed: match[0], index: match.index, end: match.index + match[0].length });
  }
  return found;
}

// The signed value of the amount that the whole text is; null for any other
// text (blank, "45", "12.345", two amounts, words, what is no text).
function amountOf(text) {
  const trimmed = typeof text === 'string' ? text.trim() : '';
  return WHOLE_AMOUNT.test(trimmed) ? amountValue(trimmed) : null;
}

function hasAmount(text) {
  return typeof text === 'string' && PRINTED_AMOUNT.test(text);
}

// The text with each printed amount made a blank.
function withoutAmounts(text) {
  return typeof text === 'string' ? text.replace(PRINTED_AMOUNTS, ' ') : '';
}

// A word whose whole text is an amount.
function isAmountWord(word) {
  return typeof word === 'string' && WHOLE_AMOUNT.test(word);
}
