// Amounts in two currencies: a bill from abroad priced in its own currency beside the amounts converted to the
// dollars the plan pays and totals in ("Billed EUR  Billed USD"). A money column whose heading (or the marks of
// its figures) names another currency than the dollar, where a money column of the same table names none or the
// dollar, holds amounts the plan did not pay in: it fills no box. A table all of one currency is left as it is.
const FOREIGN_CURRENCY_CODE = /(?:^|[^A-Za-z])(?:EUR|GBP|CAD|MXN|JPY|CHF|AUD|NZD|INR|CNY|RMB|SEK|NOK|DKK|ISK|PLN|CZK|HUF|RON|TRY|ILS|AED|SAR|ZAR|KES|BRL|ARS|CLP|COP|PEN|CRC|DOP|JMD|THB|VND|IDR|MYR|SGD|HKD|TWD|KRW|PHP)(?![A-Za-z])/;
const FOREIGN_CURRENCY_WORD = /[€£¥₹₱₩₪]|\b(?:euros?|sterling|pesos?|yen|francs?|rupees?|baht|kron(?:a|e|or))\b|\b(?:local|foreign|original|invoice[d]?|provider'?s?|billed|transaction)\s+currency\b|\bcurrency\s+of\s+(?:the\s+)?(?:invoice|bill|provider|country)\b/i;
const foreignCurrency = (text) => FOREIGN_CURRENCY_CODE.test(text) || FOREIGN_CURRENCY_WORD.test(text);

function foreignCurrencyColumns(table, roles, moneyRoles) {
  const money = roles.flatMap((role, c) => (moneyRoles.includes(role) ? [c] : []));
  const marked = (c) => {
    const column = table.columns[c];
    // Or every figure under it printed with the currency's mark or code ("€90.00", "90.00 EUR", "EUR 90.00").
    const figured = table.rows.map((row) => row.words[c] || []).filter((words) => words.some((word) => word.amount));
    return foreignCurrency(`${column.group || ''} ${column.heading || ''}`)
      || (figured.length > 0 && figured.every((words) => words.some((word) => word.currency) || foreignCurrency(cellText(words))));
  };
  const foreign = money.filter(marked);
  if (!foreign.length || foreign.length === money.length) return roles;
  return roles.map((role, c) => (foreign.includes(c) ? 'ignore' : role));
}
