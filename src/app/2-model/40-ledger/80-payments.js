// Payments: the only record of what a patient paid on a ledger line.

// Appends a payment to the current patient's payments; the amount is kept to cents.
/** @param {{encounterId: number, date?: string, amount: number, method?: string, note?: string}} fields @returns {Payment} */
function addPayment(fields) {
  const household = householdOf();
  const payment = {
    uid: newUid(),
    encounterId: fields.encounterId,
    date: fields.date || '',
    amount: roundCents(fields.amount),
    method: fields.method || '',
    note: fields.note || '',
  };
  household.payments.push(payment);
  return payment;
}

// The payment form: records a new payment, or changes the one with the form's
// uid (a new one when it is gone). The lines it pays on, now and before, are
// derived again, and alone. Returns
// { line, amount } when written, else { missing: 'encounter' } or { notAbove: true }.
/** @param {FormValues} values @param {boolean} editing */
function savePayment(values, editing) {
  const line = currentLine(values.encounterId);
  if (!line) return { missing: 'encounter' };
  const amount = roundCents(typedAmount(values.amount) ?? 0);
  if (!(amount > 0)) return { notAbove: true };
  const fields = { encounterId: line.id, date: values.date || '', amount, method: values.method || '', note: values.note || '' };
  const household = householdOf();
  const current = editing ? household.payments.find((payment) => payment && payment.uid === values.uid) : undefined;
  const paidBefore = current ? currentLine(current.encounterId) : undefined;
  if (current) Object.assign(current, fields);
  else addPayment(fields);
  const lines = paidBefore && paidBefore !== line ? [line, paidBefore] : [line];
  for (const paidOn of lines) recalcEncounter(paidOn, household);
  touchLines(household, lines);
  commitChange(currentHousehold());
  return { line, amount };
}
