// The saved state as the stored rows, and back. What the rows hold, and how
// they travel, is described beside the native code that keeps them
// (native/src/store/state_rows.h).

const HOUSEHOLD = 'household:';

// Each row's text as the program last stored it, by key: the text as loaded,
// or the pieces a save sent (45-row-texts.js). A save sends only the rows
// whose text differs and names the others to keep. Empty when unknown
// (nothing loaded yet, or after a failed write), which makes the next save
// write every row.
let storedTexts = new Map();

// The global row: every member of the saved form but householdData, in the
// form's order, compact. The model decides which members a save writes.
function globalText(state) {
  const { householdData, ...shared } = state;
  return JSON.stringify(shared);
}

// What a save writes: { rows, keep, texts }, a row's data being its text or
// the pieces that join into it, a step at a time (it yields between runs of
// a long list's items). `only`, when given, is the set of patient ids whose
// Household may have changed; any other Household already stored is kept
// without being turned into text. The global row is small and always
// compared. A row stored but no longer in the model is neither sent nor
// kept, so the program deletes it.
function* rowsToWrite(state, only) {
  const texts = new Map();
  const rows = [];
  const keep = [];
  const put = (key, pieces) => {
    const data = pieces.length === 1 ? pieces[0] : pieces;
    texts.set(key, data);
    if (samePieces(storedTexts.get(key), pieces)) keep.push(key);
    else rows.push({ key, data });
  };
  put('global', [globalText(state)]);
  const households = state.householdData || {};
  for (const id of Object.keys(households)) {
    if (households[id] === undefined) continue;
    const key = HOUSEHOLD + id;
    if (only && !only.has(id) && storedTexts.has(key)) {
      texts.set(key, storedTexts.get(key));
      keep.push(key);
      continue;
    }
    put(key, yield* rowPieces(households[id]));
  }
  // Nothing kept is a whole save: the program replaces every row.
  return { rows, keep, texts };
}

// Runs steps to their end in tasks of a few milliseconds, so that the page
// draws and answers between them; null once stillWanted() is false between
// two tasks.
async function madeInTasks(steps, stillWanted) {
  let until = performance.now() + TASK_SLICE_MS;
  for (let step = steps.next(); ; step = steps.next()) {
    if (step.done) return step.value;
    if (performance.now() >= until) {
      await new Promise((resolve) => nextTask(resolve));
      if (!stillWanted()) return null;
      until = performance.now() + TASK_SLICE_MS;
    }
  }
}

// After a write that worked, and after loading: what is stored now.
function noteStored(texts) {
  storedTexts = texts;
}

// A stored row as a message names it: by its key when that is one the page
// writes.
function rowName(key) {
  return /^(global|household:[\w.-]{1,64})$/.test(String(key)) ? `The stored row "${key}"` : 'A stored row';
}

// The saved state rebuilt from stored rows, or null when there are none.
// A row that is not JSON fails the whole load, whatever its key.
function fromRows(rows) {
  if (rows === undefined || rows === null) return null;
  if (!Array.isArray(rows)) throw new Error('The stored records came back in a form Ovalune does not know.');
  if (rows.length === 0) return null;
  const state = { householdData: {} };
  const texts = new Map();
  for (const row of rows) {
    texts.set(row.key, row.data);
    let parsed;
    try {
      parsed = JSON.parse(row.data);
    } catch {
      // The reader's words quote the row's text, which holds the records.
      throw new Error(`${rowName(row.key)} could not be read: its text is not valid JSON.`);
    }
    if (row.key === 'global') {
      if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) {
        for (const key of Object.keys(parsed)) state[key] = parsed[key];
      }
    } else if (typeof row.key === 'string' && row.key.startsWith(HOUSEHOLD)) {
      state.householdData[row.key.slice(HOUSEHOLD.length)] = parsed;
    }
  }
  noteStored(texts);
  return state;
}
