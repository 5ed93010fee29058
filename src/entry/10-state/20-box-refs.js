// Box references name a box or a chip, in markup and in drag data:
//   h:FIELD        a header box
//   l:LINE:FIELD   a box of one line (LINE is the line's form key)
//   n:INDEX        a Not Placed chip
//   u:LINE:INDEX   a chip of words said for a line
// A reference to a line that is gone, or to a box the template lacks, names
// nothing, and whatever is asked of it does nothing.

const headerRef = (id) => `h:${id}`;
const lineRef = (line, id) => `l:${line.key}:${id}`;

function fieldOf(fields, id) {
  return fields.find((field) => field.id === id) || null;
}

function lineOf(state, key) {
  return state.lines.find((line) => line.key === key) || null;
}

// The line's number on the form, counted from 1.
function lineNumber(state, line) {
  return state.lines.indexOf(line) + 1;
}

// What a reference names, or null:
//   a box:  { kind: 'box', ref, field, values (the map that holds its value), line or null }
//   a chip: { kind: 'chip', ref, list, index, line or null }
function lookUp(state, ref) {
  const text = asText(ref);
  const [type, ...rest] = text.split(':');
  if (type === 'h' && rest.length === 1) {
    const field = fieldOf(state.tpl.header, rest[0]);
    return field && { kind: 'box', ref: text, field, values: state.header, line: null };
  }
  if (type === 'l' && rest.length === 2) {
    const line = lineOf(state, rest[0]);
    const field = line && fieldOf(state.tpl.line, rest[1]);
    return field ? { kind: 'box', ref: text, field, values: line.fields, line } : null;
  }
  if (type === 'n' && rest.length === 1) return chipAt(text, state.notPlaced, rest[0], null);
  if (type === 'u' && rest.length === 2) {
    const line = lineOf(state, rest[0]);
    return line ? chipAt(text, line.unplaced, rest[1], line) : null;
  }
  return null;
}

function chipAt(ref, list, indexText, line) {
  if (!/^\d+$/.test(indexText)) return null;
  const index = Number(indexText);
  return index < list.length ? { kind: 'chip', ref, list, index, line } : null;
}

// The text a box holds, or empty.
function boxValue(box) {
  return Object.hasOwn(box.values, box.field.id) ? asText(box.values[box.field.id].value) : '';
}

// What a box or chip holds: a box's value, a chip's words.
function heldText(found) {
  if (!found) return '';
  return found.kind === 'chip' ? asText(found.list[found.index].heard) : boxValue(found);
}
