// Dates as papers, plan pages, portal downloads and people write them, read
// as yyyy-mm-dd. Month before day, as in the US:
//   1/2/25, 01-02-2025, 01.02.2025          month, day, year (two or four digits)
//   2025-01-02, 2025/01/02                  year, month, day
//   Jan 2 2025, January 2nd, 2025, Jan. 2, 2025, Jan-02-2025
//   2 January 2025, 2-Jan-2025, 02-JAN-25   (two digits only with hyphens)
//   Fri Jan 02 00:00:00 EST 2025            a clock time and a zone before the year
// A date is read only when the calendar has its day ("02/30/2025" is no
// date), and a two-digit year by the one rule of yearOfTwoDigits.

const MONTH_NAME_SRC = String.raw`\b(?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|june?|july?|aug(?:ust)?`
  + String.raw`|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\b\.?`;
const ORDINAL_SRC = '(?:st|nd|rd|th)?';
const CLOCK_SRC = String.raw`\d{1,2}:\d{2}(?::\d{2}(?:\.\d+)?)?(?:\s*[ap]\.?m\.?)?`;
const ZONE_SRC = String.raw`(?:[a-z]{1,5}|[+-]\d{2}:?\d{2}|(?:gmt|utc)[+-]\d{1,2}(?::?\d{2})?)`;
// Digits that go on past a date (a fourth part, a decimal) make it none.
const DATE_END = String.raw`(?!\.?\d)`;
// Nor does a date start inside a word, a number or a dotted code (an OID).
const DATE_START = String.raw`(?<![\w.])`;

// Numbers that can be a month and a day; whether the month has the day is
// the calendar's to say.
const MONTH_NUMBER_SRC = '0?[1-9]|1[0-2]';
const DAY_NUMBER_SRC = '0?[1-9]|[12]\\d|3[01]';

// The date forms, each with its three parts in groups when `group` makes
// them groups; in the order year, month, day of each form's groups below.
function dateFormsSource(group) {
  const month = group(MONTH_NAME_SRC);
  return [
    String.raw`${DATE_START}${group(String.raw`\d{4}`)}[-/.]${group(MONTH_NUMBER_SRC)}[-/.]${group(DAY_NUMBER_SRC)}${DATE_END}`,
    String.raw`${DATE_START}${group(MONTH_NUMBER_SRC)}[-/.]${group(DAY_NUMBER_SRC)}[-/.]${group(String.raw`\d{4}|\d{2}`)}${DATE_END}`,
    String.raw`${month}[\s-]+${group(String.raw`\d{1,2}`)}${ORDINAL_SRC}\b,?(?:\s+${CLOCK_SRC}(?:\s+${ZONE_SRC})?)?,?[\s-]+${group(String.raw`\d{4}`)}${DATE_END}`,
    String.raw`${DATE_START}${group(String.raw`\d{1,2}`)}${ORDINAL_SRC}[\s-]+${month},?[\s-]+${group(String.raw`\d{4}|(?<=-)\d{2}`)}${DATE_END}`,
  ].join('|');
}

// A printed date, for patterns that hold one: no groups of its own, any case.
const PRINTED_DATE_SRC = dateFormsSource((part) => `(?:${part})`);
const PRINTED_DATE = new RegExp(PRINTED_DATE_SRC, 'i');
const DATE_PARTS_SRC = dateFormsSource((part) => `(${part})`);
const FIRST_DATE = new RegExp(DATE_PARTS_SRC, 'i');
const PRINTED_DATES = new RegExp(DATE_PARTS_SRC, 'gi');
// What may stand before a whole date: its weekday ("Monday, June 22, 2015").
const WEEKDAY_BEFORE = /^(?:mon|tue|tues|wed|thu|thur|thurs|fri|sat|sun)(?:day|nesday|sday|urday)?\.?,?\s+$/i;
// What may follow one: a time of day, as in "7/4/2026 3:29 PM" or "2026-07-04T15:29:00Z".
const TIME_AFTER = new RegExp(String.raw`^(?:,?\s+(?:at\s+)?|T)${CLOCK_SRC}(?:\s*${ZONE_SRC}|Z)?$`, 'i');

// Every form has digits: a text without any is passed over at once (most of
// a long document's cells).
const mayHoldDate = (text) => typeof text === 'string' && /\d/.test(text);

const monthOfName = (word) => MONTHS.findIndex((name) => name.startsWith(word.slice(0, 3).toLowerCase())) + 1;

// The yyyy-mm-dd of a PRINTED_DATES match, or '' when it names no day.
function dateOfMatch(found) {
  const [year, month, day] = found[1] ? [found[1], found[2], found[3]]
    : found[4] ? [found[6], found[4], found[5]]
      : found[7] ? [found[9], monthOfName(found[7]), found[8]]
        : [found[12], monthOfName(found[11]), found[10]];
  // No paper prints a day before 1800 or after 2199 ("02-OCT- 1170" is a date cut off before a number).
  const full = printedYear(year);
  return full >= 1800 && full < 2200 ? calendarDate(full, month, day) : '';
}

/**
 * Every run of the text printed as a date, in text order, with the day it
 * names ('' when the calendar has no such day: "02/30/2025", "2/29/2025").
 * @typedef {{ date: string, printed: string, index: number, end: number }} PrintedDate
 * @returns {PrintedDate[]}
 */
function printedDates(text) {
  if (!mayHoldDate(text)) return [];
  return Array.from(text.matchAll(PRINTED_DATES), printedDate);
}

function printedDate(found) {
  return { date: dateOfMatch(found), printed: found[0], index: found.index, end: found.index + found[0].length };
}

// The days the text names, in text order, as yyyy-mm-dd.
function datesIn(text) {
  return printedDates(text).map((found) => found.date).filter(Boolean);
}

// The first day the text names, as yyyy-mm-dd; '' when it names none.
function dateIn(text) {
  if (!mayHoldDate(text)) return '';
  for (const found of text.matchAll(PRINTED_DATES)) {
    const date = dateOfMatch(found);
    if (date) return date;
  }
  return '';
}

// The one printed date that the whole text is (its weekday may come before
// it and a time of day after it), whether or not the calendar has its day;
// null for any other text.
function wholePrintedDate(text) {
  const trimmed = mayHoldDate(text) ? text.trim() : '';
  const found = trimmed ? FIRST_DATE.exec(trimmed) : null;
  if (!found || (found.index !== 0 && !WEEKDAY_BEFORE.test(trimmed.slice(0, found.index)))) return null;
  const first = printedDate(found);
  return first.end === trimmed.length || TIME_AFTER.test(trimmed.slice(first.end)) ? first : null;
}

// The day that the whole text is, as yyyy-mm-dd; '' for any other text.
function dateOf(text) {
  const found = wholePrintedDate(text);
  return found ? found.date : '';
}

// Whether the whole text is printed as a date, even one of no real day
// ("02/30/2025"); a month of 13 or a day of 32 is no date's.
function looksLikeDate(text) {
  return wholePrintedDate(text) !== null;
}

// The text with each printed date made a blank.
function withoutDates(text) {
  return typeof text === 'string' ? text.replace(PRINTED_DATES, ' ') : '';
}
