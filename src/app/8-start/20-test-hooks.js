// For the end-to-end tests and the benchmarks: the few operations they drive
// the page with besides its own controls. It gives nothing the page's own
// scripts could not do, and the page runs no script but its own.
window.OVL_TEST = Object.freeze({
  // The record model, to look at, or to plant records in and then save.
  model: () => D,
  // A data-action, as a click on the element carrying it (its dataset).
  act: (action, element = document.body) => handleAction(action, element),
  // The whole model handed to the save queue, as every change ends.
  save: () => saveAgain(),
  // The document viewer of the dialog ({ token, doc, worker, zoom, drawing }), or null.
  viewer: () => viewerState(),
  // The batch of papers being filed, or null.
  batch: () => currentBatch(),
  // The portal download waiting for its preview, or null.
  pendingImport: () => pendingDownload(),
});
