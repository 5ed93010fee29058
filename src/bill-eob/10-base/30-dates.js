// Dates as papers print them: 1/2/25, 01-02-2025, Jan. 5, 2025, 5 January 2025.
const DATE_SRC = String.raw`\b(\d{1,2})[/-](\d{1,2})[/-](\d{2,4})\b`;
const DATE_RX = new RegExp(DATE_SRC);
const DATE_ALL = new RegExp(DATE_SRC, 'g');
const SLASH_DATE = /\b\d{1,2}\/\d{1,2}\/\d{2,4}\b/;

const MONTH_WORD = String.raw`\b(jan|feb|mar|apr|may|jun|jul|aug|sept|sep|oct|nov|dec)[a-z]*\.?`;
const MONTH_FIRST = new RegExp(String.raw`${MONTH_WORD}\s+(\d{1,2}),?\s+(\d{4})(?!\d)`, 'i');
const DAY_FIRST = new RegExp(String.raw`\b(\d{1,2})\s+${MONTH_WORD},?\s+(\d{4})(?!\d)`, 'i');

const two = (number) => String(number).padStart(2, '0');

// yyyy-mm-dd, or empty text when the month or day is out of range.
function isoParts(year, month, day) {
  const m = Number(month);
  const d = Number(day);
  if (m < 1 || m > 12 || d < 1 || d > 31) return '';
  return `${year}-${two(m)}-${two(d)}`;
}

// A numeric date's match as yyyy-mm-dd; a two-digit year is in the 2000s.
function isoOfNumeric(match) {
  const year = match[3].length === 2 ? `20${match[3]}` : match[3];
  return isoParts(year, match[1], match[2]);
}

function monthNumber(word) {
  const start = word.slice(0, 3).toLowerCase();
  return MONTHS.findIndex((month) => month.startsWith(start)) + 1;
}

// The first date of a text. A numeric date out of range gives empty text, and
// no other form is tried after it.
function isoOf(text) {
  const numeric = DATE_RX.exec(text);
  if (numeric) return isoOfNumeric(numeric);
  const monthFirst = MONTH_FIRST.exec(text);
  if (monthFirst) return isoParts(monthFirst[3], monthNumber(monthFirst[1]), monthFirst[2]);
  const dayFirst = DAY_FIRST.exec(text);
  if (dayFirst) return isoParts(dayFirst[3], monthNumber(dayFirst[2]), dayFirst[1]);
  return '';
}

// The line's numeric dates that are real months and days, as yyyy-mm-dd.
function datesIn(line) {
  return [...line.matchAll(DATE_ALL)].map(isoOfNumeric).filter(Boolean);
}

function withoutDates(line) {
  return line.replace(DATE_ALL, ' ');
}
