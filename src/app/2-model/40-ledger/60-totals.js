// Sums of one numeric field over ledger lines; a missing, empty or
// non-numeric value counts 0. Callers format them with fmt.

function sumField(lines, field) {
  let sum = 0;
  for (const line of Array.isArray(lines) ? lines : []) {
    if (line && typeof line === 'object') sum += readAmount(line[field]) ?? 0;
  }
  return roundCents(sum);
}

// Over the current patient's ledger lines.
function total(field) {
  return sumField(D.encounters, field);
}
