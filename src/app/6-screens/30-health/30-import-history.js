// The Import History: every import, batch, paste and rights action, newest
// first, each with its own Undo.

function importEntryItem(entry) {
  const org = asText(entry.org) || asText(entry.title) || 'Import';
  let about = asText(entry.title);
  if (!blank(entry.docDate)) about += ` created ${fmtDate(entry.docDate)}`;
  if (!blank(entry.ehr)) about += ` · ${asText(entry.ehr)}`;
  const files = Array.isArray(entry.files) ? entry.files.map(asText).filter(Boolean) : [];
  if (files.length > 0) about += ` · ${files.join(', ')}`;
  return `<div class="list-item split"><div><strong>${esc(`${fmtDate(entry.date)} · ${org}`)}</strong><span>${esc(about)}</span></div>`
    + `<button type="button" class="btn small ghost row-del" data-action="undo-import" data-imp="${esc(entry.id)}">Undo This Import</button></div>`;
}

function importHistoryCard(imports) {
  if (imports.length === 0) return '';
  return '<div class="card"><h3>Import History</h3><p class="muted">Every import and paste is listed here, with its own Undo.</p>'
    + `<div class="list">${imports.map(importEntryItem).join('')}</div></div>`;
}
