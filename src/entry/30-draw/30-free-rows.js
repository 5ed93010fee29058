// The Other template's rows: each names a value and may say what part of the
// records it goes to.

function freeRowsCard(state) {
  const rows = state.free.map((row) => freeRow(row)).join('');
  return '<div class="card"><h3>Your Fields</h3>'
    + '<p>Name each field and fill it in. Paste works in every box. Goes To is optional: it connects that row to the matching part of OVL.</p>'
    + `${rows}<button type="button" class="btn ghost" data-entry-action="add-free">＋ Add Row</button>`
    + '<details class="entry-block"><summary>Paste A Block (for example, lines like "Provider: Mountain Medical")</summary>'
    + '<textarea id="entry-block" rows="6" placeholder="Provider: Mountain Medical&#10;Date: 10/10/2026&#10;Copay: $25"></textarea>'
    + '<button type="button" class="btn small" data-entry-action="paste-block">Split Into Rows</button>'
    + '<small class="muted">Each "Label: value" line becomes a row. A line with no colon comes in as one row for you to fix.</small>'
    + '</details></div>';
}

function freeRow(row) {
  const key = esc(row.key);
  const kinds = OVL_TEMPLATES.KINDS.map(([kind, label]) => `<option value="${esc(kind)}"${row.goesTo === kind ? ' selected' : ''}>${esc(label)}</option>`);
  return `<div class="entry-free-row form-grid" data-free="${key}">`
    + `<div class="field"><label for="entry-free-label-${key}">Field Description</label>`
    + `<input type="text" id="entry-free-label-${key}" data-free-field="label" placeholder="For example: Copay" value="${esc(row.label)}"></div>`
    + `<div class="field"><label for="entry-free-value-${key}">Field Input</label>`
    + `<input type="text" id="entry-free-value-${key}" data-free-field="value" value="${esc(row.value)}"></div>`
    + `<div class="field"><label for="entry-free-goes-${key}">Goes To (Optional)</label>`
    + `<select id="entry-free-goes-${key}" data-free-field="goesTo"><option value="">— Just save it as written —</option>${kinds.join('')}</select></div>`
    + `<div class="field"><button type="button" class="btn small ghost" data-entry-action="del-free" data-free-key="${key}">Delete Row</button></div>`
    + '</div>';
}
