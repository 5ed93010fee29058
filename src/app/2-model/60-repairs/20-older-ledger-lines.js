// Migrations of ledger lines written by older versions.

// Statuses that were worked out, not chosen; any other older status is kept.
const STANDARD_STATUSES = ['Open', 'Resolved', 'Awaiting EOB', 'Awaiting Bill', 'Credit Due'];
const MIGRATED_PAYMENT_NOTE = 'Recorded before payment tracking';

// The Household's payments given their uids, with what they pay on each line
// id; a payment the migration adds is added to it.
function repairPayments(payments) {
  const paid = paidSums();
  for (const payment of payments) {
    if (!payment) continue;
    giveUid(payment);
    addPaid(paid, payment.encounterId, readAmount(payment.amount) ?? 0);
  }
  return paid;
}

function migrateLine(line, household, paid) {
  if (line.eobReceived !== undefined && line.holdStatus !== undefined && line.paymentsMigrated === true) return;
  const oldStatus = asText(line.status);
  if (line.eobReceived === undefined) line.eobReceived = !oldStatus.startsWith('Awaiting');
  if (line.holdStatus === undefined) {
    line.holdStatus = oldStatus && !STANDARD_STATUSES.includes(oldStatus) ? oldStatus : '';
  }
  if (line.paymentsMigrated !== true) {
    migrateOldPaidFigure(line, household, paid);
    line.paymentsMigrated = true;
  }
}

// Older versions kept a typed paid figure on the line; payments are now the only
// record of what was paid, so the figure becomes one payment.
function migrateOldPaidFigure(line, household, paid) {
  const amount = readAmount(line.patientPaid) ?? 0;
  if (amount <= 0 || hasPayment(paid, line.id)) return;
  household.payments.push({
    uid: newUid(),
    encounterId: line.id,
    date: line.dos ? line.dos : today(),
    amount,
    method: 'Other',
    note: MIGRATED_PAYMENT_NOTE,
  });
  addPaid(paid, line.id, amount);
}
