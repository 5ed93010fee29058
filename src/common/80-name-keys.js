// Keys by which names and rows are compared.

// The key of a practice, plan or person name: lower case, without the words that
// vary between spellings of one practice, punctuation made one space.
function normName(text) {
  return asText(text)
    .toLowerCase()
    .replace(/\b(llc|pllc|pc|p\.c\.|inc|md|do|pa|the)\b/g, '')
    .replace(/[^a-z0-9]+/g, ' ')
    .trim();
}

// The duplicate key of a row of cells.
function rowKey(cells) {
  return Array.from(cells || [], (cell) => asText(cell).toLowerCase().replace(/\s+/g, ' ').trim()).join('|');
}
