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

// The label of a place: the matched words lower-cased, with their white space
// made single spaces.
function labelSaid(plan, said) {
  const lower = said.toLowerCase();
  return plan.firstLabel.get(lower) ?? plan.firstLabel.get(lower.replace(/\s+/g, ' '))
    // Only a phrase whose letters change in length when lower-cased gets here.
    ?? [...plan.firstLabel.values()].find((label) => new RegExp(`^(?:${phrasePattern(label.phrase)})$`, 'i').test(said));
}

// One hit; every hit has every field, so that they all share one shape.
const newHit = (start, said, type) => ({
  start, end: start + said.length, said, type,
  n: 0, box: '', boxLine: null, letter: '', phrase: '', scope: '', field: null, docType: '',
});

function findHits(text, plan) {
  const hits = [];
  const each = (expression, type, fill) => {
    expression.lastIndex = 0;
    for (let m = expression.exec(text); m; m = expression.exec(text)) {
      const hit = newHit(m.index, m[0], type);
      if (fill) fill(hit, m);
      hits.push(hit);
    }
  };
  if (plan.shape.line.length) {
    each(LINE_START, 'line', (hit, m) => { hit.n = smallNumber(m[1]); });
  }
  each(BOX_NUMBER, 'box', (hit, m) => {
    const { box, line, bare, letter } = m.groups;
    const lineSaid = line ?? bare;
    hit.box = box;
    hit.boxLine = lineSaid === undefined ? null : smallNumber(lineSaid);
    hit.letter = (letter || '').toUpperCase();
  });
  if (plan.anyLabel) {
    // Tried at every place, so that labels overlapping one found are found too;
    // no letter may stand before a label.
    const expression = LOOSE_SPACE.test(text) ? plan.anyLabel : plan.anyLabelSpaced;
    expression.lastIndex = 0;
    for (let m = expression.exec(text); m; m = expression.exec(text)) {
      expression.lastIndex = m.index + 1;
      if (m.index > 0 && /[A-Za-z]/.test(text[m.index - 1])) continue;
      const label = labelSaid(plan, m[0]);
      if (label) {
        const hit = newHit(m.index, m[0], 'label');
        hit.phrase = label.phrase;
        hit.scope = label.scope;
        hit.field = label.field;
        hits.push(hit);
      }
    }
  }
  if (plan.lineDoctor || plan.headerDoctor) each(DOCTOR_WORD, 'doctor');
  each(DOCUMENT_TYPE, 'docType', (hit, m) => { hit.docType = m[1] || ''; });
  each(HEADING, 'heading');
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
