// The document viewer: a stored document in the wide dialog, a PDF page by
// page with zoom, or a picture.

const VIEWER_BAR = '<div class="viewer-bar" id="viewer-bar">'
  + '<button type="button" class="btn small ghost" data-action="doc-zoom" data-zoom="out" aria-label="Zoom out">−</button>'
  + '<span id="zoom-label">Fit</span>'
  + '<button type="button" class="btn small ghost" data-action="doc-zoom" data-zoom="in" aria-label="Zoom in">+</button>'
  + '<button type="button" class="btn small ghost" data-action="doc-zoom" data-zoom="fit">Fit Width</button></div>';

// Ends the viewer: its document closed (its worker too), its picture's
// address released, its pages' pixels given back.
function dropViewer() {
  const old = viewer;
  viewer = null;
  if (!old) return;
  if (old.pictureAddress) URL.revokeObjectURL(old.pictureAddress);
  if (old.drawing) endDrawing(old.drawing);
  const doc = old.doc ? old.doc.destroy().catch(() => {}) : Promise.resolve();
  if (old.worker) doc.then(() => old.worker.destroy());
}

// A dialog that shows something else, or closes, ends its viewer.
DIALOG_CLEANUPS.push(dropViewer);

function viewerCallout(title, html) {
  return `<div class="callout warn"><strong>${esc(title)}</strong>${html}</div>`;
}

function viewerFailed(token, error) {
  console.error(error);
  const box = $('#pdf-pages');
  if (!box || !viewerHolds(token)) return;
  for (const canvas of box.querySelectorAll('canvas')) releaseCanvas(canvas);
  const message = error && typeof error === 'object' && error.message ? error.message : String(error);
  box.innerHTML = viewerCallout('This document could not be displayed', esc(message));
}

const PICTURE_NOT_SHOWN = viewerCallout("This kind of picture can't be shown here",
  "It's saved safely with the record. The words we read from it are under <b>View</b> on the record.");

// Only a raster picture, by its own first bytes, and only through an image
// element: never a frame, an object or markup made of the document's bytes.
function showPicture(token, bytes, title) {
  const box = $('#pdf-pages');
  const bar = $('#viewer-bar');
  if (!box || !viewerHolds(token)) return;
  if (bar) bar.hidden = true;
  const type = pictureType(bytes);
  if (!type) {
    box.innerHTML = PICTURE_NOT_SHOWN;
    return;
  }
  viewer.pictureAddress = URL.createObjectURL(new Blob([bytes], { type }));
  const image = document.createElement('img');
  image.className = 'viewer-picture';
  image.alt = asText(title);
  image.src = viewer.pictureAddress;
  box.replaceChildren(image);
  image.decode().catch(() => {
    if (viewerHolds(token) && image.isConnected) box.innerHTML = PICTURE_NOT_SHOWN;
  });
}

// For a document named a PDF, pdf.js's worker starts while the bytes are
// read; a picture under such a name ends it unused. Other names start none.
async function showStoredDoc(token, ref, title) {
  const starting = (isPdfName(ref) ? startPdfWorker() : Promise.resolve(null)).then((worker) => {
    if (!worker) return null;
    if (viewerHolds(token)) viewer.worker = worker;
    else worker.destroy();
    return worker;
  });
  starting.catch(() => {});
  const bytes = await OVL_STORE.readDocument(ref);
  if (!viewerHolds(token)) return;
  if (!isPdfBytes(bytes)) {
    starting.then(() => {
      if (!viewerHolds(token) || !viewer.worker) return;
      viewer.worker.destroy();
      viewer.worker = null;
    }, () => {});
    showPicture(token, bytes, title);
    return;
  }
  const worker = await starting;
  if (!viewerHolds(token)) return;
  // A viewer closed while its document opens ends the worker under it.
  const doc = await openPdf(bytes, worker).catch((error) => {
    if (viewerHolds(token)) throw error;
    return null;
  });
  if (!doc) return;
  if (!viewerHolds(token)) {
    doc.destroy().catch(() => {});
    return;
  }
  viewer.doc = doc;
  await renderPages(token);
}

function openStoredDoc(ref, title) {
  openModal(`<h2>${asWritten(title)}</h2>${VIEWER_BAR}<div class="pdf-pages" id="pdf-pages">Loading document…</div>`, true);
  const token = {};
  viewer = { token, doc: null, zoom: 1 };
  return showStoredDoc(token, ref, title).catch((error) => viewerFailed(token, error));
}

// Nothing while no PDF is shown, a picture included.
function zoomViewer(step) {
  if (!viewer || !viewer.doc) return;
  viewer.zoom = nextZoom(viewer.zoom, step);
  const { token } = viewer;
  renderPages(token).catch((error) => viewerFailed(token, error));
}
