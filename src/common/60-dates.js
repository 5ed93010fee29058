// The month names that dates are written with, the days of the calendar, the
// century of a two-digit year, and counting days on the calendar.

const MONTHS = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september',
  'october', 'november', 'december'];

const DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

const isLeapYear = (year) => (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;

// The day as yyyy-mm-dd when it is on the calendar (years 1 to 9999), else
// empty text: 31 April and 29 February 2025 are no days. The parts may be
// numbers or digit texts.
function calendarDate(year, month, day) {
  const [y, m, d] = [year, month, day].map(Number);
  if (![y, m, d].every(Number.isInteger) || y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return '';
  if (d > (m === 2 && isLeapYear(y) ? 29 : DAYS_IN_MONTH[m - 1])) return '';
  return `${String(y).padStart(4, '0')}-${twoDigits(m)}-${twoDigits(d)}`;
}

// A month, a day, an hour or a minute as two digits at least: 7 is "07".
function twoDigits(value) {
  return String(value).padStart(2, '0');
}

// A moment's day on this computer's calendar, as yyyy-mm-dd.
function localDay(when) {
  return `${when.getFullYear()}-${twoDigits(when.getMonth() + 1)}-${twoDigits(when.getDate())}`;
}

// The one rule for a year printed or typed with two digits: it is the year
// ending in those digits among the hundred years that end with next year.
// In 2026, "27" is 2027 and "28" is 1928: papers date services up to a year
// ahead (an authorization's last day, an appointment), and a birth year is
// never ahead, so a person of 98 is still born in the last century.
function yearOfTwoDigits(digits, thisYear = new Date().getFullYear()) {
  const last = thisYear + 1;
  return last - ((((last - Number(digits)) % 100) + 100) % 100);
}

// A printed year: four digits as written, two by yearOfTwoDigits; any other
// length (a year of "025") is no year and gives NaN.
function printedYear(text, thisYear = new Date().getFullYear()) {
  const digits = String(text ?? '');
  if (/^\d{4}$/.test(digits)) return Number(digits);
  return /^\d{2}$/.test(digits) ? yearOfTwoDigits(digits, thisYear) : NaN;
}

// The calendar date n days later, counted from local noon, so that a
// daylight-saving change never moves the result by a day. Empty for what is
// no yyyy-mm-dd date, and past the years such a date can hold.
function addDays(date, count) {
  const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(date ?? '').trim());
  if (!found) return '';
  const moved = new Date(Number(found[1]), Number(found[2]) - 1, Number(found[3]), 12);
  moved.setDate(moved.getDate() + (Number(count) || 0));
  const result = localDay(moved);
  return /^\d{4}-\d{2}-\d{2}$/.test(result) ? result : '';
}
