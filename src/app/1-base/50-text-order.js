// Orders texts by their characters, as the stored dates and versions are compared.
function compareText(a, b) {
  if (a < b) return -1;
  return a > b ? 1 : 0;
}
