// The text of a narrative node with its line structure, and the values of
// table cells.

const BLOCK_ELEMENTS = new Set(['paragraph', 'item', 'tr', 'list', 'caption']);

function collectText(node, parts, depth = 0) {
  if (depth > MAX_NESTING) throw new TooDeep();
  for (let child = node.firstChild; child; child = child.nextSibling) collectNode(child, parts, depth);
}

function collectNode(child, parts, depth) {
  const type = child.nodeType;
  if (type === TEXT_NODE || type === CDATA_SECTION_NODE) {
    parts.push(child.data);
  } else if (type === ELEMENT_NODE) {
    const name = narrativeName(child);
    if (name === 'br') {
      parts.push('\n');
    } else if (BLOCK_ELEMENTS.has(name)) {
      parts.push('\n');
      collectText(child, parts, depth + 1);
      parts.push('\n');
    } else {
      collectText(child, parts, depth + 1);
      if (name === 'td' || name === 'th') parts.push('  ');
    }
  }
}

const NULL_LINE = /^null,?$/i;

// Lines tidied, without empty ones and the "null" some systems write.
function cleanLines(text) {
  const kept = [];
  for (const raw of text.replace(BLANKS, ' ').split('\n')) {
    const line = raw.trim();
    if (line && !NULL_LINE.test(line)) kept.push(line);
  }
  return kept.join('\n');
}

function nodeText(node) {
  if (!node) return '';
  const parts = [];
  collectText(node, parts);
  return cleanLines(parts.join(''));
}

const MEASURE = /^((?=[\d.]*\d)[\d.]+) ?(kg|g|cm)$/;

// Weights and heights as people in the US read them, and UCUM codes as words.
function friendlyUnits(text) {
  const measure = MEASURE.exec(text);
  if (measure) {
    const amount = Number(measure[1]);
    if (measure[2] === 'g' && amount > 1000) return `${(amount / 453.592).toFixed(1)} lb`;
    if (measure[2] === 'kg' && Number.isFinite(amount)) return `${(amount * 2.20462).toFixed(1)} lb`;
    if (measure[2] === 'cm' && amount > 60) {
      const inches = Math.round(amount / 2.54);
      return `${Math.floor(inches / 12)} ft ${inches % 12} in`;
    }
    return text;
  }
  if (!text.includes('[')) return text;
  return text
    .replace(/\s*\[degF\]/g, ' °F')
    .replace(/\s*\[degC\]/g, ' °C')
    .replace(/\[in_i\]/g, 'in')
    .replace(/\[lb_av\]/g, 'lb')
    .replace(/mm\[Hg\]/g, 'mmHg');
}

// A cell that is a date written month first in digits ("7/4/2026 3:29 PM",
// "07-04-2026") reads as its day, yyyy-mm-dd; any other stays as printed.
const MONTH_FIRST_DIGITS = /^\d{1,2}[/.-]\d/;

function cellText(cell) {
  const text = nodeText(cell);
  if (isEmptyText(text)) return '';
  return (MONTH_FIRST_DIGITS.test(text) && dateOf(text)) || friendlyUnits(text);
}

// The cell's text without its footnotes.
function mainText(cell) {
  const copy = cell.cloneNode(true);
  for (const footnote of all(copy, 'footnote')) footnote.remove();
  return flat(nodeText(copy));
}
