// Putting values into boxes and taking them out again.

// A value put into a box with the words it came from and how it was filled
// (voice, pdf or moved).
function putValue(state, box, value, heard, mark) {
  box.values[box.field.id] = { value: asText(value), heard: asText(heard) };
  state.filledBy[box.ref] = mark;
}

// setRef: the value stored as text, its heard words (empty when none), the
// filled mark (moved when none is given); the state is changed.
function setRef(state, ref, value, heard, mark) {
  const box = lookUp(state, ref);
  if (!box || box.kind !== 'box') return false;
  putValue(state, box, value, heard || '', mark || 'moved');
  state.dirty = true;
  return true;
}

// Empties a box and drops its filled mark.
function clearBox(state, box) {
  delete box.values[box.field.id];
  delete state.filledBy[box.ref];
}

// A chip disappears; a box is emptied.
function removeSource(state, found) {
  if (found.kind === 'chip') found.list.splice(found.index, 1);
  else clearBox(state, found);
}

// Words moved into a box are read as the box's kind ("$100" gives 100 in a
// money box, "October 10, 2026" 2026-10-10 in a date box); words that read as
// nothing for the box are kept as they are.
function movedValue(field, text) {
  const read = OVL_SPEECH.readValue(field, text);
  return asText(read && read.value) || asText(text);
}

// A move without its question or its drawing. Gives {} when nothing moves,
// {ask} when the target holds a value and no mode was chosen, {moved} after.
// mode: 'replace', 'add' (the current value, ", " and the new one) or none.
function moveIn(state, from, to, mode) {
  const source = lookUp(state, from);
  const target = lookUp(state, to);
  if (!source || !target || target.kind !== 'box' || from === to) return {};
  const text = heldText(source);
  if (!text) return {};
  const value = movedValue(target.field, text);
  const current = boxValue(target);
  if (current && !mode) return { ask: { label: target.field.label, current, value } };
  removeSource(state, source);
  setRef(state, to, mode === 'add' && current ? `${current}, ${value}` : value, text, 'moved');
  return { moved: true };
}

// A value kept under a name of the person's own (or a kind's label when this
// template has no box for it), with the number of the line it was said for.
function keepAsCustom(state, from, name) {
  const source = lookUp(state, from);
  const value = heldText(source);
  if (!value) return false;
  const line = source.kind === 'chip' && source.line ? lineNumber(state, source.line) : null;
  state.custom.push({ name: asText(name), value, line });
  removeSource(state, source);
  state.dirty = true;
  return true;
}
