// Dates for letters. A letter always shows where a date belongs.

const DATE_BLANK = '________';

function dateParts(date) {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(date ?? '').trim());
  return match ? match.slice(1).map(Number) : null;
}

// yyyy-mm-dd as month/day/year without leading zeros; text that is no such
// date stays as it was typed.
function fmtD(date) {
  const text = String(date ?? '').trim();
  if (!text) return DATE_BLANK;
  const parts = dateParts(text);
  if (!parts) return text;
  const [year, month, day] = parts;
  return `${month}/${day}/${year}`;
}

// The calendar date n days later, counted from local noon, so that a
// daylight-saving change never moves the result by a day. Empty for no date.
function addDays(date, count) {
  const parts = dateParts(date);
  if (!parts) return '';
  const [year, month, day] = parts;
  const moved = new Date(year, month - 1, day, 12);
  moved.setDate(moved.getDate() + (Number(count) || 0));
  const pad = (value) => String(value).padStart(2, '0');
  return `${moved.getFullYear()}-${pad(moved.getMonth() + 1)}-${pad(moved.getDate())}`;
}
