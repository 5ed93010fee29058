// The month names that dates are written with, and counting days on the calendar.

const MONTHS = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september',
  'october', 'november', 'december'];

// The calendar date n days later, counted from local noon, so that a
// daylight-saving change never moves the result by a day. Empty for what is
// no yyyy-mm-dd date, and past the years such a date can hold.
function addDays(date, count) {
  const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(date ?? '').trim());
  if (!found) return '';
  const moved = new Date(Number(found[1]), Number(found[2]) - 1, Number(found[3]), 12);
  moved.setDate(moved.getDate() + (Number(count) || 0));
  const pad = (value) => String(value).padStart(2, '0');
  const result = `${moved.getFullYear()}-${pad(moved.getMonth() + 1)}-${pad(moved.getDate())}`;
  return /^\d{4}-\d{2}-\d{2}$/.test(result) ? result : '';
}
