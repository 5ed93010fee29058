// Draws, or draws again at a new zoom, the viewer's PDF: every page's box
// sized and put into the page box at once, then the pages near the view
// painted in order. A newer drawing, a closed dialog or another document stops it.

function viewerHolds(token) {
  return viewer !== null && viewer.token === token;
}

async function renderPages(token) {
  const box = $('#pdf-pages');
  if (!box || !viewerHolds(token) || !viewer.doc) return;
  const { doc, zoom } = viewer;
  const drawing = { token, box, slots: [], spares: [], again: false, painting: null };
  const previous = viewer.drawing;
  viewer.drawing = drawing;
  const ratio = Math.min(window.devicePixelRatio || 1, 2);
  const target = Math.max(260, box.clientWidth - 20);
  const label = $('#zoom-label');
  if (label) label.textContent = zoomText(zoom);
  for (let number = 1; number <= doc.numPages; number += 1) {
    const page = await doc.getPage(number);
    if (!drawingCurrent(drawing)) return;
    const base = page.getViewport({ scale: 1 });
    const slot = { page, ...pageBox(base.width, base.height, target, zoom, ratio), painted: false, task: null };
    slot.canvas = placeholderCanvas(slot);
    drawing.slots.push(slot);
  }
  if (previous) endDrawing(previous);
  for (const canvas of box.querySelectorAll('canvas')) releaseCanvas(canvas);
  box.replaceChildren(...drawing.slots.map((slot) => slot.canvas));
  for (const slot of drawing.slots) slot.top = slot.canvas.offsetTop;
  await paintNear(drawing);
}
