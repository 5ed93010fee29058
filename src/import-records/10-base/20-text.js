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

function realDay(year, month, day) {
  const date = new Date(Date.UTC(year, month - 1, day));
  return date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
}

// "jan(?:uary)?|...": a month's name in full or cut to its first three letters ("Sept" too).
const MONTH_WORD = `sept|${MONTHS.map((name) => `${name.slice(0, 3)}(?:${name.slice(3)})?`).join('|')}`;
const ORDINAL = '(?:st|nd|rd|th)?';
// A clock time and a zone between a day and its year, as Java writes dates:
// "Mon Jun 22 00:00:00 EDT 2015".
const CLOCK_AND_ZONE = '(?:\\s+\\d{1,2}:\\d{2}(?::\\d{2})?(?:\\s*[ap]\\.?m\\.?)?(?:\\s+[a-z]{1,5})?)?';
const WRITTEN_DAY = new RegExp([
  '(?<!\\d)(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})(?!\\d)',
  '(?<!\\d)(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})(?!\\d)',
  `\\b(${MONTH_WORD})\\.?\\s+(\\d{1,2})${ORDINAL},?${CLOCK_AND_ZONE},?\\s+(\\d{4})(?!\\d)`,
  `\\b(\\d{1,2})${ORDINAL}[\\s-]+(${MONTH_WORD})\\.?,?[\\s-]+(\\d{4})(?!\\d)`,
].join('|'), 'gi');

const monthOf = (word) => MONTHS.findIndex((name) => name.startsWith(word.toLowerCase().slice(0, 3))) + 1;

// The day a WRITTEN_DAY match names, or '' when it is no day of the calendar.
function dayOfMatch(found) {
  const [year, month, day] = found[1] ? [found[1], found[2], found[3]]
    : found[4] ? [found[6], found[4], found[5]]
      : found[7] ? [found[9], monthOf(found[7]), found[8]]
        : [found[12], monthOf(found[11]), found[10]];
  if (!realDay(Number(year), Number(month), Number(day))) return '';
  return `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

// The first day written in the text in any common form: "2015-06-22",
// "6/22/2015", "March 20th, 2017 1:03pm", "Mon Jun 22 00:00:00 EDT 2015",
// "22-Jun-2015". A time alone ("17:25") is no day.
function writtenDayIn(text) {
  for (const found of String(text ?? '').matchAll(WRITTEN_DAY)) {
    const day = dayOfMatch(found);
    if (day) return day;
  }
  return '';
}

// Whether the whole text is one written day.
function writtenDayAlone(text) {
  const trimmed = String(text ?? '').trim();
  const [found] = trimmed.matchAll(WRITTEN_DAY);
  return Boolean(found) && found.index === 0 && found[0].length === trimmed.length;
}

// The day (yyyy-mm-dd) a text is, when the whole text is one written day; else ''.
function dayAlone(text) {
  return writtenDayAlone(text) ? writtenDayIn(text) : '';
}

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

// A code system's name that some systems write where the code or its name
// belongs ("CPT"): it is no code and names nothing.
const CODE_SYSTEM_NAME = /^(?:cpt(?:[- ]?4)?|hcpcs|icd[- ]?(?:9|10)(?:[- ]?(?:cm|pcs))?|snomed(?:[- ]?ct)?|loinc|rxnorm|cvx|ndc)$/i;

const isCodeSystemName = (text) => CODE_SYSTEM_NAME.test(String(text ?? '').trim());

// Bookkeeping columns that say nothing about the patient.
const NOISE_COL = /^(?:last ?modified(?: ?(?:by|time|date ?time))?|last updated(?: date ?time)?|recorded time|organization details?|author|entered by|code system|allergen id)$/i;
