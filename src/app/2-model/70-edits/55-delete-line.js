// Deleting a ledger line with its payments, and deleting one payment.

// The current patient's payments on a line, which go with it.
function paymentsOfLine(line) {
  return (Array.isArray(D.payments) ? D.payments : [])
    .filter((payment) => payment && payment.encounterId != null && Number(payment.encounterId) === Number(line.id));
}

// The current patient's communications about a line; they stay when it goes.
function communicationsOfLine(line) {
  return (Array.isArray(D.communications) ? D.communications : []).filter((note) => note && encOfComm(note) === line);
}

function currentLineByUid(uid) {
  if (blank(uid)) return undefined;
  return (Array.isArray(D.encounters) ? D.encounters : []).find((line) => line && line.uid === uid);
}

function currentPaymentByUid(uid) {
  if (blank(uid)) return undefined;
  return (Array.isArray(D.payments) ? D.payments : []).find((payment) => payment && payment.uid === uid);
}

// The line goes with its payments; its communications keep the line's label as
// text. Returns the line's label, or null when the line is gone.
function deleteLine(uid) {
  const line = currentLineByUid(uid);
  if (!line) return null;
  const label = encLabel(line);
  for (const note of communicationsOfLine(line)) {
    note.related = `${label} (deleted encounter)`;
    note.encounterUid = '';
  }
  const payments = new Set(paymentsOfLine(line));
  removeWhere(D.encounters, (item) => item === line);
  removeWhere(D.payments, (payment) => payments.has(payment));
  commitChange();
  return label;
}

function deletePayment(uid) {
  if (removeWhere(D.payments, (payment) => payment && payment.uid === uid).length === 0) return false;
  commitChange();
  return true;
}
