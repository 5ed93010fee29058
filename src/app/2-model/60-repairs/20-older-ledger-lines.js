// Migrations of ledger lines written by older versions.

// Statuses that were worked out, not chosen; any other older status is kept.
const STANDARD_STATUSES = ['Open', 'Resolved', 'Awaiting EOB', 'Awaiting Bill', 'Credit Due'];
const MIGRATED_PAYMENT_NOTE = 'Recorded before payment tracking';

// The ids of the lines that some payment of the Household pays.
function paidLineIds(payments) {
  const paidLines = new Set();
  for (const payment of payments) if (payment) paidLines.add(payment.encounterId);
  return paidLines;
}

function migrateLine(line, household, paidLines) {
  if (line.eobReceived !== undefined && line.holdStatus !== undefined && line.paymentsMigrated === true) return;
  const oldStatus = asText(line.status);
  if (line.eobReceived === undefined) line.eobReceived = !oldStatus.startsWith('Awaiting');
  if (line.holdStatus === undefined) {
    line.holdStatus = oldStatus && !STANDARD_STATUSES.includes(oldStatus) ? oldStatus : '';
  }
  if (line.paymentsMigrated !== true) {
    migrateOldPaidFigure(line, household, paidLines);
    line.paymentsMigrated = true;
  }
}

// Older versions kept a typed paid figure on the line; payments are now the only
// record of what was paid, so the figure becomes one payment.
function migrateOldPaidFigure(line, household, paidLines) {
  const paid = readAmount(line.patientPaid) ?? 0;
  if (paid <= 0 || paidLines.has(line.id)) return;
  household.payments.push({
    uid: newUid(),
    encounterId: line.id,
    date: line.dos ? line.dos : today(),
    amount: paid,
    method: 'Other',
    note: MIGRATED_PAYMENT_NOTE,
  });
  paidLines.add(line.id);
}
