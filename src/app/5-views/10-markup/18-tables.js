// Tables and figure cards of the list pages.

const NOTHING_ADDED = 'Nothing has been added yet.';

// A header of a money column: right-aligned like its figures.
function moneyHeader(text) {
  return { text, className: 'money' };
}

function headerCell(header) {
  if (header && typeof header === 'object') return `<th class="${esc(header.className)}">${esc(header.text)}</th>`;
  return `<th>${esc(header)}</th>`;
}

// headers: texts (escaped here, so a caption read from a file stays text) or
// moneyHeader()s; rows: row markup in order; empty: markup for a table
// without rows, its record values escaped by the caller.
function table(headers, rows, empty = NOTHING_ADDED) {
  const body = rows.length > 0 ? rows.join('') : emptyRow(headers, empty);
  return `<div class="table-wrap"><table><thead><tr>${headers.map(headerCell).join('')}</tr></thead>`
    + `<tbody>${body}</tbody></table></div>`;
}

function emptyRow(headers, empty) {
  return `<tr><td class="empty-row" colspan="${headers.length}">${empty}</td></tr>`;
}

// A list page's table, of any length: only the rows near the view are drawn
// (see 4-frame/72-long-lists.js). kind names its look (the class
// "KIND-list", which sets its columns' widths) and the rows' remembered
// heights; rowOf(item) gives one row's markup, keyOf(item) the record it
// shows. Its columns keep their widths whatever rows are drawn. chars: for
// the columns styles.css sizes by the list's own values, the characters of
// the widest ({ charge: 10 } sets --charge-chars). textOf(item), for a list
// of thousands: the row's text for Search, made without its markup.
function listTable(kind, headers, items, rowOf, empty = NOTHING_ADDED, keyOf = undefined, chars = {}, textOf = null) {
  const sized = Object.entries(chars).map(([name, count]) => `--${name}-chars: ${Number(count) || 0}`).join('; ');
  return `<div class="table-wrap"><table class="list-table ${esc(kind)}-list"${sized ? ` style="${esc(sized)}"` : ''}>`
    + `<colgroup>${'<col>'.repeat(headers.length)}</colgroup>${longSections(kind, headers, items, rowOf, { empty, keyOf, textOf })}</table></div>`;
}

// The characters of the widest amount of each field over the items, as fmt
// shows it: whole words, so a column of amounts is never narrower than them.
function amountChars(items, fields, valueOf = (item, field) => item[field]) {
  const chars = {};
  for (const field of fields) {
    let largest = 0;
    let negative = false;
    for (const item of items) {
      const amount = Number(valueOf(item, field));
      if (!Number.isFinite(amount)) continue;
      largest = Math.max(largest, Math.abs(amount));
      negative = negative || amount <= -0.005;
    }
    chars[field] = fmt(largest).length + (negative ? 1 : 0);
  }
  return chars;
}

// The characters of the longest word of a field over the items, up to most:
// a longer word (no number is) wraps where it must.
function longestWordChars(items, field, most) {
  let longest = 0;
  for (const item of items) {
    const text = asText(item[field]);
    // A text no longer than the longest word so far holds no longer one.
    if (text.length <= longest) continue;
    for (const word of text.split(/\s+/)) longest = Math.max(longest, Math.min(word.length, most));
    if (longest === most) break;
  }
  return longest;
}

// The characters of the longest piece of text no line can break, over the
// items' texts (textOf(item)), up to most, as keepWordsWhole draws them (a
// "·" kept with the piece before it). A column of texts is made at least
// this wide, so that it never breaks a word. Its "=", "@", "." or "_" end a
// piece wherever they stand: text with them between marks is code, not words,
// and wraps where it must rather than widen its column.
function longestPieceChars(items, textOf, most) {
  let longest = 0;
  for (const item of items) {
    const words = asText(textOf(item)).replace(/ ·(?=\s|$)/g, '\u00a0·').split(/[^\S\u00a0]+/);
    for (const word of words) {
      const pieces = unbreakablePieces(word.replace('\u00a0·', '')).flatMap((piece) => piece.split(/(?<=[=@._])(?=.)/));
      const dot = word.endsWith('\u00a0·') ? 2 : 0;
      longest = Math.max(longest, Math.min(pieces[pieces.length - 1].length + dot, most),
        ...pieces.map((piece) => Math.min(piece.length, most)));
    }
  }
  return longest;
}

// A table laid out by its texts as table() is, of any length: only the rows
// near the view are drawn, and widest() (see longListSections) keeps its
// columns as wide as all its rows would make them.
function longTable(kind, headers, items, rowOf, widest) {
  return `<div class="table-wrap"><table>${longSections(kind, headers, items, rowOf, { widest })}</table></div>`;
}

function longSections(kind, headers, items, rowOf, { empty = NOTHING_ADDED, keyOf, widest, textOf }) {
  const head = `<tr>${headers.map(headerCell).join('')}</tr>`;
  if (items.length === 0) return `<thead>${head}</thead><tbody>${emptyRow(headers, empty)}</tbody>`;
  return longListSections({ kind, head, columns: headers.length, items, rowOf, keyOf, widest, textOf });
}

// Cards three to a row ("grid three"), of any number: each row of cards is
// a grid of its own, drawn only near the view like a list table's rows.
function cardLines(kind, items, cardOf) {
  const lines = [];
  for (let i = 0; i < items.length; i += 3) lines.push(items.slice(i, i + 3));
  return longListBlocks({
    kind, className: 'card-lines', items: lines, rowOf: (line) => `<div class="grid three">${line.map(cardOf).join('')}</div>`,
    keyOf: (line) => line[0],
  });
}

// A figure card; the grid "grid kpi" holds four to a row.
function kpi(label, value, hint = '') {
  return `<div class="card kpi-card"><div class="label">${esc(label)}</div>`
    + `<div class="value">${esc(value)}</div><div class="hint">${esc(hint)}</div></div>`;
}

// The heading of a list page: a title (markup, values escaped by the caller),
// an optional line under it and the page's buttons.
function pageHead(title, line = '', buttons = '') {
  const under = line ? `<p>${line}</p>` : '';
  const actions = buttons ? `<div class="top-actions">${buttons}</div>` : '';
  return `<div class="section-head"><div><h3>${title}</h3>${under}</div>${actions}</div>`;
}

// A button of the program's own: its action and caption are constants.
function actionButton(action, caption, extra = '', kind = 'btn') {
  return `<button type="button" class="${kind}" data-action="${action}"${extra}>${caption}</button>`;
}
