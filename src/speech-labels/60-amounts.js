// Dollar amounts: "$1,200", "$100.50", "85 dollars", "100 dollars and 50 cents".

const NUMBER = String.raw`(?:\d{1,3}(?:,\d{3})+|\d+)`;
const CENTS = String.raw`(?:[\s,]+(?:and\s+)?(\d{1,2})\s*cents?(?![A-Za-z]))`;
const DOLLARS = String.raw`\s*(?:dollars?|bucks)(?![A-Za-z])`;
// Cents said after an amount that already has them ("$5.25 and 10 cents")
// would make no number, so only a whole amount takes them.
const AMOUNT = new RegExp(
  String.raw`\$\s?(?:(${NUMBER}\.\d{1,2})|(${NUMBER})${CENTS}?)`
  + String.raw`|\b(?:(${NUMBER}\.\d{1,2})${DOLLARS}|(${NUMBER})${DOLLARS}${CENTS}?)`, 'gi');

// Words that every amount holds one of.
const AMOUNT_SIGN = /\$|dollar|buck/i;

// Every amount said, in text order: {amount, start, end, heard}.
function findAmounts(text) {
  const t = onlyText(text);
  const found = [];
  if (!AMOUNT_SIGN.test(t)) return found;
  AMOUNT.lastIndex = 0;
  for (let m = AMOUNT.exec(t); m; m = AMOUNT.exec(t)) {
    const number = (m[1] || m[2] || m[4] || m[5]).replace(/,/g, '');
    const cents = m[3] || m[6];
    found.push({
      amount: cents ? `${number}.${cents.padStart(2, '0')}` : number,
      start: m.index,
      end: m.index + m[0].length,
      heard: m[0],
    });
  }
  return found;
}

// The first amount said or printed (a credit printed "(45.00)" or "45.00 CR"
// keeps its minus); else the first plain number, as a money box whose label
// was said takes it.
function readMoney(text) {
  const t = onlyText(text);
  const amounts = findAmounts(t);
  const [printed] = amountsIn(t);
  if (printed && (!amounts.length || printed.index <= amounts[0].start)) return printed.value.toFixed(2);
  if (amounts.length) return amounts[0].amount;
  const plain = /-?\d+(?:\.\d{1,2})?/.exec(t.replace(/,(?=\d{3}(?![A-Za-z0-9]))/g, ''));
  return plain ? plain[0] : '';
}

// Units and other counts: the first number, in digits or as one word.
function readQty(text) {
  const t = clean(text);
  const digits = /\d+(?:\.\d+)?/.exec(t);
  if (digits) return digits[0];
  const n = smallNumber(t.split(' ')[0]);
  return n === null ? '' : String(n);
}
