// The arithmetic a billing system does before it prints: sums to the cent,
// running balances, a statement's totals, an EOB line's shares and a claim's
// totals. Content is made with these so that every printed figure adds up.

// Sums to the cent, as a billing system adds.
export const cents = (value) => Math.round(value * 100) / 100;
export const sum = (items, key) => cents(items.reduce((total, item) => total + (Number(item[key]) || 0), 0));

// The running balance after each line: charges add, credits (insurance and
// patient payments, adjustments) take away.
export function runningBalances(items, start = 0) {
  let balance = start;
  return items.map((item) => {
    balance = cents(balance + (item.charge || 0) - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
    return balance;
  });
}

// A statement's printed totals from its lines.
export function statementTotals(items, start = 0) {
  const totalCharges = sum(items, 'charge');
  const totalInsPaid = sum(items, 'insPaid');
  const totalAdjustments = sum(items, 'adjustment');
  const totalPatientPaid = sum(items, 'patientPaid');
  return {
    totalCharges, totalInsPaid, totalAdjustments, totalPatientPaid,
    balanceDue: cents(start + totalCharges - totalInsPaid - totalAdjustments - totalPatientPaid),
  };
}

// An EOB line: the plan's discount is what it does not allow, the patient's
// share is the deductible, copay, coinsurance and what is not covered, and
// the plan pays the rest of the allowed amount.
export function eobLine({ billed, allowed, deductible = 0, copay = 0, coinsurance = 0, notCovered = 0, ...rest }) {
  const discount = cents(billed - allowed - notCovered);
  const paid = cents(allowed - deductible - copay - coinsurance);
  const owe = cents(deductible + copay + coinsurance + notCovered);
  return { ...rest, billed, discount, allowed, notCovered, deductible, copay, coinsurance, paid, owe };
}

// Only the boxes a paper prints, in every line: (lines, ['billed', ...]) keeps
// the non-amount boxes and the amounts named.
const AMOUNT_BOXES = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
export const printedAmounts = (items, kept) => items.map((item) => Object.fromEntries(Object.entries(item)
  .filter(([key]) => !AMOUNT_BOXES.includes(key) || kept.includes(key))));

// A claim's totals row from its lines.
export const claimTotals = (items) => ({
  totalBilled: sum(items, 'billed'),
  totalAllowed: sum(items, 'allowed'),
  totalPaid: sum(items, 'paid'),
  totalOwe: sum(items, 'owe'),
});

// The sums of a totals row: each key's sum over the items.
export const sums = (items, keys) => Object.fromEntries(keys.map((key) => [key, sum(items, key)]));

// An EOB claim from its service rows: each row's shares, only the amounts
// the paper prints, and the totals row from them.
export function eobClaim(header, items, kept) {
  const lines = printedAmounts(items.map(eobLine), kept);
  return { header: { ...header, ...claimTotals(lines) }, lines };
}
