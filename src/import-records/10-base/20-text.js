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

// The last run of digits: the visit number that other tables cite.
function lastDigits(text) {
  const match = /(\d+)\D*$/.exec(String(text ?? ''));
  return match ? match[1] : '';
}

// Filler that says there is no value.
const EMPTY_VAL = new RegExp('^(?:'
  + 'not available|not recorded|null,?|none|n/a|unknown|unk|asku|-+'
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
