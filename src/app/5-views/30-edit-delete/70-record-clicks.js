// The Edit and Delete buttons' clicks, taken before any other listener sees them.
RECORD_CLICKS.push(
  ['[data-edit]', (el) => openEdit(...editTargetOf(el.dataset.edit))],
  ['[data-del]', (el) => deleteItem(...editTargetOf(el.dataset.del))],
);
