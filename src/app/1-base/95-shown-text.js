// A text shown cut after so many characters, with "…" where it was cut
// (never between the halves of a character that takes two).
function shownText(text, most) {
  const whole = asText(text);
  return whole.length > most ? `${whole.slice(0, most).replace(/[\uD800-\uDBFF]$/, '')}…` : whole;
}

// Search's lower case: what toLocaleLowerCase() gives, found without the
// platform's locale rules where they cannot change it (text of plain ASCII,
// outside the locales that lower "I" to a dotless i), several times faster
// for the thousands of rows of a long list.
const ASCII_LOWERS_ALIKE = 'I'.toLocaleLowerCase() === 'i';

function searchLower(text) {
  return ASCII_LOWERS_ALIKE && !/[^\x00-\x7f]/.test(text) ? text.toLowerCase() : text.toLocaleLowerCase();
}
