// How much one reading of words may bring into a form. Typed, said, pasted
// and phone text is read in time that grows with its length, but the form
// draws every line, row and chip it gets, and past these sizes the drawing
// alone would hold the page for many seconds: such a reading changes nothing
// and says why.
const ENTRY_TEXT_LIMIT = 100000;
const FORM_PART_LIMIT = 200;

function textTooLong(text) {
  return textOverLimit(text, ENTRY_TEXT_LIMIT, 'one form');
}

// The words the form holds that are in no box yet: Not Placed and each line's own.
function unplacedCount(state) {
  return state.notPlaced.length + state.lines.reduce((sum, line) => sum + line.unplaced.length, 0);
}

// What the form would hold once a Prefill is applied, counted high: every
// value could end up as words to place, when its box holds another.
function partsAfter(state, prefill) {
  const lines = listOf(prefill.lines).filter((line) => line && typeof line === 'object');
  const values = (map) => entriesOf(map).length;
  let words = unplacedCount(state) + listOf(prefill.notPlaced).length + values(prefill.header);
  let highest = state.lines.length;
  for (const line of lines) {
    words += values(line.fields) + listOf(line.unplaced).length;
    if (state.tpl.line.length) highest = Math.max(highest, Math.floor(Number(line.n)) || 1);
  }
  return {
    lines: highest,
    rows: state.free.length + (state.tpl.free ? listOf(prefill.free).length : 0),
    words,
  };
}

// Why a Prefill is too large for the form, or empty when it fits. A form that
// already holds more (a long paper's lines) may still take what adds nothing.
function tooManyParts(state, prefill) {
  const before = { lines: state.lines.length, rows: state.free.length, words: unplacedCount(state) };
  const after = partsAfter(state, prefill);
  const names = { lines: 'lines', rows: 'rows', words: 'pieces of words to place' };
  for (const part of ['lines', 'rows', 'words']) {
    if (after[part] > FORM_PART_LIMIT && after[part] > before[part]) {
      return `That would put more than ${FORM_PART_LIMIT} ${names[part]} in this form. Put it in a part at a time.`;
    }
  }
  return '';
}
