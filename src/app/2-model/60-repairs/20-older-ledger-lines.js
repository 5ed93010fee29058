// Migrations of ledger lines written by older versions.

// Statuses that were worked out, not chosen; any other older status is kept.
const STANDARD_STATUSES = ['Open', 'Resolved', 'Awaiting EOB', 'Awaiting Bill', 'Credit Due'];
const MIGRATED_PAYMENT_NOTE = 'Recorded before payment tracking';

function migrateLines(household) {
  const paidLines = new Set();
  for (const payment of household.payments) if (payment) paidLines.add(payment.encounterId);
  for (const line of household.encounters) {
    if (!line || typeof line !== 'object') continue;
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
