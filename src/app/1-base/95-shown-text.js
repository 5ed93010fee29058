// A text shown cut after so many characters, with "…" where it was cut
// (never between the halves of a character that takes two).
function shownText(text, most) {
  const whole = asText(text);
  return whole.length > most ? `${whole.slice(0, most).replace(/[\uD800-\uDBFF]$/, '')}…` : whole;
}
