// A bill's printed values as the statement form's boxes: the header, and one
// line per charge and per credit, each amount in its own box (or one line per
// visit without its own lines). Null when the text holds no bill.

// The box of the statement form's line that takes each kind of credit.
const CREDIT_BOXES = { adjustment: 'adjustment', insurance: 'insPaid', patient: 'patientPaid' };

function billPrefill(text) {
  const bill = parseBillText(text);
  if (!bill || (!objectsIn(bill.visits).length && blank(bill.practice))) return null;
  const lines = [];
  for (const visit of objectsIn(bill.visits)) {
    const items = objectsIn(visit.lines);
    if (!items.length) {
      lines.push(prefillValues([['date', visit.dos], ['code', visit.codes], ['charge', visit.charges, true],
        ['insPaid', visit.insPaid, true], ['adjustment', visit.adjustments, true], ['patientPaid', visit.patientPaid, true]]));
      continue;
    }
    for (const item of items) {
      const credit = CREDIT_BOXES[item.kind];
      const amount = credit ? [credit, Math.abs(item.amount), true] : ['charge', item.amount, true];
      const label = item.kind === 'adjustment' ? [['adjLabel', item.desc]] : [];
      lines.push(prefillValues([['date', item.date || visit.dos], ['code', item.code], ['desc', item.desc], amount, ...label]));
    }
  }
  const totals = bill.totals || {};
  return {
    header: prefillValues([['practice', bill.practice], ['doctor', bill.doctor], ['npi', bill.npi], ['tin', bill.tin],
      ['account', bill.account], ['statementDate', bill.statementDate], ['dueDate', bill.dueDate],
      ['totalCharges', totals.charges, true], ['totalInsPaid', totals.insPaid, true], ['totalAdjustments', totals.adjustments, true],
      ['totalPatientPaid', totals.patientPaid, true], ['balanceDue', totals.due, true]]),
    lines: lines.map((fields, i) => ({ n: i + 1, fields })),
    notPlaced: [],
    notes: [],
  };
}
