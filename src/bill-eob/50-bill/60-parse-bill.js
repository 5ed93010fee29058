// A practice's or hospital's bill (parseBill).

function emptyBill() {
  return {
    practice: '', doctor: '', npi: '', tin: '', account: '', statementDate: '', dueDate: '',
    totals: { charges: null, insPaid: null, adjustments: null, patientPaid: null, due: null },
    visits: [],
  };
}

function parseBillText(value) {
  const lines = pageLines(value);
  const bill = emptyBill();
  if (!lines.length) return bill;
  const named = billPractice(lines);
  const identity = identityOf(lines);
  bill.practice = identity.practice || (providers().isDoctor(named) ? '' : named);
  bill.doctor = identity.doctor;
  bill.npi = identity.npi;
  bill.tin = identity.tin;
  bill.account = billAccount(lines);
  bill.statementDate = dateAfter(lines, STATEMENT_DATE);
  bill.dueDate = dateAfter(lines, DUE_DATE);
  bill.totals = billTotals(lines);
  bill.visits = billVisits(billItems(lines));
  if (!bill.visits.length) {
    const visit = summaryVisit(lines, bill.totals);
    if (visit) bill.visits.push(visit);
  }
  if (bill.visits.length === 1 && !bill.visits[0].codes) bill.visits[0].codes = printedCodes(lines);
  return bill;
}
