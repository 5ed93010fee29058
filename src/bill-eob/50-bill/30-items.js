// A bill's line items: charges, payments and adjustments, read line by line.

const TOTAL_WORD = /\b(?:total|subtotal)\b/i;
const SERVICE_DATE_WORDS = /\b(?:visit on|date of service|service date|dos)\b/i;
const SUMMARY_WORDS = new RegExp(String.raw`\b(?:total|balance|amount due|please pay|previous|new balance|subtotal|statement date`
  + String.raw`|due date|aging|current|account)\b|\bover\s+\d|\b\d+\s*-\s*\d+\s+days\b`, 'i');
const ADJUSTMENT_WORDS = /\badjust|\b(?:adj|write-off|write off|writeoff|contractual|discount|courtesy|allowance|disallow)\b/i;
const PAYMENT_WORDS = /\b(?:payment|paid|pmt|pymt)|\b(?:thank you|copay received|patient pay)/i;
const PLAN_WORDS = new RegExp(String.raw`\b(?:${['insurance', 'ins', 'plan', 'medicare', 'medicaid', 'molina', 'aetna', 'cigna',
  'humana', 'anthem', 'blue', 'uhc', 'united', 'payer', 'primary', 'secondary'].join('|')})\b`, 'i');

const DESCRIPTION_LIMIT = 70;

function itemKind(description) {
  if (ADJUSTMENT_WORDS.test(description)) return 'adjustment';
  if (PAYMENT_WORDS.test(description)) return PLAN_WORDS.test(description) ? 'insurance' : 'patient';
  return 'charge';
}

function item(date, code, desc, amount, kind) {
  return { date, code, desc: desc.slice(0, DESCRIPTION_LIMIT), amount, kind };
}

// A row of a table whose columns are known: its charge, then what the
// adjustment, insurance and patient columns took off it (a column printing
// 0.00 took nothing off).
function tableRowItems(line, amounts, columns, date) {
  const { code, rest } = lineParts(line);
  const values = {};
  const used = amounts.slice(Math.max(0, amounts.length - columns.length));
  columns.forEach((key, i) => {
    if (i < used.length) values[key] = Math.abs(used[i].value);
  });
  const desc = collapse(rest.replace(/(^|\s)\d(?=\s|$)/, '$1'));
  const items = [item(date, code, desc, roundCents(values.charge ?? amounts[0].value), 'charge')];
  if (values.adjustment) items.push(item(date, '', 'Adjustment', roundCents(-values.adjustment), 'adjustment'));
  if (values.insPaid) items.push(item(date, '', 'Insurance paid', roundCents(-values.insPaid), 'insurance'));
  if (values.patientPaid) items.push(item(date, '', 'You paid', roundCents(-values.patientPaid), 'patient'));
  return items;
}

// A row printed as cells under a heading of cells: each amount is the one
// in its column's cell. A row without a charge (a payment) keeps its own
// description. Null when the row has no code or date, or no amount in a bill column.
function cellRowItems(cells, roles, currentDate) {
  const { date: ownDate, code, desc } = cellsByRole(cells, roles);
  const date = ownDate || currentDate;
  const amount = (key) => {
    const value = cellAmount(cells, roles, key);
    return value === null ? null : Math.abs(value);
  };
  const charge = amount('charge');
  const credits = [['adjustment', 'Adjustment', 'adjustment'], ['insPaid', 'Insurance paid', 'insurance'],
    ['patientPaid', 'You paid', 'patient']].map(([key, label, kind]) => ({ value: amount(key), label, kind }));
  if ((!code && !date) || (charge === null && credits.every((credit) => credit.value === null))) return null;
  const description = desc.replace(/(^|\s)\d(?=\s|$)/, '$1').trim();
  const items = charge === null ? [] : [item(date, code, description, roundCents(charge), 'charge')];
  for (const { value, label, kind } of credits) {
    if (value) items.push(item(date, '', charge === null && description ? description : label, roundCents(-value), kind));
  }
  return items;
}

// A row of bare amounts under a table (an aging box's values) is no service,
// whatever date came before it.
const isBareAmounts = (rest, dates) => !dates.length && !/[A-Za-z]/.test(rest);

function billItems(lines) {
  const items = [];
  let currentDate = '';
  let columns = null;
  let cellColumns = null;
  let tableRowRead = false;
  for (const printed of lines) {
    const cells = tableCells(printed);
    const amounts = amountsIn(printed);
    if (!amounts.length) {
      const named = billColumns(printed);
      if (named) {
        columns = named;
        cellColumns = cells && cells.map(billCellColumn);
      }
      if (SERVICE_DATE_WORDS.test(printed)) currentDate = datesIn(printed)[0] || currentDate;
      continue;
    }
    const underHeading = cellColumns && cells && cells.length === cellColumns.length && !TOTAL_WORD.test(printed);
    const cellItems = underHeading && cellRowItems(cells, cellColumns, currentDate);
    if (cellItems) {
      items.push(...cellItems);
      tableRowRead = true;
      continue;
    }
    // Any other row of cells reads as its words.
    const line = cells ? cells.filter(Boolean).join(' ') : printed;
    const { code, rest } = lineParts(line);
    const dates = datesIn(line);
    if (columns && !TOTAL_WORD.test(line) && amounts.length >= 3 && (code || (currentDate && !isBareAmounts(rest, dates)))) {
      items.push(...tableRowItems(line, amounts, columns, dates[0] || currentDate));
      tableRowRead = true;
      continue;
    }
    if (SUMMARY_WORDS.test(line) && !code) continue;
    const desc = collapse(rest);
    const kind = itemKind(desc);
    if (!dates.length && !code && (kind === 'charge' || tableRowRead)) continue;
    if (dates.length) currentDate = dates[0];
    const first = amounts[0].value;
    const amount = kind === 'charge' ? first : -Math.abs(first);
    items.push(item(dates[0] || currentDate, kind === 'charge' ? code : '', desc, roundCents(amount), kind));
  }
  return items;
}
