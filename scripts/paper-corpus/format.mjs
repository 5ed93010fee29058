// How billing systems print the values a paper's content holds: dates in
// their many forms, amounts with or without a dollar sign and thousands
// commas, credits with a minus, a trailing minus, parentheses or CR. The
// content keeps each value once (a date as yyyy-mm-dd, an amount as a number);
// a layout chooses how it is printed.

const MONTHS = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October',
  'November', 'December'];
const two = (n) => String(n).padStart(2, '0');

// date('2025-01-05', style):
//   mdy 01/05/2025 · mdyy 01/05/25 · short 1/5/25 · mdy-dash 01-05-2025 · mon Jan 5, 2025 ·
//   month January 5, 2025 · dmon 05-JAN-2025 · dmony 05-Jan-25 · iso 2025-01-05 · dmonth 5 January 2025
export function date(iso, style = 'mdy') {
  const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(iso || '');
  if (!found) throw new Error(`not a yyyy-mm-dd date: ${iso}`);
  const [, y, m, d] = found;
  const month = MONTHS[Number(m) - 1];
  const forms = {
    mdy: `${m}/${d}/${y}`,
    mdyy: `${m}/${d}/${y.slice(2)}`,
    short: `${Number(m)}/${Number(d)}/${y.slice(2)}`,
    'mdy-dash': `${m}-${d}-${y}`,
    mon: `${month.slice(0, 3)} ${Number(d)}, ${y}`,
    month: `${month} ${Number(d)}, ${y}`,
    dmon: `${d}-${month.slice(0, 3).toUpperCase()}-${y}`,
    dmony: `${d}-${month.slice(0, 3)}-${y.slice(2)}`,
    iso,
    dmonth: `${Number(d)} ${month} ${y}`,
  };
  if (!forms[style]) throw new Error(`no date style ${style}`);
  return forms[style];
}

// Every form date() prints, for checking that a paper printed a date.
export const dateForms = (iso) => ['mdy', 'mdyy', 'short', 'mdy-dash', 'mon', 'month', 'dmon', 'dmony', 'iso', 'dmonth']
  .map((style) => date(iso, style));

// The day a number of days after a date, as yyyy-mm-dd.
export function addDays(iso, days) {
  const day = new Date(`${iso}T00:00:00Z`);
  day.setUTCDate(day.getUTCDate() + days);
  return day.toISOString().slice(0, 10);
}

function digits(value, comma) {
  const [whole, cents] = Math.abs(value).toFixed(2).split('.');
  return `${comma ? whole.replace(/\B(?=(\d{3})+(?!\d))/g, ',') : whole}.${cents}`;
}

// money(1234.5, { dollar, comma, credit }): the amount as printed. A negative
// amount, or any amount printed as a credit, takes the credit style:
//   minus -45.00 · trailing 45.00- · paren (45.00) · cr 45.00 CR · crtight 45.00CR
export function money(value, { dollar = false, comma = true, credit = 'minus' } = {}, asCredit = false) {
  if (typeof value !== 'number' || !Number.isFinite(value)) throw new Error(`not an amount: ${value}`);
  const body = `${dollar ? '$' : ''}${digits(value, comma)}`;
  if (!(value < 0 || asCredit) || Math.abs(value) < 0.005) return body;
  const styles = { minus: `-${body}`, trailing: `${body}-`, paren: `(${body})`, cr: `${body} CR`, crtight: `${body}CR` };
  if (!styles[credit]) throw new Error(`no credit style ${credit}`);
  return styles[credit];
}

// An amount's digits as any style prints them, for checking that a paper printed it.
export const moneyDigits = (value) => [digits(value, true), digits(value, false)];

export function esc(value) {
  return String(value ?? '').replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]);
}

