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

function sectionCell(row, index, providerColumn) {
  const cell = rowCells(row)[index];
  if (fillerCell(cell)) return '<td></td>';
  const text = asText(cell);
  const org = normName(row.org);
  if (index === providerColumn && org !== '' && normName(text) === org) return '<td></td>';
  return `<td${flagCell(text) ? ' class="flag"' : ''}>${esc(text)}</td>`;
}

function practiceCell(row) {
  if (hasPracticeId(row)) return `<td>${esc(provider(row.providerId))}</td>`;
  return `<td>${esc(row.org)}</td>`;
}

function sectionTable(data) {
  const headers = Array.isArray(data.headers) ? data.headers.map(asText) : [];
  const rows = objectsIn(data.rows);
  const providerColumn = headers.findIndex((header) => PROVIDER_HEADER.test(header));
  const columns = shownColumns(headers, rows, providerColumn);
  const names = columns.map((index) => (index === providerColumn ? 'Doctor / Individual Provider' : headers[index]));
  if (providerColumn >= 0) names.push('Practice / Facility');
  const body = rows.map((row) => `<tr>${columns.map((index) => sectionCell(row, index, providerColumn)).join('')}`
    + `${providerColumn >= 0 ? practiceCell(row) : ''}</tr>`);
  const caption = asText(data.caption);
  const captionLine = caption === '' ? ''
    : `<div class="import-cap${/^\(abnormal\)/i.test(caption) ? ' flag' : ''}">${esc(caption)}</div>`;
  return `${captionLine}<div class="ccda-table">${table(names, body)}</div>`;
}

function sectionCard({ key, title, section }) {
  const tables = objectsIn(section.tables);
  const paras = objectsIn(section.paras);
  const count = tables.reduce((sum, data) => sum + objectsIn(data.rows).length, 0) + paras.length;
  const open = HS_OPEN_KEYS.includes(key) && count <= HS_OPEN_AT_MOST ? ' open' : '';
  const text = paras.length > 0 ? `<div class="notes-box hs-para">${esc(paras.map((para) => asText(para.t)).join('\n\n'))}</div>` : '';
  return `<details class="card hs-card"${open}><summary><h3>${esc(title)} <span class="tag">${count}</span></h3></summary>`
    + `${tables.map(sectionTable).join('')}${text}</details>`;
}
