// A page's lines from its words' positions (WordRows: level, page, block,
// paragraph, line, word, left, top, width, height, confidence, text, split by tabs).

const WORD_FIELDS = 12;

const numberOf = (field) => {
  const value = Number(field);
  return Number.isFinite(value) ? value : 0;
};

function readWords(value) {
  const words = [];
  for (const row of rawLines(value)) {
    const fields = row.split('\t');
    if (fields.length < WORD_FIELDS || fields[0].trim() !== '5') continue;
    const text = fields.slice(WORD_FIELDS - 1).join(' ').trim();
    if (!text) continue;
    const [left, top, width, height] = fields.slice(6, 10).map(numberOf);
    words.push({ lineKey: `${fields[2]}.${fields[3]}.${fields[4]}`, block: `${fields[2]}.${fields[3]}`, left, top, width, height,
      right: left + width, text });
  }
  return words;
}

function lineText(words) {
  return words.map((word) => word.text).join(' ');
}

// Words of one line key, left to right; a line holds no more words than fit
// in LINE_LIMIT characters, which keeps every comparison of words short.
function wordLine(words, block) {
  const sorted = words.sort((a, b) => a.left - b.left);
  let length = -1;
  const kept = [];
  for (const word of sorted) {
    length += word.text.length + 1;
    if (length > LINE_LIMIT) break;
    kept.push(word);
  }
  return {
    words: kept,
    text: lineText(kept),
    block,
    top: Math.min(...kept.map((word) => word.top)),
    height: Math.max(...kept.map((word) => word.height)),
    smallestHeight: Math.min(...kept.map((word) => word.height)),
    amountWords: kept.filter((word) => isAmountWord(word.text)),
    changed: false,
    dropped: false,
  };
}

// The lines in the order of their first word.
function wordLines(words) {
  const byKey = new Map();
  for (const word of words) {
    if (!byKey.has(word.lineKey)) byKey.set(word.lineKey, []);
    byKey.get(word.lineKey).push(word);
  }
  return [...byKey.values()].map((lineWords) => wordLine(lineWords, lineWords[0].block));
}

const bottomOf = (line) => line.top + line.height;

// A line's cells: a word closer to the cell before it than 1.3 times the
// larger of their heights joins it.
function cellsOf(line) {
  const cells = [];
  for (const word of line.words) {
    const last = cells[cells.length - 1];
    if (last && word.left - last.right < 1.3 * Math.max(word.height, last.height)) {
      last.words.push(word);
      last.right = Math.max(last.right, word.right);
      last.height = Math.max(last.height, word.height);
    } else {
      cells.push({ words: [word], left: word.left, right: word.right, height: word.height });
    }
  }
  return cells.map((cell) => ({ ...cell, text: lineText(cell.words) }));
}

// How much two spans share, across; negative when they are apart.
function overlapOf(a, b) {
  return Math.min(a.right, b.right) - Math.max(a.left, b.left);
}
