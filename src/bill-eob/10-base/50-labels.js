// Values printed after their labels ("Statement Date: 03/01/2025").

// A label pattern, case-insensitive, from its source.
const label = (source) => new RegExp(source, 'i');

// The rest of the first line where the label has a value, less a leading
// ":", "#" or "-"; a label alone on its line takes the next line when the
// caller allows it.
function labelledValue(lines, pattern, nextLineAllowed = false) {
  for (let i = 0; i < lines.length; i += 1) {
    const found = pattern.exec(lines[i]);
    if (!found) continue;
    const rest = lines[i].slice(found.index + found[0].length).replace(/^\s*[:#-]?\s*/, '');
    if (rest) return rest;
    if (nextLineAllowed && i + 1 < lines.length) return lines[i + 1];
  }
  return '';
}

// The first amount after the label. A label without one takes the next line
// when that line holds one amount and no words.
function labelledAmount(lines, pattern) {
  for (let i = 0; i < lines.length; i += 1) {
    const found = pattern.exec(lines[i]);
    if (!found) continue;
    const after = amountsIn(lines[i].slice(found.index + found[0].length));
    if (after.length) return after[0].value;
    if (i + 1 >= lines.length) continue;
    const next = amountsIn(lines[i + 1]);
    if (next.length === 1 && !/[A-Za-z]{3}/.test(withoutAmounts(lines[i + 1]))) return next[0].value;
  }
  return null;
}

// A name as a line prints it: up to a column gap or the next field's label.
const NAME_STOP = /\b(?:date|dob|patient|member|account|claim|phone|npi|tax\s+id)\b/i;

function cleanName(value) {
  let name = value;
  const gap = name.search(/\s{2,}/);
  if (gap >= 0) name = name.slice(0, gap);
  const stop = name.search(NAME_STOP);
  if (stop >= 0) name = name.slice(0, stop);
  return trimEndOf(name, '|:;,.- \t').trim();
}
