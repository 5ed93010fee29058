// Forms that print each label with its value underneath (Billed over
// $475.00) read as "Billed: $475.00".

const LABEL_TRAIL = '’\'¹1 \t';

const hasAmountWord = (line) => line.amountWords.length > 0;

function isLabelLine(upper, lower) {
  if (hasAmountWord(upper) || /\d\d/.test(upper.text) || COLON_VALUE.test(upper.text)) return false;
  return lower.top - bottomOf(upper) <= 1.6 * Math.max(upper.height, lower.height);
}

// A row of values close under the pair makes the pair a table's headings and
// first row, not a form.
function isTableBelow(lower, after) {
  if (!after || after.changed || !(hasAmountWord(after) || PRINTED_DATE.test(after.text))) return false;
  return after.top - bottomOf(lower) < 1.6 * Math.max(after.height, lower.height);
}

// Each lower cell with the upper cell over it (the most overlap, else the
// nearest left edge; the first wins a tie), when one is near enough.
function pairCells(upperCells, lowerCells) {
  const pairs = [];
  for (const value of lowerCells) {
    let best = null;
    let bestScore = -Infinity;
    for (const labelCell of upperCells) {
      const overlap = overlapOf(labelCell, value);
      const score = overlap > 0 ? overlap : -Math.abs(labelCell.left - value.left);
      if (score > bestScore) {
        best = labelCell;
        bestScore = score;
      }
    }
    if (best && bestScore > -2 * value.height) pairs.push({ label: best, value });
  }
  return pairs;
}

// The label lines for a pair, or null when the pair is no form.
function labelledLines(upper, lower) {
  const upperCells = cellsOf(upper);
  if (upperCells.length < 2 || upperCells.some((cell) => cell.words.length > 5)) return null;
  const pairs = pairCells(upperCells, cellsOf(lower));
  if (pairs.length < 2 || pairs.filter((pair) => /\d/.test(pair.value.text)).length * 2 < pairs.length) return null;
  const values = new Map();
  for (const { label: labelCell, value } of pairs) {
    if (!values.has(labelCell)) values.set(labelCell, []);
    values.get(labelCell).push(value.text);
  }
  return [...values].map(([labelCell, texts]) => `${trimEndOf(labelCell.text, LABEL_TRAIL).trim()}: ${texts.join(' ')}`)
    .join('\n');
}

function readLabelsOverValues(lines) {
  for (let i = 0; i + 1 < lines.length; i += 1) {
    const [upper, lower] = [lines[i], lines[i + 1]];
    if (upper.changed || lower.changed || !isLabelLine(upper, lower) || isTableBelow(lower, lines[i + 2])) continue;
    const text = labelledLines(upper, lower);
    if (text === null) continue;
    upper.text = text;
    upper.changed = true;
    lower.changed = true;
    lower.dropped = true;
    i += 1;
  }
}
