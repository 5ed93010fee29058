// Amounts a person typed or a paper printed, where "(12.50)" is a credit.

// Like n2, but a text wholly in parentheses reads as negative.
function num(value) {
  if (blank(value)) return null;
  const bare = asText(value).replace(/[$,\s]/g, '');
  const wrapped = /^\((.*)\)$/.exec(bare);
  const rest = wrapped ? wrapped[1] : bare;
  const amount = rest === '' ? 0 : n2(rest);
  if (amount === null) return null;
  return wrapped && amount !== 0 ? -amount : amount;
}
