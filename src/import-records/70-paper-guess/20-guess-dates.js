// The date of service a record's text most likely gives.

const LABELLED_DATE = new RegExp(String.raw`\b(date of service|service date|visit date|encounter date|appointment date|admission date|admit date|collection date|collected|report date|dos|date)\b\s*[:#-]?\s*(${PRINTED_DATE_SRC})`, 'gi');
const BIRTH_NEAR = /\b(?:dob|birth|born|d\.o\.b)/i;
const BIRTH_BEFORE_LABEL = /birth\s*$/i;

function labelledDate(text) {
  for (const found of text.matchAll(LABELLED_DATE)) {
    // "Birth Date: ..." is the patient's, not the visit's.
    if (found[1].toLowerCase() === 'date' && BIRTH_BEFORE_LABEL.test(text.slice(Math.max(0, found.index - 12), found.index))) continue;
    const date = dateOf(found[2]);
    if (date) return date;
  }
  return '';
}

// The first date not within 25 characters after a birth date's label; with
// `written`, the first written with its month's name.
function unlabelledDate(text, written) {
  for (const found of printedDates(text)) {
    if (!found.date || (written && !/[a-z]/i.test(found.printed))) continue;
    if (!BIRTH_NEAR.test(text.slice(Math.max(0, found.index - 25), found.index))) return found.date;
  }
  return '';
}

function guessDate(text) {
  return labelledDate(text) || unlabelledDate(text, true) || unlabelledDate(text, false);
}
