// What was paid on a ledger line, what is still owed, the credit and the status
// are always worked out from the payments and the line's papers, never typed.

// Derives one line, given the Household that holds it.
function recalcEncounter(line, household) {
  let paid = 0;
  const payments = household && Array.isArray(household.payments) ? household.payments : [];
  for (const payment of payments) {
    if (payment && payment.encounterId === line.id) paid += readAmount(payment.amount) ?? 0;
  }
  deriveLine(line, paid);
}

// Derives every line of every patient, each with its own Household.
function recalcAll(each = eachHousehold) {
  each(recalcHousehold);
}

function recalcHousehold(household) {
  if (!Array.isArray(household.encounters)) return;
  const paidByLine = paymentsByLine(household.payments);
  for (const line of household.encounters) {
    if (line && typeof line === 'object') deriveLine(line, paidByLine.get(line.id) ?? 0);
  }
}

// Sums in list order, as recalcEncounter does, so both give the same cents.
function paymentsByLine(payments) {
  const sums = new Map();
  if (!Array.isArray(payments)) return sums;
  for (const payment of payments) {
    if (!payment) continue;
    sums.set(payment.encounterId, (sums.get(payment.encounterId) ?? 0) + (readAmount(payment.amount) ?? 0));
  }
  return sums;
}

function deriveLine(line, paidSum) {
  const paid = roundCents(paidSum);
  line.patientPaid = paid;
  if (!line.eobReceived) {
    line.balance = 0;
    line.credit = 0;
    line.status = awaitingStatus(line);
    return;
  }
  const resp = readAmount(line.patientResp);
  if (resp === null) {
    line.balance = null;
    line.credit = 0;
    line.status = 'Received · Check Missing Amounts';
    return;
  }
  let owed = resp;
  line.billLower = false;
  // The bill may ask for less than the EOB allows (a discount or write-off);
  // then the patient owes what the bill says.
  const due = line.bill ? readAmount(line.bill.due) : null;
  if (due !== null && line.eob) {
    const billFigure = roundCents(due + (readAmount(line.bill.patientPaid) ?? 0));
    if (billFigure < owed - 0.005) {
      owed = billFigure;
      line.billLower = true;
    }
  }
  line.balance = Math.max(0, roundCents(owed - paid));
  line.credit = Math.max(0, roundCents(paid - owed));
  if (line.credit > 0) line.status = 'Credit Due';
  else if (line.balance === 0) line.status = line.eob && line.eob.denied === true ? 'Denied By Plan' : 'Resolved';
  else line.status = line.holdStatus ? line.holdStatus : 'Open';
}

// The status of a line whose amounts are not in yet.
function awaitingStatus(line) {
  if (line.selfPay) return 'Awaiting Bill';
  const latest = planLatest(line);
  const planStatus = latest ? latest.status : null;
  if (!planStatus) return line.bill ? 'Bill Received · Awaiting EOB' : 'Awaiting EOB';
  if (planStatus === 'Denied') return 'Denied By Plan · Awaiting EOB';
  if (planStatus === 'Paid') return 'Plan Paid · Awaiting EOB';
  return `Plan ${planStatus} · Awaiting EOB`;
}
