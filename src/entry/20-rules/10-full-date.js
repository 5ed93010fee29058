// A full date is "yyyy-mm-dd" that exists on the calendar. A date box can
// show only a full date: anything else (2026-02-31 included) stays in the
// state as heard and is flagged for the person to type.

function isFullDate(value) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(asText(value));
  return Boolean(m) && calendarDate(m[1], m[2], m[3]) !== '';
}

function dateFlag(value) {
  return `Heard "${asText(value)}" — not a full date. Type the date.`;
}
