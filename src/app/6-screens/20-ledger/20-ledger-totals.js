// The totals under a ledger table: every line counts, whatever its status; an
// amount not in yet adds nothing.

const LEDGER_SUMS = [
  ['charge', 'Charges'],
  ['allowed', 'Allowed'],
  ['insurancePaid', 'Insurance Paid'],
  ['patientResp', 'Patient Responsibility'],
  ['patientPaid', 'Patient Paid'],
  ['balance', 'Balance Due'],
];

// The six sums in one pass over the lines, each added as sumField does (the
// fields read by name: thousands of lines); lineOf gives an item's line.
// Null when no item is a line.
function sumRows(items, lineOf = (item) => item) {
  const amount = (value) => readAmount(value) ?? 0;
  const sums = { charge: 0, allowed: 0, insurancePaid: 0, patientResp: 0, patientPaid: 0, balance: 0 };
  let counted = 0;
  for (const item of Array.isArray(items) ? items : []) {
    const line = item && lineOf(item);
    if (!line || typeof line !== 'object') continue;
    counted += 1;
    sums.charge += amount(line.charge);
    sums.allowed += amount(line.allowed);
    sums.insurancePaid += amount(line.insurancePaid);
    sums.patientResp += amount(line.patientResp);
    sums.patientPaid += amount(line.patientPaid);
    sums.balance += amount(line.balance);
  }
  if (counted === 0) return null;
  return Object.fromEntries(LEDGER_SUMS.map(([field]) => [field, roundCents(sums[field])]));
}

// Nothing for a table without lines.
function ledgerTotals(items, lineOf = undefined) {
  const sums = sumRows(items, lineOf);
  if (!sums) return '';
  const cells = LEDGER_SUMS.map(([field, label]) => `<div><small>${label}</small><strong>${fmt(sums[field])}</strong></div>`);
  return `<div class="ledger-totals">${cells.join('')}</div>`;
}
