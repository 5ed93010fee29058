// A bill's printed values as the statement form's boxes: the header, and one
// line per charge (or per visit without its own lines). Null when the text
// holds no bill.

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
      const charge = item.kind === 'charge' ? item.amount : null;
      lines.push(prefillValues([['date', item.date || visit.dos], ['code', item.code], ['desc', item.desc], ['charge', charge, true]]));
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
