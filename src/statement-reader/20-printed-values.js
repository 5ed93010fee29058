// Amounts and dates as statements print them.

// "$1,200.00", "-120.00", "(35.50)", "$(1,200.00)".
const AMOUNT_SRC = String.raw`-?\$?\(?(?:\d{1,3}(?:,\d{3})+|\d+)\.\d{2}\)?`;
const WHOLE_AMOUNT = new RegExp(`^${AMOUNT_SRC}$`);
const AMOUNTS = new RegExp(`${AMOUNT_SRC}(?!\\d)`, 'g');
const WHOLE_QUANTITY = /^-?\d+(?:\.\d+)?$/;
const SLASH_DATE_SRC = String.raw`(\d{1,2})/(\d{1,2})/(\d{2,4})`;
const WHOLE_DATE = new RegExp(`^${SLASH_DATE_SRC}$`);

// A printed amount as its box value: dollar signs and blanks dropped, thousands
// commas kept, parentheses turned into a leading minus.
function copyAmount(printed) {
  const bare = printed.replace(/[$\s]/g, '');
  const wrapped = /^-?\(.*\)$/.test(bare);
  return wrapped ? `-${bare.replace(/[-()]/g, '')}` : bare;
}

const two = (number) => String(number).padStart(2, '0');

// yyyy-mm-dd; a two-digit year above 50 is in the 1900s, any other in the
// 2000s. A month or day out of range, or a three-digit year, gives empty text.
function isoDate(month, day, year) {
  const m = Number(month);
  const d = Number(day);
  if (m < 1 || m > 12 || d < 1 || d > 31 || year.length === 3) return '';
  const fullYear = year.length === 2 ? `${Number(year) > 50 ? '19' : '20'}${year}` : year;
  return `${fullYear}-${two(m)}-${two(d)}`;
}

// A date printed with slashes, as {value, heard}.
function slashDate(printed) {
  const parts = WHOLE_DATE.exec(printed);
  return heardAs(parts ? isoDate(parts[1], parts[2], parts[3]) : '', printed);
}

const LONG_DATE_SRC = String.raw`(${MONTHS.join('|')})\s+(\d{1,2}),?\s+(\d{4})`;
const LONG_DATE_RANGE = new RegExp(`${LONG_DATE_SRC}\\s+to\\s+${LONG_DATE_SRC}`, 'i');

// "January 2, 2025 to January 5, 2025" as two yyyy-mm-dd dates, or null.
function longDateRange(line) {
  const found = LONG_DATE_RANGE.exec(line);
  if (!found) return null;
  const month = (name) => MONTHS.indexOf(name.toLowerCase()) + 1;
  return {
    from: isoDate(month(found[1]), found[2], found[3]),
    to: isoDate(month(found[4]), found[5], found[6]),
  };
}
