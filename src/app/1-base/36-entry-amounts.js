// Amounts as an entry form holds them: printed text such as "$1,250.00" or
// "(12.50)" for a credit.

// A number rounded to cents, or null for nothing or what is no number. A text
// wholly in parentheses is negative.
function num(value) {
  if (blank(value)) return null;
  const bare = asText(value).replace(/[$,\s]/g, '');
  const wrapped = /^\((.*)\)$/.exec(bare);
  const rest = wrapped ? wrapped[1] : bare;
  // A lone "$" or "()" is a box printed empty: nothing owed.
  const amount = rest === '' ? 0 : typedAmount(rest);
  if (amount === null) return null;
  return wrapped && amount !== 0 ? -amount : amount;
}

// The sum of one box over the lines, to cents; null when no line holds an amount there.
function sumOf(lines, fieldId) {
  let sum = null;
  for (const line of Array.isArray(lines) ? lines : []) {
    const amount = num(line && typeof line === 'object' ? line[fieldId] : null);
    if (amount !== null) sum = roundCents((sum ?? 0) + amount);
  }
  return sum;
}
