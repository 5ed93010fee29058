// Keys by which names and rows are compared.

// The words that vary between spellings of one practice, whole, each
// abbreviation with or without its dots ("P.C.", "L.L.C.", "Inc."). A word
// ends before a dot, so \b cannot end one that ends in a dot.
const NAME_KEY_DROPPED = /(?<![a-z0-9_])(?:the|inc\.?|(?:p\.?)?l\.?l\.?c\.?|p\.?c\.?|m\.?d\.?|d\.?o\.?|p\.?a\.?)(?![a-z0-9_])/g;

// The key of a practice, plan or person name: lower case, without the words that
// vary between spellings of one practice, punctuation made one space.
function normName(text) {
  return asText(text)
    .toLowerCase()
    .replace(NAME_KEY_DROPPED, '')
    .replace(/[^a-z0-9]+/g, ' ')
    .trim();
}

// The duplicate key of a row of cells.
function rowKey(cells) {
  return Array.from(cells || [], (cell) => asText(cell).toLowerCase().replace(/\s+/g, ' ').trim()).join('|');
}
