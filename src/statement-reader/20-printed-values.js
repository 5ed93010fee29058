// Amounts and dates as statements print them, read by the common readers
// and kept as printed.

// Where a line's date stands: a printed date, or digits and slashes that name
// no day ("13/01/25", "02/03/202"), which keep their line for the date to be typed.
const SLASH_DATE_SHAPE = /^\d{1,2}\/\d{1,2}\/\d{2,4}$/;
const isDateWord = (word) => SLASH_DATE_SHAPE.test(word) || looksLikeDate(word);
const WHOLE_QUANTITY = /^-?\d+(?:\.\d+)?$/;

// A printed amount as its box value: the number as printed, a credit in any
// printed form with a leading minus ("(35.50)", "35.50-" and "35.50 CR" give
// -35.50), thousands commas kept, a decimal comma made a point.
function copyAmount(printed) {
  let number = /\d[\d.,]*\d/.exec(printed)[0];
  if (/,\d{2}$/.test(number)) number = number.replace(/\./g, ',').replace(/,(\d{2})$/, '.$1');
  return amountValue(printed) < 0 ? `-${number}` : number;
}

// A printed date as {value, heard}: yyyy-mm-dd, or empty when it names no day.
function dateAsPrinted(printed) {
  return heardAs(dateOf(printed), printed);
}

const DATE_RANGE = new RegExp(`(${PRINTED_DATE_SRC})\\s+to\\s+(${PRINTED_DATE_SRC})`, 'i');

// "January 2, 2025 to January 5, 2025" as two yyyy-mm-dd dates, or null.
function longDateRange(line) {
  const found = DATE_RANGE.exec(line);
  return found ? { from: dateOf(found[1]), to: dateOf(found[2]) } : null;
}
