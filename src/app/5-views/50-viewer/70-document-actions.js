// The buttons that open a stored document, and the viewer's zoom.

ACTIONS['open-stored'] = (el) => {
  const record = kindRecord('record', el.dataset.uid);
  if (record && asText(record.file).startsWith('stored:')) openStoredDoc(record.file, asText(record.name));
};
ACTIONS['open-file'] = (el) => {
  const ref = asText(el.dataset.ref);
  if (ref.startsWith('stored:')) openStoredDoc(ref, asText(el.dataset.title) || 'Document');
};
ACTIONS['doc-zoom'] = (el) => zoomViewer(el.dataset.zoom);
