// Lists drawn by what is on screen. A list page's table holds only the rows
// near the window's view, between two gap rows that stand for the rows above
// and below them: a ledger of 20,000 lines costs what a screenful does. A
// row's markup is made when it comes near; rows are measured as they are
// drawn, and one not drawn yet counts at the average of its list's kind.
// Search filters a list's items by their rows' texts, made in the background
// from the list's first frame (a key typed before they are all made makes the
// rest at once), and printing draws every row.

// Rows are kept drawn this many window heights above and below the view, so
// that scrolling and Tab find them there already.
const LIST_MARGIN = 1;
// A row's height before any row of its kind was measured.
const FIRST_ROW_GUESS = 44;
// A list this short is drawn whole: it costs less than placing its rows.
const DRAWN_WHOLE = 40;

// The lists of the page by id, those not put in yet too.
const longLists = new Map();
let longListsMade = 0;

// Heights measured by kind of list, by the record a row shows, at the width
// they were measured at: a list drawn again after a change lays its rows out
// where they were, and the view stays on the same rows.
const rowHeightsSeen = new Map();

function heightsOfKind(kind, width) {
  let seen = rowHeightsSeen.get(kind);
  if (!seen || (width > 0 && seen.width !== width)) {
    seen = { width, heights: new WeakMap(), guess: seen ? seen.guess : FIRST_ROW_GUESS };
    rowHeightsSeen.set(kind, seen);
  }
  return seen;
}

// The markup of a long list's table sections: the header row (markup), the
// gap above in the header group, the first rows, the gap below in the footer,
// so that "tbody tr" is rows of records alone. rowOf(item) gives one <tr>;
// keyOf(item) the record it shows (an object), for its remembered height.
// widest() gives, for a list not drawn whole, a row of the footer that holds
// the texts that set the columns' widths (a table laid out by its texts).
// textOf(item), where given, is the row's text as rowText would read it from
// rowOf(item), made without its markup (a list of thousands).
function longListSections({ kind, head, columns, items, rowOf, keyOf = (item) => item, widest = () => '', textOf = null }) {
  const { id, drawn, below } = newLongList({ kind, items, rowOf, keyOf, textOf });
  return `<thead>${head}${gapRow('above', columns, 0)}</thead>`
    + `<tbody data-long-list="${id}">${rowsMarkup(longLists.get(id), 0, drawn - 1)}</tbody>`
    + `<tfoot>${gapRow('below', columns, below)}${longLists.get(id).whole ? '' : widest()}</tfoot>`;
}

// The same for a list of blocks (cards, or lines of cards): rowOf(item) gives
// one element whose height holds the space up to the next one, className is
// the list's own. Its box, "long-blocks KIND-blocks", holds the two gaps.
function longListBlocks({ kind, className, items, rowOf, keyOf = (item) => item }) {
  const { id, drawn, below } = newLongList({ kind, items, rowOf, keyOf });
  return `<div class="long-blocks ${kind}-blocks" data-rows="${items.length}">`
    + '<div class="list-gap" data-gap="above" aria-hidden="true"></div>'
    + `<div class="${className}" data-long-list="${id}">${rowsMarkup(longLists.get(id), 0, drawn - 1)}</div>`
    + `<div class="list-gap" data-gap="below" aria-hidden="true" style="height: ${Math.round(below)}px"></div></div>`;
}

// A list not yet in the page: its first rows (as many as fill the view and
// its margins at the kind's height) and the height of the rest.
function newLongList({ kind, items, rowOf, keyOf, textOf = null }) {
  longListsMade += 1;
  const id = String(longListsMade);
  const list = {
    id, kind, items, rowOf, keyOf, textOf, whole: items.length <= DRAWN_WHOLE,
    shown: null, needle: '', texts: [], heights: null, body: null, first: 0, last: -1, printing: false,
  };
  longLists.set(id, list);
  const seen = heightsOfKind(kind, 0);
  const drawn = Math.min(items.length, Math.max(DRAWN_WHOLE, Math.ceil(((1 + 2 * LIST_MARGIN) * (window.innerHeight || 900)) / seen.guess)));
  list.last = drawn - 1;
  return { id, drawn, below: (items.length - drawn) * seen.guess };
}

function gapRow(where, columns, height) {
  return `<tr class="list-gap" data-gap="${where}" aria-hidden="true">`
    + `<td colspan="${columns}" style="height: ${Math.round(height)}px"></td></tr>`;
}

function shownCount(list) {
  return list.shown ? list.shown.length : list.items.length;
}

function itemIndex(list, position) {
  return list.shown ? list.shown[position] : position;
}

// Each table row carries its place for assistive technology (the header is
// row 1), a block its place from 0.
function rowsMarkup(list, from, to) {
  let html = '';
  for (let position = from; position <= to; position += 1) {
    const row = list.rowOf(list.items[itemIndex(list, position)]);
    html += row.startsWith('<tr') ? row.replace(/^<tr\b/, `<tr aria-rowindex="${position + 2}"`)
      : row.replace(/^<(\w+)/, `<$1 data-row="${position}"`);
  }
  return html;
}

// How many rows the list shows, on its table for assistive technology, on a
// list of blocks as data.
function markRowCount(list) {
  if (list.table.tagName === 'TABLE') list.table.setAttribute('aria-rowcount', String(shownCount(list) + 1));
  else list.table.dataset.rows = String(shownCount(list));
}

// A gap's element whose height is set: a table's gap row's cell, or the block.
function gapOf(frame, where) {
  const gap = frame.querySelector(`.list-gap[data-gap="${where}"]`);
  return gap.tagName === 'TR' ? gap.firstElementChild : gap;
}

// The lists under root put in: the rows in view drawn, measured, and the gaps
// sized. Lists no longer in the page are forgotten.
function showLongLists(root) {
  for (const [id, list] of longLists) {
    if (list.body && !list.body.isConnected) longLists.delete(id);
  }
  if (!root) return;
  for (const body of root.querySelectorAll('[data-long-list]')) {
    const list = longLists.get(body.dataset.longList);
    if (!list || list.body === body) continue;
    list.body = body;
    // A table, or the box of a list of blocks.
    const table = body.closest('table') || body.parentElement;
    list.table = table;
    list.above = gapOf(table, 'above');
    list.below = gapOf(table, 'below');
    markRowCount(list);
    list.heights = new Float64Array(list.items.length);
    // Only a page with a Search box needs its rows' texts.
    if (document.getElementById('screen-search')) afterFirstPaint(() => OVL_STORE.afterSaves(() => prepareTexts(list)));
    // Its box opening measures and places it: asking a closed box's rows
    // where they are would lay them all out now.
    if (inClosedBox(list)) {
      list.seen = heightsOfKind(list.kind, 0);
      continue;
    }
    list.seen = heightsOfKind(list.kind, table.clientWidth);
    // Heights remembered from an earlier drawing keep the rows above the view
    // where they were; a list that starts near the view has none there, and
    // its rows are measured as they come.
    if (list.above.getBoundingClientRect().top < -LIST_MARGIN * window.innerHeight) rememberedHeights(list);
    measureRows(list, [...body.children], list.first);
    placeRows(list);
  }
}

// A list in a card's details that is closed: not laid out.
function inClosedBox(list) {
  return list.body.closest('details:not([open])') !== null;
}

function rememberedHeights(list) {
  for (let i = 0; i < list.items.length; i += 1) {
    const key = list.keyOf(list.items[i]);
    if (key && typeof key === 'object') list.heights[i] = list.seen.heights.get(key) || 0;
  }
}

// The rows' texts for Search, made in tasks of a few milliseconds from the
// list's first frame, whatever the pointer does (an idle callback may wait a
// second for each share while the pointer is over the page), so that the
// first key typed finds them made. They give way to a save being made or
// written (the page just drawn again after a change), and each share waits
// for a timer: WebKit runs tasks posted one after another before a key, a
// click or a command's answer, which a timer lets through.
const TEXTS_SLICE_MS = 4;

function prepareTexts(list) {
  if (!list.body || !list.body.isConnected || textsMade(list)) return;
  makeTexts(list, performance.now() + TEXTS_SLICE_MS);
  if (!textsMade(list)) setTimeout(() => OVL_STORE.afterSaves(() => prepareTexts(list)), 0);
}

function textsMade(list) {
  return list.texts.length === list.items.length;
}

// The texts of the next rows, until the time `until` (performance.now()) or
// all of them.
function makeTexts(list, until = Infinity) {
  const { items, texts, textOf, rowOf } = list;
  while (texts.length < items.length) {
    const item = items[texts.length];
    texts.push(textOf ? textOf(item) : rowText(rowOf(item)));
    if (texts.length % 16 === 0 && performance.now() >= until) break;
  }
}

// The list of this kind in the page, or null.
function longListOnScreen(kind) {
  for (const list of longLists.values()) {
    if (list.kind === kind && list.body && list.body.isConnected) return list;
  }
  return null;
}

// Items changed where they are (the same objects in the same places): the
// rows of those drawn are drawn again, and their Search texts made again,
// the rest of the list left as it is. False, with nothing done, while Search
// holds a text: a changed item may come into the result or leave it.
function longListItemsChanged(list, changed) {
  if (list.needle !== '' || list.printing || list.shown) return false;
  const places = [];
  for (const item of changed) {
    const place = list.items.indexOf(item);
    if (place < 0) return false;
    places.push(place);
  }
  const drawn = [];
  for (const place of places) {
    const item = list.items[place];
    if (place < list.texts.length) list.texts[place] = list.textOf ? list.textOf(item) : rowText(list.rowOf(item));
    if (place < list.first || place > list.last) continue;
    const old = list.body.children[place - list.first];
    old.insertAdjacentHTML('afterend', rowsMarkup(list, place, place));
    const row = old.nextElementSibling;
    old.remove();
    titleCaseControls(row);
    keepWordsWhole(row);
    drawn.push([row, place]);
  }
  // Measured once the next frame is drawn, laid out with whatever else the
  // change draws (its dialog) rather than once more now.
  if (drawn.length > 0) {
    afterFirstPaint(() => {
      if (!list.body.isConnected || inClosedBox(list)) return;
      for (const [row, place] of drawn) {
        if (row.isConnected) measureRows(list, [row], place);
      }
      placeRows(list);
    });
  }
  return true;
}

// Rows just drawn: their heights kept, by position from the first.
function measureRows(list, rows, first) {
  let sum = 0;
  let count = 0;
  rows.forEach((row, i) => {
    const height = row.getBoundingClientRect().height;
    if (!(height > 0)) return;
    const index = itemIndex(list, first + i);
    list.heights[index] = height;
    const key = list.keyOf(list.items[index]);
    if (key && typeof key === 'object') list.seen.heights.set(key, height);
    sum += height;
    count += 1;
  });
  // The kind's guess is the first screenful's average, kept for the page's
  // life: a guess that moved would move every row not drawn yet.
  if (count > 0 && !list.seen.measured) {
    list.seen.guess = sum / count;
    list.seen.measured = true;
  }
  return count;
}

function rowHeight(list, position) {
  return list.heights[itemIndex(list, position)] || list.seen.guess;
}

// The rows that reach into the view and its margins; top, bottom: the
// view's edges from the first row's top.
function rowsAround(list, top, bottom) {
  const count = shownCount(list);
  let y = 0;
  let first = count;
  for (let position = 0; position < count; position += 1) {
    const height = rowHeight(list, position);
    if (first === count && y + height > top) first = position;
    if (y >= bottom) return { first: Math.min(first, position), last: position - 1 };
    y += height;
  }
  return { first, last: count - 1 };
}

// Draws the rows in view, keeping the rows already drawn that stay near (and
// with them the focus), and keeps the row at the top of the view where it
// was. Rows measured shorter or taller than guessed may leave the view short
// of rows: a few passes settle it.
function placeRows(list) {
  if (list.printing || !list.body || !list.body.isConnected || inClosedBox(list)) return;
  if (list.whole) {
    const last = shownCount(list) - 1;
    if (list.first !== 0 || list.last !== last) drawRows(list, 0, last);
    return;
  }
  // Not laid out (a hidden box): nothing to place by.
  if (list.table.getBoundingClientRect().height === 0) return;
  const anchor = [...list.body.children].find((row) => row.getBoundingClientRect().bottom > 0);
  const anchorTop = anchor ? anchor.getBoundingClientRect().top : 0;
  for (let pass = 0; pass < 3; pass += 1) {
    const start = list.above.getBoundingClientRect().top;
    const margin = LIST_MARGIN * window.innerHeight;
    const wanted = rowsAround(list, -start - margin, window.innerHeight - start + margin);
    if (wanted.first === list.first && wanted.last === list.last) break;
    drawRows(list, wanted.first, wanted.last);
    sizeGaps(list);
  }
  sizeGaps(list);
  if (anchor && anchor.isConnected) {
    const moved = anchor.getBoundingClientRect().top - anchorTop;
    if (Math.abs(moved) >= 1) window.scrollBy(0, moved);
  }
}

// The gaps stand for the rows not drawn.
function sizeGaps(list) {
  list.above.style.height = `${heightOfRows(list, 0, list.first)}px`;
  list.below.style.height = `${heightOfRows(list, list.last + 1, shownCount(list))}px`;
}

// The rows at positions from..to-1 (as rowHeight, in one loop over thousands).
function heightOfRows(list, from, to) {
  const { heights, shown } = list;
  const { guess } = list.seen;
  let sum = 0;
  for (let position = from; position < to; position += 1) sum += heights[shown ? shown[position] : position] || guess;
  return sum;
}

function drawRows(list, first, last) {
  const { body } = list;
  const added = [];
  if (first > last || first > list.last || last < list.first || list.first > list.last) {
    body.innerHTML = rowsMarkup(list, first, last);
    added.push([[...body.children], first]);
  } else {
    for (; list.first < first; list.first += 1) body.firstElementChild.remove();
    for (; list.last > last; list.last -= 1) body.lastElementChild.remove();
    if (first < list.first) {
      body.insertAdjacentHTML('afterbegin', rowsMarkup(list, first, list.first - 1));
      added.push([[...body.children].slice(0, list.first - first), first]);
    }
    if (last > list.last) {
      const kept = body.children.length;
      body.insertAdjacentHTML('beforeend', rowsMarkup(list, list.last + 1, last));
      added.push([[...body.children].slice(kept), list.last + 1]);
    }
  }
  list.first = first;
  list.last = last;
  for (const [rows, from] of added) {
    for (const row of rows) {
      titleCaseControls(row);
      keepWordsWhole(row);
    }
    measureRows(list, rows, from);
  }
}

function longListsScrolled() {
  for (const list of longLists.values()) placeRows(list);
}

// A new width wraps rows anew, and a box opened shows rows drawn while it
// was closed: the rows drawn are measured again, and placed.
function longListsLaidOut(box) {
  for (const list of longLists.values()) {
    if (!list.body || !list.body.isConnected || (box && !box.contains(list.body)) || inClosedBox(list)) continue;
    const seen = heightsOfKind(list.kind, list.table.clientWidth);
    if (seen !== list.seen) {
      list.seen = seen;
      list.heights.fill(0);
    }
    measureRows(list, [...list.body.children], list.first);
    placeRows(list);
  }
}

// A row's text as the page shows it, lower-cased for Search.
function rowText(html) {
  return searchLower(html.replace(/<[^>]*>/g, '').replace(/&(amp|lt|gt|quot|#39);/g, (entity, name) => TEXT_OF_ENTITY[name]));
}

const TEXT_OF_ENTITY = { amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" };

// Search: each list under root keeps the items whose row holds the text
// (lower-cased), drawn from the top of what is left; '' shows them all.
// Answers how many rows are shown.
function filterLongLists(root, needle) {
  let shown = 0;
  for (const list of longLists.values()) {
    if (!list.body || !list.body.isConnected || !root.contains(list.body)) continue;
    // Searched for this already: its rows and the view stay as they are.
    if (list.needle !== needle) searchAgain(list, needle);
    shown += shownCount(list);
  }
  return shown;
}

function searchAgain(list, needle) {
  // The texts not made yet are made now: the key shows its whole result.
  if (needle !== '') makeTexts(list);
  const found = needle === '' ? null : rowsHolding(list, needle);
  list.needle = needle;
  // The same rows as before (a letter more that every row shown holds):
  // they and the view stay as they are.
  if (sameRows(list, found)) {
    list.shown = found;
    return;
  }
  list.shown = found;
  markRowCount(list);
  list.body.textContent = '';
  list.first = 0;
  list.last = -1;
  placeRows(list);
}

// The items whose row holds needle: a needle that adds to the one before
// looks only among the rows that one kept.
function rowsHolding(list, needle) {
  const { texts } = list;
  const found = [];
  if (list.shown && list.needle !== '' && needle.startsWith(list.needle)) {
    for (const index of list.shown) {
      if (texts[index].includes(needle)) found.push(index);
    }
    return found;
  }
  for (let index = 0; index < texts.length; index += 1) {
    if (texts[index].includes(needle)) found.push(index);
  }
  return found;
}

// Whether shown (item indexes, or null for all) holds the rows shown now.
function sameRows(list, shown) {
  const count = shown ? shown.length : list.items.length;
  if (count !== shownCount(list)) return false;
  for (let position = 0; position < count; position += 1) {
    if ((shown ? shown[position] : position) !== itemIndex(list, position)) return false;
  }
  return true;
}

// Printing: every row shown is drawn while the page prints, and the view's
// rows alone again after. A list in a closed box prints nothing of its rows.
function printLongLists(printing) {
  for (const list of longLists.values()) {
    if (!list.body || !list.body.isConnected || list.printing === printing) continue;
    if (printing && inClosedBox(list)) continue;
    list.printing = printing;
    if (printing) {
      markRowCount(list);
      list.body.innerHTML = rowsMarkup(list, 0, shownCount(list) - 1);
      titleCaseControls(list.body);
      keepWordsWhole(list.body);
      list.first = 0;
      list.last = shownCount(list) - 1;
      list.above.style.height = '0px';
      list.below.style.height = '0px';
    } else {
      list.body.textContent = '';
      list.first = 0;
      list.last = -1;
      placeRows(list);
    }
  }
}
