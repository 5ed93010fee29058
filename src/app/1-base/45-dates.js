// A stored date (yyyy-mm-dd) as people in the US write it: mm/dd/yyyy. Any
// other text stays as it is; nothing gives empty text.
function fmtDate(value) {
  const text = asText(value);
  const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  return found ? `${found[2]}/${found[3]}/${found[1]}` : text;
}
