// A PDF page's words with where they sit, as the word rows the reader of
// papers lays its lines and tables out from (OVL_BILLS.readPaper). items: the page's text
// content items (str, transform, width); viewportTransform: the matrix of the
// page's viewport at scale 2; page: the page's number.

const WORD_ROW_SCALE = 2;

// The product of two PDF matrices [a, b, c, d, e, f].
function pdfMatrixProduct(m1, m2) {
  return [
    m1[0] * m2[0] + m1[2] * m2[1],
    m1[1] * m2[0] + m1[3] * m2[1],
    m1[0] * m2[2] + m1[2] * m2[3],
    m1[1] * m2[2] + m1[3] * m2[3],
    m1[0] * m2[4] + m1[2] * m2[5] + m1[4],
    m1[1] * m2[4] + m1[3] * m2[5] + m1[5],
  ];
}

// A typesetter breaks a word's glyph run where a ligature stands ("O", "ffi",
// "ce"), and pdf.js gives each run as an item: an item that starts where the
// one before it ended, on its baseline and with no blank between them, goes
// on with the same word. Only upright text is joined.
const GLYPH_RUN_GAP = 0.1;

const isPlacedText = (item) => Boolean(item) && typeof item.str === 'string' && Array.isArray(item.transform)
  && item.transform.length >= 6;

function continuesRun(previous, item) {
  if (!isPlacedText(previous) || !isPlacedText(item) || !previous.str || !item.str) return false;
  if (/\s$/.test(previous.str) || /^\s/.test(item.str)) return false;
  const [a, b, c, d, x, y] = item.transform;
  const [pa, pb, pc, pd, px, py] = previous.transform;
  if (b || c || pb || pc || !(a > 0 && d > 0 && pa > 0 && pd > 0)) return false;
  const size = Math.max(d, pd);
  // Two blocks set edge to edge (a title and a name beside it) are two words: a capital in type of
  // another size or face meets a word's end ("Notice of Denial" + "Brightwater"); small capitals go on.
  if ((Math.abs(d - pd) > 0.15 * size || item.fontName !== previous.fontName) && /[\p{Ll}\p{N}]$/u.test(previous.str) && /^\p{Lu}/u.test(item.str)) return false;
  const gap = x - (px + (Number(previous.width) || 0));
  return Math.abs(y - py) <= GLYPH_RUN_GAP * size && Math.abs(gap) <= GLYPH_RUN_GAP * size;
}

// The page's text items with each word's glyph runs joined into one item.
function glyphRunsJoined(items) {
  const joined = [];
  for (const item of Array.isArray(items) ? items : []) {
    const previous = joined[joined.length - 1];
    if (continuesRun(previous, item)) {
      const end = item.transform[4] + (Number(item.width) || 0);
      joined[joined.length - 1] = { ...previous, str: previous.str + item.str, width: end - previous.transform[4], hasEOL: item.hasEOL };
    } else {
      joined.push(item);
    }
  }
  return joined;
}

// Every word of an item, placed by its characters' share of the item's width.
function itemWords(item, viewportTransform) {
  const text = String(item.str);
  const matrix = pdfMatrixProduct(viewportTransform, item.transform);
  const height = Math.hypot(matrix[2], matrix[3]) || 12;
  const left = matrix[4];
  const top = matrix[5] - height;
  const width = item.width ? item.width * WORD_ROW_SCALE : text.length * (height / 2) * WORD_ROW_SCALE;
  const words = [];
  for (const piece of text.matchAll(/\S+/g)) {
    words.push({
      text: piece[0],
      left: Math.round(left + (width * piece.index) / text.length),
      width: Math.round(Math.max(1, (width * piece[0].length) / text.length)),
      top: Math.round(top),
      height: Math.round(height),
    });
  }
  return words;
}

// The words gathered into lines: a word joins the first line whose top is
// nearer than half the larger of the two heights.
function wordsIntoLines(words) {
  const tallest = words.reduce((most, word) => Math.max(most, word.height), 0);
  const lines = [];
  // Lines come in order of their tops, and no word reaches a line this far above it.
  let firstOpen = 0;
  for (const word of words) {
    while (firstOpen < lines.length && word.top - lines[firstOpen].top >= tallest / 2) firstOpen += 1;
    let line = null;
    for (let i = firstOpen; i < lines.length && !line; i += 1) {
      if (Math.abs(lines[i].top - word.top) < Math.max(lines[i].height, word.height) / 2) line = lines[i];
    }
    if (line) {
      line.words.push(word);
    } else {
      lines.push({ top: word.top, height: word.height, words: [word] });
    }
  }
  return lines;
}

function pageWordRows(items, viewportTransform, page) {
  const words = glyphRunsJoined(items)
    .filter((item) => item && typeof item.str === 'string' && item.str.trim() && Array.isArray(item.transform))
    .flatMap((item) => itemWords(item, viewportTransform))
    .sort((a, b) => a.top - b.top || a.left - b.left);
  const lines = wordsIntoLines(words).sort((a, b) => a.top - b.top);
  return lines.flatMap((line, lineIndex) => line.words.sort((a, b) => a.left - b.left).map((word, wordIndex) => [
    '5', page, 1, 1, lineIndex + 1, wordIndex + 1, word.left, word.top, word.width, word.height, 95, word.text,
  ].join('\t')));
}
