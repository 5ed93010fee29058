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

function sumRows(lines) {
  return Object.fromEntries(LEDGER_SUMS.map(([field]) => [field, sumField(lines, field)]));
}

// Nothing for a table without lines.
function ledgerTotals(lines) {
  if (objectsIn(lines).length === 0) return '';
  const sums = sumRows(lines);
  const cells = LEDGER_SUMS.map(([field, label]) => `<div><small>${label}</small><strong>${fmt(sums[field])}</strong></div>`);
  return `<div class="ledger-totals">${cells.join('')}</div>`;
}
