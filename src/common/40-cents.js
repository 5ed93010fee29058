// Money is dollars rounded to cents, and this is the one rounding.

// Rounds half away from zero; the nudge keeps 1.005 (stored as 1.00499999…) at 1.01.
function roundCents(value) {
  const n = Number(value);
  if (!Number.isFinite(n)) return 0;
  const cents = Math.round(Math.abs(n) * 100 * (1 + Number.EPSILON));
  return cents === 0 ? 0 : (Math.sign(n) * cents) / 100;
}
