// The patients of the records.

// The patients of the records, in list order; an entry that is no object is no patient.
function patients() {
  return D && Array.isArray(D.profiles) ? D.profiles.filter((p) => p !== null && typeof p === 'object') : [];
}

// Pages are drawn only while the records hold at least one patient.
function hasPatients() {
  return patients().length > 0;
}
