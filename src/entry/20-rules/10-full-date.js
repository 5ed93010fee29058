// A full date is "yyyy-mm-dd" that exists on the calendar. A date box can
// show only a full date: anything else (2026-02-31 included) stays in the
// state as heard and is flagged for the person to type.

const DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

function isFullDate(value) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(asText(value));
  if (!m) return false;
  const year = Number(m[1]);
  const month = Number(m[2]);
  const day = Number(m[3]);
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  const leap = year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);
  return day <= (month === 2 && leap ? 29 : DAYS_IN_MONTH[month - 1]);
}

function dateFlag(value) {
  return `Heard "${asText(value)}" — not a full date. Type the date.`;
}
