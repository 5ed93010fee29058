// Amounts as people type them and papers print them.

// Nothing there: null, undefined, or text that is empty once trimmed.
function blank(value) {
  return value === null || value === undefined || asText(value).trim() === '';
}

// "$1,234.567" reads 1234.57. Dollar signs, commas and white space are
// dropped; what is left must be a plain decimal number (nothing left reads 0).
// Parentheses, letters or a second point give null, and so does blank text.
const PLAIN_DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?$/i;

function n2(value) {
  if (blank(value)) return null;
  const bare = asText(value).replace(/[$,\s]/g, '');
  if (bare === '') return 0;
  if (!PLAIN_DECIMAL.test(bare)) return null;
  const number = Number(bare);
  if (!Number.isFinite(number)) return null;
  // Halves go up; fifteen digits undo the binary rest of values like 1.005 * 100.
  return Math.round(Number((number * 100).toPrecision(15))) / 100;
}
