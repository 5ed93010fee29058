// A page's text from its word rows, line by line, with wrapped table headings
// and labels over values repaired; an empty line where the block changes.
function textFromWordRows(value) {
  const words = readWords(value);
  if (!words.length) return '';
  const lines = wordLines(words);
  repairTables(lines);
  const kept = lines.filter((line) => !line.dropped);
  readLabelsOverValues(kept);
  let text = '';
  let block = null;
  for (const line of kept) {
    if (line.dropped) continue;
    if (block !== null && line.block !== block) text += '\n';
    block = line.block;
    text += `${line.text}\n`;
  }
  return text.trim();
}
