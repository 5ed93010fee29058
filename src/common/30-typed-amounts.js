// Amounts as people type them and papers print them.

// "$1,234.567" reads 1234.57. Dollar signs, commas and white space are
// dropped; what is left must be a plain decimal number (nothing left reads 0).
// Parentheses, letters or a second point give null, and so does blank text.
const PLAIN_DECIMAL = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?$/i;

function typedAmount(value) {
  if (blank(value)) return null;
  const bare = asText(value).replace(/[$,\s]/g, '');
  if (bare === '') return 0;
  if (!PLAIN_DECIMAL.test(bare)) return null;
  const number = Number(bare);
  if (!Number.isFinite(number)) return null;
  return roundCents(number);
}
