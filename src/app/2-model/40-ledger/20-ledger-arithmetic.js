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
  const paid = paymentsByLine(household.payments);
  for (const line of household.encounters) {
    if (line && typeof line === 'object') deriveLine(line, paidOn(paid, line.id));
  }
}

function paymentsByLine(payments) {
  const paid = paidSums();
  if (!Array.isArray(payments)) return paid;
  for (const payment of payments) {
    if (payment) addPaid(paid, payment.encounterId, readAmount(payment.amount) ?? 0);
  }
  return paid;
}

// What was paid on each line id, summed in list order as recalcEncounter adds
// them, so both give the same cents. The sums stay plain numbers in one list,
// beside the place of each id: a household holds tens of thousands of payments.
function paidSums() {
  return { at: new Map(), sums: [] };
}

function addPaid(paid, lineId, amount) {
  const at = paid.at.get(lineId);
  if (at === undefined) {
    paid.at.set(lineId, paid.sums.length);
    paid.sums.push(0 + amount);
  } else {
    paid.sums[at] += amount;
  }
}

// Whether some payment names the line id, whatever its amount.
function hasPayment(paid, lineId) {
  return paid.at.has(lineId);
}

function paidOn(paid, lineId) {
  const at = paid.at.get(lineId);
  return at === undefined ? 0 : paid.sums[at];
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
