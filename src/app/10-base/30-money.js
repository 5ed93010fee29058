// Money text in US dollars: "-$1,234.50". Rounds half away from zero on the
// number's exact value, as the platform's currency formatting does.
const USD_FORMAT = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' });

function fmt(value) {
  const amount = Number(value || 0);
  // Text that is no number shows as nothing owed rather than "$NaN".
  const text = USD_FORMAT.format(Number.isFinite(amount) ? amount : 0);
  // A sum like -0.1 - 0.2 + 0.3 leaves a tiny negative rest; never show "-$0.00".
  return text === '-$0.00' ? '$0.00' : text;
}

// The sum of one numeric field over the current patient's ledger lines; a
// missing, empty or non-numeric value counts 0. Callers format it with fmt.
function total(field) {
  return (D.encounters || []).reduce((sum, line) => sum + (Number(line && line[field]) || 0), 0);
}
