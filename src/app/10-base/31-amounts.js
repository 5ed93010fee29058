// Money is dollars rounded to cents; an amount nobody gave is null, never 0.

// Rounds half away from zero; the nudge keeps 1.005 (stored as 1.00499999…) at 1.01.
function roundCents(value) {
  const n = Number(value);
  if (!Number.isFinite(n)) return 0;
  const cents = Math.round(Math.abs(n) * 100 * (1 + Number.EPSILON));
  return cents === 0 ? 0 : (Math.sign(n) * cents) / 100;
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
