// A patient's row as pieces of text that join into JSON.stringify of its
// Household, made without turning every record into text at each save: a
// long list keeps its items' text in runs of a few hundred, and a run is made
// again only when one of its items is another or holds other values. The
// stored format is unchanged: the pieces travel joined.

// Items of a long list per run of text.
const ITEMS_PER_RUN = 256;

// Each item's values when its run's text was made, flattened (flatValues).
const itemValues = new WeakMap();
// A long list's runs, by the list: [{ items, text }, ...].
const listRuns = new WeakMap();

// In flattened values a list is this mark, its length and its items; a
// record is its keys (one list shared by every record that has the same keys
// in the same order) and its values: a ledger's thousands of lines keep
// their values alone.
const LIST_START = {};
const recordShapes = new Map();

function shapeOf(record) {
  const keys = [];
  for (const key in record) keys.push(key);
  const name = keys.join('\u0000');
  let shape = recordShapes.get(name);
  if (shape === undefined) {
    // Shapes already kept with values stay valid: they are compared as lists.
    if (recordShapes.size >= 4096) recordShapes.clear();
    shape = keys;
    recordShapes.set(name, shape);
  }
  return shape;
}

// Pushes the values inside value, in the order JSON.stringify meets them, each
// record's keys included. False for a value that is not plain data (a Date, an
// object with toJSON): its text cannot be told from its values.
function flatValues(value, into) {
  if (value === null || typeof value !== 'object') {
    into.push(value);
    return true;
  }
  if (Array.isArray(value)) {
    into.push(LIST_START, value.length);
    for (let i = 0; i < value.length; i += 1) {
      if (!flatValues(value[i], into)) return false;
    }
    return true;
  }
  const kind = Object.getPrototypeOf(value);
  if ((kind !== Object.prototype && kind !== null) || typeof value.toJSON === 'function') return false;
  const shape = shapeOf(value);
  into.push(shape);
  for (const key of shape) {
    if (!flatValues(value[key], into)) return false;
  }
  return true;
}

// Where the values inside value end in flat from `at` when they are the values kept
// there, else -1.
function sameValuesAt(value, flat, at) {
  if (value === null || typeof value !== 'object') return flat[at] === value ? at + 1 : -1;
  let next = at;
  if (Array.isArray(value)) {
    if (flat[next] !== LIST_START || flat[next + 1] !== value.length) return -1;
    next += 2;
    for (let i = 0; i < value.length && next >= 0; i += 1) next = sameValuesAt(value[i], flat, next);
    return next;
  }
  // Only a record's keys are kept as a list.
  const shape = flat[next];
  if (!Array.isArray(shape)) return -1;
  next += 1;
  let count = 0;
  for (const key in value) {
    if (shape[count] !== key) return -1;
    count += 1;
    next = sameValuesAt(value[key], flat, next);
    if (next < 0) return -1;
  }
  return count === shape.length ? next : -1;
}

function unchangedItem(item, kept) {
  if (item !== kept) return false;
  if (item === null || typeof item !== 'object') return true;
  const flat = itemValues.get(item);
  return flat !== undefined && sameValuesAt(item, flat, 0) === flat.length;
}

// The run of list[from..to): the kept one when every item is the same and
// unchanged, else made anew with its items' values kept.
function runOf(list, from, to, kept) {
  if (kept && kept.items.length === to - from && kept.items.every((item, i) => unchangedItem(list[from + i], item))) {
    return kept;
  }
  const items = list.slice(from, to);
  const texts = items.map((item) => {
    if (item !== null && typeof item === 'object') {
      const flat = [];
      if (flatValues(item, flat)) itemValues.set(item, flat);
      else itemValues.delete(item);
    }
    return JSON.stringify(item) ?? 'null';
  });
  return { items, text: texts.join(',') };
}

// The pieces of a Household's text, a step at a time: it yields after each
// run and returns the pieces (see madeInTasks).
function* rowPieces(household) {
  if (!household || typeof household !== 'object' || Array.isArray(household) || typeof household.toJSON === 'function') {
    return [JSON.stringify(household)];
  }
  const pieces = [];
  let text = '{';
  for (const key of Object.keys(household)) {
    const value = household[key];
    const name = `${text === '{' && pieces.length === 0 ? '' : ','}${JSON.stringify(key)}:`;
    if (Array.isArray(value) && value.length > ITEMS_PER_RUN && typeof value.toJSON !== 'function') {
      const kept = listRuns.get(value) || [];
      const runs = [];
      for (let from = 0; from < value.length; from += ITEMS_PER_RUN) {
        runs.push(runOf(value, from, Math.min(value.length, from + ITEMS_PER_RUN), kept[runs.length]));
        yield;
      }
      listRuns.set(value, runs);
      pieces.push(`${text}${name}[`);
      runs.forEach((run, i) => {
        if (i > 0) pieces.push(',');
        pieces.push(run.text);
      });
      text = ']';
    } else {
      const json = JSON.stringify(value);
      if (json !== undefined) text += name + json;
    }
  }
  pieces.push(`${text}}`);
  return pieces;
}

// Whether pieces join into the stored text: a text as loaded, or the pieces
// of the last save, whose unchanged runs are the very same texts.
function samePieces(stored, pieces) {
  if (typeof stored === 'string') {
    let at = 0;
    for (const piece of pieces) {
      if (!stored.startsWith(piece, at)) return false;
      at += piece.length;
    }
    return at === stored.length;
  }
  return Array.isArray(stored) && stored.length === pieces.length && stored.every((piece, i) => piece === pieces[i]);
}
