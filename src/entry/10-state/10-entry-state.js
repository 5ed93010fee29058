// The entry state: one open entry form at a time, null while none is open.
// It lives in memory only; nothing in it reaches the records until it is saved.
let E = null;

// Words and markup go through the page shell's `asText` and `esc`, reached
// through OVL_APP as everything else of the page: what a crafted paper or
// phone puts where words belong never throws and never shows as markup.
const asText = (value) => OVL_APP.asText(value);
const esc = (value) => OVL_APP.esc(value);

// A key for a line or a free row: the time in base 36 and up to six random
// base-36 characters. Never holds a colon, so it can sit inside a box reference.
function formKey() {
  return Date.now().toString(36) + Math.random().toString(36).slice(2, 8);
}

function blankLine() {
  return { key: formKey(), fields: {}, unplaced: [] };
}

function emptyFreeRow() {
  return { key: formKey(), label: '', value: '', goesTo: '' };
}

// A new state for a template, before any paper's words are applied: the
// Other template starts with one empty row, a template with line boxes with
// one blank line, the plan letter with neither.
function freshState(template, paper, patientId) {
  return {
    tpl: template,
    patientId,
    header: {},
    lines: template.line.length ? [blankLine()] : [],
    notPlaced: [],
    custom: [],
    free: template.free ? [emptyFreeRow()] : [],
    filledBy: {},
    transcript: '',
    paper: paper || null,
    dirty: false,
    notes: [],
    recStatus: '',
    recStatusWarns: false,
    confirmLeftovers: false,
  };
}

// A line's name on the form ("Charge Line"), or "Line" for a template without one.
function lineName(state) {
  return state.tpl.lineName || 'Line';
}
