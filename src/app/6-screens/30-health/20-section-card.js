// One Health Summary section: its tables, filler columns left out, abnormal
// values flagged, and its paragraphs.

const HS_OPEN_KEYS = ['problems', 'allergies', 'medications', 'results'];
const HS_OPEN_AT_MOST = 40;
const PROVIDER_HEADER = /provider|doctor|physician/i;

function rowCells(row) {
  return Array.isArray(row.c) ? row.c : [];
}

// The columns to show: those with a real value in some row, and the provider column always.
function shownColumns(headers, rows, providerColumn) {
  return headers.map((_, index) => index)
    .filter((index) => index === providerColumn || rows.some((row) => !fillerCell(rowCells(row)[index])));
}

// Name keys made once per text: a table's rows repeat the same few names.
function nameKeys() {
  const made = new Map();
  return (value) => {
    const text = asText(value);
    if (!made.has(text)) made.set(text, normName(text));
    return made.get(text);
  };
}

// What a row's cell shows: its text and whether it is flagged, or null for
// an empty cell (filler, or a provider cell that only repeats the row's organisation).
function shownCell(row, index, providerColumn, nameKey) {
  const cell = rowCells(row)[index];
  if (fillerCell(cell)) return null;
  const text = shownDay(asText(cell));
  if (index === providerColumn) {
    const org = nameKey(row.org);
    if (org !== '' && nameKey(text) === org) return null;
  }
  return { text, flag: flagCell(text) };
}

function sectionCell(row, index, providerColumn, nameKey) {
  const shown = shownCell(row, index, providerColumn, nameKey);
  if (!shown) return '<td></td>';
  return `<td${shown.flag ? ' class="flag"' : ''}>${esc(shown.text)}</td>`;
}

// A cell that is a date and nothing else, in any way a portal writes one,
// shows as every date on the page does (mm/dd/yyyy); a date inside other
// words stays as the paper wrote it.
function shownDay(text) {
  const day = dateOf(text);
  return day ? fmtDate(day) : text;
}

function practiceText(row) {
  return hasPracticeId(row) ? provider(row.providerId) : asText(row.org);
}

// A column's width follows its longest line; among texts of one length the
// letters decide, so a few of the longest are kept.
const WIDEST_KEPT = 8;

function longestLine(text) {
  if (!text.includes('\n')) return text.length;
  return Math.max(...text.split('\n').map((line) => line.length));
}

// The row, without height or ink, that holds each shown column's longest
// texts: a long table draws only some rows, and its columns stay as wide as
// all its rows make them. A cell is looked at closer only when it is long
// enough to be kept.
function widestRow(rows, columns, providerColumn, nameKey) {
  const places = providerColumn >= 0 ? [...columns, -1] : columns;
  const kept = places.map(() => []);
  const practices = new Map();
  const practiceOf = (row) => {
    if (!hasPracticeId(row)) return asText(row.org);
    if (!practices.has(row.providerId)) practices.set(row.providerId, practiceText(row));
    return practices.get(row.providerId);
  };
  for (const row of rows) {
    const cells = rowCells(row);
    for (let place = 0; place < places.length; place += 1) {
      const index = places[place];
      const top = kept[place];
      const text = index < 0 ? practiceOf(row) : asText(cells[index]);
      const floor = top.length === WIDEST_KEPT ? top[top.length - 1].length : -1;
      if (text.length <= floor) continue;
      const length = longestLine(text);
      if (length <= floor) continue;
      const shown = index < 0 ? { text, flag: false } : shownCell(row, index, providerColumn, nameKey);
      if (!shown) continue;
      let at = top.length;
      while (at > 0 && top[at - 1].length < length) at -= 1;
      top.splice(at, 0, { ...shown, length });
      if (top.length > WIDEST_KEPT) top.pop();
    }
  }
  const cell = (top) => `<td>${top.map(({ text, flag }) => (flag ? `<b class="flag">${esc(text)}</b>` : `<div>${esc(text)}</div>`)).join('')}</td>`;
  return `<tr class="widest-row" aria-hidden="true">${kept.map(cell).join('')}</tr>`;
}

function sectionTable({ data, rows }, kind) {
  const headers = Array.isArray(data.headers) ? data.headers.map(asText) : [];
  const providerColumn = headers.findIndex((header) => PROVIDER_HEADER.test(header));
  const columns = shownColumns(headers, rows, providerColumn);
  const names = columns.map((index) => (index === providerColumn ? 'Doctor / Individual Provider' : headers[index]));
  if (providerColumn >= 0) names.push('Practice / Facility');
  const nameKey = nameKeys();
  const rowOf = (row) => `<tr>${columns.map((index) => sectionCell(row, index, providerColumn, nameKey)).join('')}`
    + `${providerColumn >= 0 ? `<td>${esc(practiceText(row))}</td>` : ''}</tr>`;
  const caption = asText(data.caption);
  const captionLine = caption === '' ? ''
    : `<div class="import-cap${/^\(abnormal\)/i.test(caption) ? ' flag' : ''}">${esc(caption)}</div>`;
  return `${captionLine}<div class="ccda-table">`
    + `${longTable(kind, names, rows, rowOf, () => widestRow(rows, columns, providerColumn, nameKey))}</div>`;
}

function sectionCard({ key, title, section }, imports = []) {
  const stored = objectsIn(section.tables).map((data) => ({ data, rows: objectsIn(data.rows) }));
  const tables = key === 'problems' ? problemTables(stored, imports) : stored;
  const paras = objectsIn(section.paras);
  const count = tables.reduce((sum, { rows }) => sum + rows.length, 0) + paras.length;
  const open = HS_OPEN_KEYS.includes(key) && count <= HS_OPEN_AT_MOST ? ' open' : '';
  const text = paras.length > 0 ? `<div class="notes-box hs-para">${esc(paras.map((para) => asText(para.t)).join('\n\n'))}</div>` : '';
  return `<details class="card hs-card"${open}><summary><h3>${esc(title)} <span class="tag">${count}</span></h3></summary>`
    + `${tables.map((one, index) => sectionTable(one, `health-${key}-${index}`)).join('')}${text}</details>`;
}
