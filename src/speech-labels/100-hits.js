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

// Letters A to Z, which may not stand right before a label.
const isLetterCode = (code) => (code >= 65 && code <= 90) || (code >= 97 && code <= 122);

// The places of one kind in text order, one at a time: `next` gives the next
// place or null. Each keeps its own position, so kinds can take turns.
function placesOf(text, expression, type, fill) {
  let at = 0;
  return () => {
    expression.lastIndex = at;
    const m = expression.exec(text);
    if (!m) return null;
    at = expression.lastIndex;
    const hit = newHit(m.index, m[0], type);
    if (fill) fill(hit, m);
    return hit;
  };
}

// Labels are tried at every place, so that labels overlapping one found are
// found too; no letter may stand before a label.
function labelPlaces(text, plan) {
  const expression = LOOSE_SPACE.test(text) ? plan.anyLabel : plan.anyLabelSpaced;
  let at = 0;
  return () => {
    expression.lastIndex = at;
    for (let m = expression.exec(text); m; m = expression.exec(text)) {
      at = m.index + 1;
      expression.lastIndex = at;
      if (m.index > 0 && isLetterCode(text.charCodeAt(m.index - 1))) continue;
      const label = labelSaid(plan, m[0]);
      if (label) {
        const hit = newHit(m.index, m[0], 'label');
        hit.phrase = label.phrase;
        hit.scope = label.scope;
        hit.field = label.field;
        return hit;
      }
    }
    at = text.length + 1;
    return null;
  };
}

// Every kind's places, in the order that breaks ties.
function placeKinds(text, plan) {
  const kinds = [];
  if (plan.shape.line.length) {
    kinds.push(placesOf(text, LINE_START, 'line', (hit, m) => { hit.n = smallNumber(m[1]); }));
  }
  kinds.push(placesOf(text, BOX_NUMBER, 'box', (hit, m) => {
    const { box, line, bare, letter } = m.groups;
    const lineSaid = line ?? bare;
    hit.box = box;
    hit.boxLine = lineSaid === undefined ? null : smallNumber(lineSaid);
    hit.letter = (letter || '').toUpperCase();
  }));
  if (plan.anyLabel) kinds.push(labelPlaces(text, plan));
  if (plan.lineDoctor || plan.headerDoctor) kinds.push(placesOf(text, DOCTOR_WORD, 'doctor'));
  kinds.push(placesOf(text, DOCUMENT_TYPE, 'docType', (hit, m) => { hit.docType = m[1] || ''; }));
  kinds.push(placesOf(text, HEADING, 'heading'));
  return kinds;
}

// The places kept, one at a time in text order: of those found, the one that
// starts first, then the longer, then the earlier kind; a place that starts
// inside the last one kept is dropped. Only one place of each kind is held at
// a time, so a text of a hundred thousand labels keeps no list of them.
function keptPlaces(text, plan) {
  const kinds = placeKinds(text, plan);
  const heads = kinds.map((next) => next());
  let keptEnd = 0;
  return () => {
    for (;;) {
      let best = -1;
      for (let k = 0; k < heads.length; k++) {
        const hit = heads[k];
        if (!hit) continue;
        const chosen = best < 0 ? null : heads[best];
        if (!chosen || hit.start < chosen.start || (hit.start === chosen.start && hit.end - hit.start > chosen.end - chosen.start)) best = k;
      }
      if (best < 0) return null;
      const hit = heads[best];
      heads[best] = kinds[best]();
      if (hit.start >= keptEnd) {
        keptEnd = hit.end;
        return hit;
      }
    }
  };
}
