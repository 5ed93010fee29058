// Dates as yyyy-mm-dd, from 10/22/25, "October 10th, 2026", 2026-10-22, or
// the words of a date said aloud ("October tenth, twenty twenty six").

const ORDINAL_UNITS = ['first', 'second', 'third', 'fourth', 'fifth', 'sixth', 'seventh', 'eighth', 'ninth'];
const SPOKEN_YEAR = /\b(?:two\s+thousand(?:\s+and)?|twenty)[\s-]+(twenty|thirty)[\s-]+([a-z0-9-]+)\b/g;
const SPOKEN_DECADE = /\b(?:two\s+thousand(?:\s+and)?|twenty)[\s-]+(twenty|thirty)\b/g;
const SPOKEN_DAY = new RegExp(`\\b(twenty|thirty)[\\s-]+(${ORDINAL_UNITS.join('|')})\\b`, 'g');
const ORDINAL = new RegExp(`\\b(?:${[...ORD.keys()].join('|')})\\b`, 'g');

// Spoken years and ordinal days written out, on lower-cased text.
function spokenDateWords(text) {
  let t = text;
  if (t.includes('twenty') || t.includes('thirty')) {
    t = t
      .replace(SPOKEN_YEAR, (words, tens, unit) => {
        const n = smallNumber(unit);
        return n !== null && n < 10 ? String(2000 + TENS.get(tens) + n) : words;
      })
      .replace(SPOKEN_DECADE, (_, tens) => String(2000 + TENS.get(tens)))
      .replace(SPOKEN_DAY, (_, tens, unit) => String(TENS.get(tens) + ORD.get(unit)));
  }
  return /[a-z]/.test(t) ? t.replace(ORDINAL, (word) => String(ORD.get(word))) : t;
}

const NUMERIC_DATE = /(?<!\d)(\d{1,2})[/.-](\d{1,2})[/.-](\d{2,4})(?!\d)/;
// Full month names only: "Oct" is as likely a word as a month.
const NAMED_DATE = new RegExp(`\\b(${MONTHS.join('|')})\\s+(\\d{1,2})(?:st|nd|rd|th)?\\s+(\\d{4})(?!\\d)`);
const ISO_DATE = /(?<!\d)(\d{4})-(\d{2})-(\d{2})(?!\d)/;

const isLeapYear = (year) => (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
const MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

// A day that is on the calendar, as yyyy-mm-dd; else the empty text. A date box
// cannot show 31 April or 29 February 2026, so they are no date at all.
function calendarDate(year, month, day) {
  if (month < 1 || month > 12 || day < 1) return '';
  const days = month === 2 && isLeapYear(year) ? 29 : MONTH_DAYS[month - 1];
  if (day > days) return '';
  const two = (n) => String(n).padStart(2, '0');
  return `${String(year).padStart(4, '0')}-${two(month)}-${two(day)}`;
}

// The first of the three forms found decides.
function readDate(text) {
  const t = spokenDateWords(asText(text).replace(/,/g, ' ').toLowerCase());
  const dashed = t.includes('-');
  let m = dashed || t.includes('/') || t.includes('.') ? NUMERIC_DATE.exec(t) : null;
  if (m) {
    let year = Number(m[3]);
    if (m[3].length === 2) year += year > 50 ? 1900 : 2000;
    return calendarDate(year, Number(m[1]), Number(m[2]));
  }
  m = NAMED_DATE.exec(t);
  if (m) return calendarDate(Number(m[3]), MONTHS.indexOf(m[1]) + 1, Number(m[2]));
  m = dashed ? ISO_DATE.exec(t) : null;
  if (m) return calendarDate(Number(m[1]), Number(m[2]), Number(m[3]));
  return '';
}
