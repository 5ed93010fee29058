// Adding and deleting lines and the Other template's rows. A form always
// keeps at least one line (when its template has lines) and one row (Other).

function addLine(state) {
  state.lines.push(blankLine());
  state.dirty = true;
}

// A key of a line that is gone changes nothing.
function deleteLine(state, key) {
  const line = lineOf(state, key);
  if (!line) return false;
  state.lines.splice(state.lines.indexOf(line), 1);
  const prefix = `l:${line.key}:`;
  for (const ref of Object.keys(state.filledBy)) {
    if (ref.startsWith(prefix)) delete state.filledBy[ref];
  }
  if (!state.lines.length) state.lines.push(blankLine());
  state.dirty = true;
  return true;
}

function deleteFreeRow(state, key) {
  const index = state.free.findIndex((row) => row.key === key);
  if (index < 0) return false;
  state.free.splice(index, 1);
  if (!state.free.length) state.free.push(emptyFreeRow());
  return true;
}

// "Split Into Rows": rows with neither a description nor an input go, and each
// "Label: value" line of the block becomes a row (a line without a colon comes
// in with an empty label, to be fixed by hand). A block too large for one
// form changes nothing: the reason is returned (else the empty text).
function splitIntoRows(state, block) {
  const tooLong = textTooLong(block);
  if (tooLong) return tooLong;
  const rows = OVL_SPEECH.splitFree(block);
  const kept = state.free.filter((row) => asText(row.label).trim() || asText(row.value).trim());
  const tooMany = tooManyParts({ ...state, free: kept }, { free: rows });
  if (tooMany) return tooMany;
  state.free = kept;
  for (const row of rows) {
    state.free.push({ key: formKey(), label: row.label, value: row.heard, goesTo: '' });
  }
  if (!state.free.length) state.free.push(emptyFreeRow());
  state.dirty = true;
  return '';
}
