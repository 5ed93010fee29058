// Texts and dates as the narrative writes them.

const BLANKS = /[ \t\r\f\v\u00a0]+/g;

// Runs of blanks (no-break spaces too) become one space; line feeds stay.
function tidy(text) {
  return String(text ?? '').replace(BLANKS, ' ').trim();
}

// One line: line feeds read as spaces.
function flat(text) {
  return tidy(String(text ?? '').replace(/\n/g, ' '));
}

// An element's whole text on one line.
function textOf(element) {
  return element ? flat(element.textContent) : '';
}

const US_DATE = /^(\d{1,2})\/(\d{1,2})\/(\d{4})(?:\s+\d{1,2}:\d{2}(?::\d{2})?(?:\s*[ap]m)?)?$/i;

// "7/4/2026 3:29 PM" reads 2026-07-04. Month and day are checked, so that
// "13/45/2026" in a caption never becomes a record's date.
function usDate(text) {
  const match = US_DATE.exec(String(text ?? '').trim());
  if (!match) return '';
  const month = Number(match[1]);
  const day = Number(match[2]);
  if (month < 1 || month > 12 || day < 1 || day > 31) return '';
  return `${match[3]}-${match[1].padStart(2, '0')}-${match[2].padStart(2, '0')}`;
}

// The first m/d/yyyy in the text, read by usDate.
function dateIn(text) {
  const match = /(?<!\d)\d{1,2}\/\d{1,2}\/\d{4}(?!\d)/.exec(String(text ?? ''));
  return match ? usDate(match[0]) : '';
}

const ISO_DATE = /^\d{4}-\d{2}-\d{2}$/;

// The last run of digits: the visit number that other tables cite.
function lastDigits(text) {
  const match = /(\d+)\D*$/.exec(String(text ?? ''));
  return match ? match[1] : '';
}

// Filler that says there is no value.
const EMPTY_VAL = new RegExp('^(?:'
  + 'not available|not recorded|null,?|none|n/a|unknown|-+'
  + '|information(?: is)?(?: temporarily)? unavailable|temporarily unavailable|unavailable|not applicable'
  + '|none (?:recorded|reported|known)\\.?'
  + '|no(?: known)? (?:.{0,40} )?(?:recorded|reported|documented)\\.?'
  + '|no information(?: available)?\\.?'
  + ')$', 'i');

function isEmptyText(text) {
  const line = String(text ?? '').replace(/\n/g, ' ').trim();
  return line === '' || EMPTY_VAL.test(line);
}

// Bookkeeping columns that say nothing about the patient.
const NOISE_COL = /^(?:last ?modified(?: ?(?:by|time|date ?time))?|last updated(?: date ?time)?|recorded time|organization details?|author|entered by|code system|allergen id)$/i;
