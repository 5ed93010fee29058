// The places in a text that steer the reading (LabelHit), found kind by kind;
// where two overlap, the one that starts first, then the longer, is kept.

const NUMWORD = `(?:\\d{1,2}|${NUMWORD_WORDS.join('|')})`;
const LINE_START = new RegExp(
  `\\b(?:(?:charge|service|revenue|claim)\\s*)?line\\s*(?:number\\s*)?(${NUMWORD})(?![A-Za-z0-9])`, 'gi');
// A line number said without "line" counts only before a box letter ("box 24,
// 1, D"): in "box 29 50" or "box 3 10/22/51" the number is the box's value.
const boxLine = (name) => `(?<${name}>\\d{1,2}|${W_UNITS.slice(1, 7).join('|')})(?![A-Za-z0-9])\\s*,?\\s*`;
const BOX_LETTER = '[a-l](?![A-Za-z])';
const BOX_NUMBER = new RegExp(
  '\\b(?:box|form\\s+locator|f\\.?\\s?l\\.?)\\s*(?<box>\\d{1,2})(?!\\d)\\s*,?\\s*'
  + `(?:line\\s*${boxLine('line')}|${boxLine('bare')}(?=${BOX_LETTER}))?`
  + `(?<letter>${BOX_LETTER})?`, 'gi');
const DOCTOR_WORD = /(?<![A-Za-z])(?:doctor|dr\.?)(?=\s+[A-Za-z])/gi;
const DOCUMENT_TYPES = ['patient\\s+statement', 'itemized\\s+bill', 'itemized\\s+statement', 'statement',
  'explanation\\s+of\\s+benefits', 'e\\.?o\\.?b\\.?', 'cms[-\\s]?1500', '1500', 'claim\\s+form', 'ub[-\\s]?0?4',
  'plan\\s+letter', 'approval\\s+letter', 'denial\\s+letter', 'letter', 'bill'];
const DOCUMENT_TYPE = new RegExp(
  `\\b(?:document\\s+type|type\\s+of\\s+document)[\\s,.:;…-]*(?:(${DOCUMENT_TYPES.join('|')})(?![A-Za-z0-9]))?`, 'gi');
const HEADING = /\bdetails\b/gi;

// One label phrase as it may be said: its words apart by any white space, and
// no letter against either end.
const phraseExpression = (phrase) => new RegExp(
  `(?<![A-Za-z])${phrase.split(/\s+/).map(escapeRegExp).join('\\s+')}(?![A-Za-z])`, 'gi');

// Labels longest first; equal lengths keep header before line, then box
// order, then the label before its say words. One box per phrase and scope.
function labelOrder(labels) {
  const taken = new Set();
  return [...labels.header, ...labels.line]
    .sort((a, b) => b.phrase.length - a.phrase.length)
    .filter(({ phrase, scope }) => {
      const key = `${scope} ${phrase}`;
      if (taken.has(key)) return false;
      taken.add(key);
      return true;
    });
}

function findHits(text, shape, labels) {
  const hits = [];
  const add = (match, type, more) => hits.push({ start: match.index, end: match.index + match[0].length, said: match[0], type, ...more });
  if (shape.line.length) {
    for (const m of text.matchAll(LINE_START)) add(m, 'line', { n: smallNumber(m[1]) });
  }
  for (const m of text.matchAll(BOX_NUMBER)) {
    const { box, line, bare, letter } = m.groups;
    const lineSaid = line ?? bare;
    add(m, 'box', { box, boxLine: lineSaid === undefined ? null : smallNumber(lineSaid), letter: (letter || '').toUpperCase() });
  }
  for (const label of labelOrder(labels)) {
    for (const m of text.matchAll(phraseExpression(label.phrase))) add(m, 'label', label);
  }
  if ([...shape.header, ...shape.line].some((field) => field.id === 'doctor')) {
    for (const m of text.matchAll(DOCTOR_WORD)) add(m, 'doctor', {});
  }
  for (const m of text.matchAll(DOCUMENT_TYPE)) add(m, 'docType', { docType: m[1] || '' });
  for (const m of text.matchAll(HEADING)) add(m, 'heading', {});
  return keepApart(hits);
}

// sort is stable, so hits of the same place and length keep the order above.
function keepApart(hits) {
  hits.sort((a, b) => a.start - b.start || (b.end - b.start) - (a.end - a.start));
  const kept = [];
  for (const hit of hits) {
    if (!kept.length || hit.start >= kept[kept.length - 1].end) kept.push(hit);
  }
  return kept;
}
