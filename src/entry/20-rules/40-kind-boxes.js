// Where a value named with "What Is This?" goes: kind to the field ids that
// can hold it, in the order they are tried.
const KIND_BOXES = {
  practice: ['practice', 'b33', 'fl1'],
  doctor: ['doctor', 'fl76', 'b31'],
  patient: ['patient', 'b2', 'fl8'],
  date: ['date', 'fromDate', 'visitFrom', 'fl6from'],
  code: ['code', 'hcpcs', 'rev'],
  dx: ['b21a', 'fl67'],
  modifiers: ['modifiers'],
  desc: ['desc'],
  qty: ['qty', 'units'],
  charge: ['charge', 'billed', 'totalCharges', 'b28', 'fl47total'],
  allowed: ['allowed', 'totalAllowed'],
  paid: ['paid', 'insPaid', 'totalPaid', 'totalInsPaid'],
  owe: ['owe', 'totalOwe', 'balanceDue'],
  deductible: ['deductible'],
  copay: ['copay'],
  coinsurance: ['coinsurance'],
  patientPaid: ['patientPaid', 'totalPatientPaid', 'b29'],
  adjustment: ['adjustment', 'totalAdjustments'],
  account: ['account', 'b26', 'fl3a'],
  claim: ['claim'],
  authNo: ['authNo', 'b23', 'fl63'],
  memberId: ['memberId', 'b1a', 'fl60'],
  npi: ['npi', 'b33a', 'fl56', 'renderingNpi'],
  tin: ['tin', 'b25', 'fl5'],
  statementDate: ['statementDate', 'processedDate', 'letterDate'],
  balanceDue: ['balanceDue', 'totalOwe', 'fl55'],
  zip: [],
  phone: [],
};

// The box for a kind, or null when this template has none. For each
// candidate in order, the first that fits wins: the source's own line, then
// the header, then the first line.
function refForKind(state, kind, fromRef) {
  const candidates = Object.hasOwn(KIND_BOXES, kind) ? KIND_BOXES[kind] : [];
  const source = lookUp(state, fromRef);
  const sourceLine = source ? source.line : null;
  for (const id of candidates) {
    const onLines = Boolean(fieldOf(state.tpl.line, id));
    if (sourceLine && onLines) return lineRef(sourceLine, id);
    if (fieldOf(state.tpl.header, id)) return headerRef(id);
    if (onLines && state.lines.length) return lineRef(state.lines[0], id);
  }
  return null;
}

// A kind's label, or the key itself for a kind nobody knows.
function kindLabel(kind) {
  const found = OVL_TEMPLATES.KINDS.find(([key]) => key === kind);
  return found ? found[1] : asText(kind);
}
