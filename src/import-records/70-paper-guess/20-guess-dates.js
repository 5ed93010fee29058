// The date of service a record's text most likely gives.

// Month, day and a year of 4 or 2 digits, as written in the US.
const RX_DATE = /\b(\d{1,2})[/-](\d{1,2})[/-](\d{4}|\d{2})\b/;
const LABELLED_DATE = /\b(date of service|service date|visit date|encounter date|appointment date|admission date|admit date|collection date|collected|report date|dos|date)\b\s*[:#-]?\s*(\d{1,2}[/-]\d{1,2}[/-]\d{2,4})/gi;
const WRITTEN_DATE = new RegExp(`\\b(${MONTHS.join('|')})\\s+(\\d{1,2}),?\\s+(\\d{4})\\b`, 'i');
const BIRTH_NEAR = /\b(?:dob|birth|born|d\.o\.b)/i;
const BIRTH_BEFORE_LABEL = /birth\s*$/i;

const twoDigits = (value) => String(value).padStart(2, '0');

// A two-digit year over 50 is of the 1900s, any other of the 2000s.
function toIso(month, day, year) {
  const m = Number(month);
  const d = Number(day);
  if (!(m >= 1 && m <= 12 && d >= 1 && d <= 31)) return '';
  const text = String(year);
  const y = text.length === 2 ? (Number(text) > 50 ? 1900 : 2000) + Number(text) : Number(text);
  return `${y}-${twoDigits(m)}-${twoDigits(d)}`;
}

function numericIso(text) {
  const found = RX_DATE.exec(text);
  return found ? toIso(found[1], found[2], found[3]) : '';
}

function labelledDate(text) {
  for (const found of text.matchAll(LABELLED_DATE)) {
    // "Birth Date: ..." is the patient's, not the visit's.
    if (found[1].toLowerCase() === 'date' && BIRTH_BEFORE_LABEL.test(text.slice(Math.max(0, found.index - 12), found.index))) continue;
    const iso = numericIso(found[2]);
    if (iso) return iso;
  }
  return '';
}

function writtenDate(text) {
  const found = WRITTEN_DATE.exec(text);
  if (!found) return '';
  return toIso(MONTHS.indexOf(found[1].toLowerCase()) + 1, found[2], found[3]);
}

// The first date not within 25 characters after a birth date's label.
function plainDate(text) {
  for (const found of text.matchAll(new RegExp(RX_DATE.source, 'g'))) {
    const iso = toIso(found[1], found[2], found[3]);
    if (iso && !BIRTH_NEAR.test(text.slice(Math.max(0, found.index - 25), found.index))) return iso;
  }
  return '';
}

function guessDate(text) {
  return labelledDate(text) || writtenDate(text) || plainDate(text);
}
