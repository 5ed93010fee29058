// The sum of one numeric field over the current patient's ledger lines; a
// missing, empty or non-numeric value counts 0. Callers format it with fmt.
function total(field) {
  return (D.encounters || []).reduce((sum, line) => sum + (Number(line && line[field]) || 0), 0);
}
