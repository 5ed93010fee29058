// A PDF page's words with where they stand, from the word rows the page makes
// of pdf.js's text (level, page, block, paragraph, line, word, left, top,
// width, height, confidence, text, split by tabs). Words of one line key make
// a line; the lines come top to bottom.

const WORD_FIELDS = 12;
// A page holds no more words than this; a page of more is no paper's.
const PAGE_WORD_LIMIT = 20000;

const numberOf = (field) => {
  const value = Number(field);
  return Number.isFinite(value) ? value : 0;
};

function rowWords(value) {
  const words = [];
  for (const row of rawLines(value)) {
    if (words.length >= PAGE_WORD_LIMIT) break;
    const fields = row.split('\t');
    if (fields.length < WORD_FIELDS || fields[0].trim() !== '5') continue;
    const text = fields.slice(WORD_FIELDS - 1).join(' ').trim();
    if (!text) continue;
    const [left, top, width, height] = fields.slice(6, 10).map(numberOf);
    const tall = height > 0 ? height : 12;
    words.push({ lineKey: `${fields[2]}.${fields[3]}.${fields[4]}`, text, left, right: left + Math.max(1, width), top, height: tall });
  }
  return words;
}

// One line key may hold words set one wholly under another (a card's small label over its large figure,
// "Amount due" over "$429.30"): each band of words that share no height with the rest is a line of its own.
// Touching by a sliver of their heights is no sharing: type of two sizes set close.
const BAND_SHARE = 0.3;
// A word set under another of the band, across the same stretch of the page, with a sliver of height
// in common, is under it even where the band runs on beside them (a box's "Amount you owe" over its
// large figure, a column of text beside the box).
const shares = (a, b) => Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top) >= BAND_SHARE * Math.min(a.height, b.height);
// Where every word of the band reaches well below the word's top, none is over it (no scan: a page may hold many words).
const stackedUnder = (word, band) => band.lowestTop - word.top < 0 && band.firstBottom - word.top < BAND_SHARE * Math.max(word.height, band.tallest)
  && band.words.some((other) => other.left < word.right && word.left < other.right && !shares(other, word));
function bandsApart(words) {
  const bands = [];
  for (const word of [...words].sort((a, b) => a.top - b.top)) {
    const band = bands[bands.length - 1];
    if (band && band.bottom - word.top >= BAND_SHARE * Math.min(word.height, band.height) && !stackedUnder(word, band)) {
      band.words.push(word);
      band.bottom = Math.max(band.bottom, word.top + word.height);
      band.height = Math.min(band.height, word.height);
      band.firstBottom = Math.min(band.firstBottom, word.top + word.height);
      band.tallest = Math.max(band.tallest, word.height);
    } else bands.push({ words: [word], bottom: word.top + word.height, height: word.height, lowestTop: word.top, firstBottom: word.top + word.height, tallest: word.height });
  }
  return bands.map((band) => band.words);
}

// A page's lines of words, top to bottom, each line's words left to right.
function wordRowLines(value) {
  const byKey = new Map();
  for (const word of rowWords(value)) {
    if (!byKey.has(word.lineKey)) byKey.set(word.lineKey, []);
    byKey.get(word.lineKey).push(word);
  }
  return [...byKey.values()]
    .flatMap(bandsApart)
    .map((words) => words.sort((a, b) => a.left - b.left))
    .sort((a, b) => Math.min(...a.map((w) => w.top)) - Math.min(...b.map((w) => w.top)));
}
