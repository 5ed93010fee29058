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
