// Applying a reader's proposed values (a Prefill) to the form. A value never
// writes over a different one: it goes to Not Placed (header boxes) or to the
// line's own words (line boxes) with the reason, so nothing read is lost.

const listOf = (value) => (Array.isArray(value) ? value : []);
const entriesOf = (value) => (value && typeof value === 'object' ? Object.entries(value) : []);

function heardParts(heardValue) {
  if (!heardValue || typeof heardValue !== 'object') return { value: '', heard: '' };
  return { value: asText(heardValue.value), heard: asText(heardValue.heard) };
}

// Words that belong to no box, as {heard, why}; null when there are none.
function wordsOf(item) {
  const heard = item && typeof item === 'object' ? asText(item.heard) : '';
  if (!heard) return null;
  const why = asText(item.why);
  return why ? { heard, why } : { heard };
}

// mark: voice or pdf. Returns whether anything came in; only then is the
// state changed, so a paper whose reader found nothing leaves it unchanged.
function applyPrefill(state, prefill, mark) {
  if (!prefill || typeof prefill !== 'object') return false;
  let took = 0;
  const notes = listOf(prefill.notes).map(asText).filter(Boolean);
  state.notes.push(...notes);
  took += notes.length;
  for (const [id, heardValue] of entriesOf(prefill.header)) took += prefillHeader(state, id, heardValue, mark);
  for (const line of listOf(prefill.lines)) took += prefillLine(state, line, mark);
  const notPlaced = listOf(prefill.notPlaced).map(wordsOf).filter(Boolean);
  state.notPlaced.push(...notPlaced);
  took += notPlaced.length;
  if (state.tpl.free) {
    for (const row of listOf(prefill.free)) {
      const label = asText(row && row.label);
      const value = asText(row && row.heard);
      if (!label && !value) continue;
      state.free.push({ key: formKey(), label, value, goesTo: '' });
      took += 1;
    }
  }
  if (took) state.dirty = true;
  return took > 0;
}

function prefillHeader(state, id, heardValue, mark) {
  const { value, heard } = heardParts(heardValue);
  if (!value && !heard) return 0;
  const box = lookUp(state, headerRef(id));
  if (!box) {
    state.notPlaced.push({ heard: value || heard });
  } else if (!value) {
    state.notPlaced.push({ heard, why: `${box.field.label}: couldn't read "${heard}".` });
  } else if (boxValue(box) && boxValue(box) !== value) {
    state.notPlaced.push({ heard: value, why: `${box.field.label} already has "${boxValue(box)}".` });
  } else {
    putValue(state, box, value, heard, mark);
  }
  return 1;
}

// One line of the Prefill, numbered from 1: blank lines are added until it exists.
function prefillLine(state, given, mark) {
  if (!given || typeof given !== 'object') return 0;
  const entries = entriesOf(given.fields);
  const unplaced = listOf(given.unplaced).map(wordsOf).filter(Boolean);
  // A template without line boxes has no lines to put them on.
  if (!state.tpl.line.length) {
    for (const [, heardValue] of entries) {
      const { value, heard } = heardParts(heardValue);
      if (value || heard) state.notPlaced.push({ heard: value || heard });
    }
    state.notPlaced.push(...unplaced);
    return entries.length + unplaced.length;
  }
  const n = Math.max(1, Math.floor(Number(given.n)) || 1);
  let took = 0;
  while (state.lines.length < n) {
    state.lines.push(blankLine());
    took = 1;
  }
  const line = state.lines[n - 1];
  for (const [id, heardValue] of entries) {
    const { value, heard } = heardParts(heardValue);
    if (!value && !heard) continue;
    took += 1;
    const box = lookUp(state, lineRef(line, id));
    if (!box || !value) {
      line.unplaced.push({ heard: value || heard });
    } else if (boxValue(box) && boxValue(box) !== value) {
      line.unplaced.push({ heard: `${value} (${box.field.label} already has "${boxValue(box)}")` });
    } else {
      putValue(state, box, value, heard, mark);
    }
  }
  line.unplaced.push(...unplaced);
  return took + unplaced.length;
}
