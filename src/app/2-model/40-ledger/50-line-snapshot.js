// The fields of a ledger line that papers and moves change, kept so that an
// Undo can put them back.
const ENC_FIELDS = [
  'dos', 'doctor', 'npi', 'tin', 'readWarnings', 'charge', 'allowed', 'insurancePaid',
  'patientResp', 'eobReceived', 'claim', 'codes', 'provider', 'planId', 'selfPay', 'eob',
  'bill', 'desc', 'providerId', 'eobImportId', 'diagnosis', 'claimForm',
];

// A deep copy of those fields, a missing one as null; assigning it back onto the
// line restores them.
function encSnap(line) {
  const snap = {};
  for (const field of ENC_FIELDS) {
    const value = line[field];
    snap[field] = value === undefined ? null : structuredClone(value);
  }
  return snap;
}
