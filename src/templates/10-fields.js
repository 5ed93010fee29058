// The entry templates: one per kind of paper, each box as the paper prints it.
// Template and field ids are stored with every entry (and a ledger line's
// claim form), so they are a file format: never rename one.

// One box. `say` holds the spoken labels beyond the label itself; `box` the
// number printed on the paper, where it prints one.
function field(id, label, kind, say = [], box = '') {
  const made = { id, label };
  if (box) made.box = box;
  if (typeof kind === 'string') {
    made.kind = kind;
  } else {
    made.kind = 'select';
    made.options = kind.options;
  }
  if (say.length) made.say = say;
  return made;
}

// The kind of a box chosen from a list; a list always starts with no choice.
const select = (...choices) => ({ options: ['', ...choices] });

// A box of a claim form, where every box carries its printed number.
const numbered = (box, id, label, kind, say = []) => field(id, label, kind, say, box);

// Nothing changes a template while the program runs; callers keep references.
function deepFreeze(value) {
  if (value && typeof value === 'object' && !Object.isFrozen(value)) {
    Object.freeze(value);
    for (const inner of Object.values(value)) deepFreeze(inner);
  }
  return value;
}
