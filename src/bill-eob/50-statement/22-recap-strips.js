// A statement's account totals printed as a sum ("Charges … − Insurance payments … − Adjustments … = Balance …"):
// each figure is the total its label names, where the label's sign fits it (a credit is taken off, the
// balance is what the sum comes to).

const RECAP_BOXES = ['totalCharges', 'totalInsPaid', 'totalAdjustments', 'totalPatientPaid', 'balanceDue'];
let recapLabels = null;
// The total a label names, whole, read with its figure after it ("Insurance 3,900.00" is the plan's payment):
// '' for a label of no total ("Previous balance").
function recapBoxOf(label, figure) {
  recapLabels = recapLabels || RECAP_BOXES.map((id) => [id, new RegExp(`^(?:${STATEMENT_LABELS[id].join('|')})(?![\\w-])\\s*:?\\s*(?=\\S+$)`, 'i')]);
  const found = recapLabels.find(([, pattern]) => pattern.test(`${label} ${figure}`));
  return found ? found[0] : '';
}

function recapTotals(terms) {
  const totals = {};
  for (const term of terms) {
    const box = recapBoxOf(term.label, term.figure);
    const fits = box === 'balanceDue' ? term.result : box === 'totalCharges' ? term.sign === 1 && !term.result : box && term.sign === -1;
    if (fits && totals[box] === undefined) totals[box] = box === 'balanceDue' ? term.value : Math.abs(term.value);
  }
  return totals;
}

// The header's totals from a sum the paper prints: the boxes no label filled, and, where the sum comes to the
// amount due read, every total it names (its arithmetic bears them out; a figure read under another label does not).
function recapStripsInto(layout, header) {
  for (const totals of sumStrips(layout).map(recapTotals)) {
    const same = totals.balanceDue !== undefined && header.balanceDue !== undefined && header.balanceDue !== null
      && cents(header.balanceDue) === cents(totals.balanceDue);
    for (const [box, value] of Object.entries(totals)) if (same || header[box] === undefined || header[box] === null) header[box] = value;
  }
}
