// Money is dollars rounded to cents; an amount nobody gave is null, never 0.

// Money text in US dollars: "-$1,234.50". Rounds half away from zero on the
// number's exact value, as the platform's currency formatting does.
const USD_FORMAT = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' });

function fmt(value) {
  const amount = typeof value === 'number' ? value : Number(value || 0);
  const size = amount < 0 ? -amount : amount;
  const cents = Math.round(size * 100);
  // An amount of whole cents, as nearly every one is, is written at once:
  // the same text, several times faster (a ledger shows thousands).
  if (cents / 100 === size && cents < 1e15) return centsText(cents, amount < 0);
  // Text that is no number shows as nothing owed rather than "$NaN".
  const text = USD_FORMAT.format(Number.isFinite(amount) ? amount : 0);
  // A sum like -0.1 - 0.2 + 0.3 leaves a tiny negative rest; never show "-$0.00".
  return text === '-$0.00' ? '$0.00' : text;
}

// "-$1,234.50" for 123450 cents, negative.
function centsText(cents, negative) {
  if (cents === 0) return '$0.00';
  const whole = String((cents - (cents % 100)) / 100);
  let grouped = whole.slice(0, whole.length % 3 || 3);
  for (let at = grouped.length; at < whole.length; at += 3) grouped += `,${whole.slice(at, at + 3)}`;
  const rest = cents % 100;
  return `${negative ? '-' : ''}$${grouped}.${rest < 10 ? '0' : ''}${rest}`;
}

// An amount kept as typed text, as money when it reads as one ("25" shows
// "$25.00"); other text ("$25 or $40") as typed.
function typedMoney(value) {
  const amount = typedAmount(value);
  return amount === null ? asText(value) : fmt(amount);
}

// A stored amount as a number, or null when it is missing, empty or not a number.
// Older records hold some amounts as text; they must add up, not join.
function readAmount(value) {
  if (value == null) return null;
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value !== 'string' || value.trim() === '') return null;
  const n = Number(value);
  return Number.isFinite(n) ? n : null;
}
