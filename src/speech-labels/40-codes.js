// Codes said aloud: "K as in King, 57 point 32" is K57.32, "nine nine two one
// three" is 99213, and "to" or "for" heard between digits was 2 or 4.

// A code already written as one: nothing to join.
const WRITTEN_CODE = /^[A-Za-z]*[\d.]+$/;

// A number word below ten becomes its digit; the commas and dots around it
// stay, so that "1, 2" is still two codes.
const DIGIT_WORD = new RegExp(
  `(?<!\\S)([^A-Za-z0-9\\s]*)(${[...SMALL.keys()].filter((word) => SMALL.get(word) < 10).join('|')})([^A-Za-z0-9\\s-]*)(?!\\S)`, 'gi');
const MAY_HOLD_DIGIT_WORD = new RegExp([...SMALL.keys()].filter((word) => SMALL.get(word) < 10).join('|'), 'i');
const digitWords = (t) => (!MAY_HOLD_DIGIT_WORD.test(t) ? t : t.replace(DIGIT_WORD, (_, before, word, after) => `${before}${SMALL.get(word.toLowerCase())}${after}`));

// The steps in order, each with what the text must hold for it to change anything.
const CODE_STEPS = [
  [/\sas\s+in\s/i, (t) => t.replace(/(?<![A-Za-z0-9])([A-Za-z])\.?,?\s+as\s+in\s+[A-Za-z]+[.,]?/gi, (_, letter) => letter.toUpperCase())],
  [/point|dot/i, (t) => t.replace(/(?<=\s)(?:point|dot)(?=\s)/gi, '.')],
  [/,/, (t) => t.replace(/(?<=\d),(?=\d{3}(?![A-Za-z0-9]))/g, '')],
  [/-/, (t) => t.replace(/(?<=\d)-(?=\d)/g, '')],
  [/to/i, (t) => t.replace(/(?<=\d)[\s-]*too?[\s-]*(?=\d)/gi, '2')],
  [/for/i, (t) => t.replace(/(?<=\d)[\s-]*for[\s-]*(?=\d)/gi, '4')],
  [/[A-Za-z]/, digitWords],
  [/\S\s/, (t) => t
    .replace(/(?<!\S)([A-Z])[\s.,$]+(?=\d)/g, '$1')
    .replace(/(?<!\S)([A-Za-z0-9])\s+(?=[\d.])/g, '$1')
    .replace(/(?<=\d)\s+(?=\d)/g, '')],
];

function joinSpokenCode(text) {
  const said = onlyText(text);
  if (WRITTEN_CODE.test(said)) return said;
  let t = ` ${said} `;
  for (const [holds, step] of CODE_STEPS) if (holds.test(t)) t = step(t);
  return t.replace(/\s*\.\s*/g, '.').trim();
}

// One code written as one ("99214", "k57.32"): nothing to join or split.
const ONE_WRITTEN_CODE = /^[A-Za-z]*\d+(?:\.\d+)*$/;

// The codes said, upper case, joined with ", ".
function readCode(text) {
  if (ONE_WRITTEN_CODE.test(text)) return text.toUpperCase();
  return joinSpokenCode(text).replace(/[.,;]+$/, '')
    .split(/\s*,\s*|\s+and\s+|\s+/i)
    .map((piece) => piece.replace(/^[^A-Za-z0-9]+/, '').replace(/[^A-Za-z0-9.]+$/, '').toUpperCase())
    .filter(Boolean)
    .join(', ');
}
