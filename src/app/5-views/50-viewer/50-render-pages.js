// Draws, or draws again at a new zoom, the viewer's PDF: every page's box
// sized and put into the page box at once, then the pages near the view
// painted in order. A newer drawing, a closed dialog or another document stops it.
// A page is fetched only when it comes near: until then its box has the size
// of the first page (a PDF may name hundreds of thousands of pages).

function viewerHolds(token) {
  return viewer !== null && viewer.token === token;
}

// The size at scale 1 of the page of that number, known or assumed.
function viewerPageSize(number) {
  return viewer.sizes.get(number) || viewer.sizes.get(1);
}

function slotFor(number, target, zoom, ratio) {
  const [width, height] = viewerPageSize(number);
  return { number, page: null, ...pageBox(width, height, target, zoom, ratio), painted: false, task: null };
}

async function renderPages(token) {
  const box = $('#pdf-pages');
  if (!box || !viewerHolds(token) || !viewer.doc) return;
  const { doc, zoom } = viewer;
  const drawing = { token, box, slots: [], spares: [], again: false, painting: null, target: 0, ratio: 1 };
  const previous = viewer.drawing;
  viewer.drawing = drawing;
  drawing.ratio = Math.min(window.devicePixelRatio || 1, 2);
  drawing.target = Math.max(260, box.clientWidth - 20);
  const label = $('#zoom-label');
  if (label) label.textContent = zoomText(zoom);
  if (!viewer.sizes) {
    const first = await doc.getPage(1);
    if (!drawingCurrent(drawing)) return;
    const base = first.getViewport({ scale: 1 });
    viewer.sizes = new Map([[1, [base.width, base.height]]]);
  }
  for (let number = 1; number <= doc.numPages; number += 1) {
    const slot = slotFor(number, drawing.target, zoom, drawing.ratio);
    slot.canvas = placeholderCanvas(slot);
    drawing.slots.push(slot);
  }
  if (previous) endDrawing(previous);
  for (const canvas of box.querySelectorAll('canvas')) releaseCanvas(canvas);
  // Put in one by one: a spread of 200,000 boxes is more arguments than a call takes.
  const boxes = document.createDocumentFragment();
  for (const slot of drawing.slots) boxes.appendChild(slot.canvas);
  box.replaceChildren(boxes);
  measureSlots(drawing);
  await paintNear(drawing);
}

// A web view lays out some 30 million pixels at most: boxes past that all
// sit at the same place, and are never painted (the painter would otherwise
// take every one of them for near).
function measureSlots(drawing) {
  let previous = null;
  for (const slot of drawing.slots) {
    slot.top = slot.canvas.offsetTop;
    slot.placed = !previous || slot.top > previous.top;
    previous = slot;
  }
}

// The slot's page, fetched as it is about to be painted; a page of another
// size than its box was given gets its own, and the boxes after it move.
async function slotPage(drawing, slot) {
  if (slot.page) return slot.page;
  const page = await viewer.doc.getPage(slot.number);
  if (!drawingCurrent(drawing)) return null;
  const base = page.getViewport({ scale: 1 });
  viewer.sizes.set(slot.number, [base.width, base.height]);
  const sized = slotFor(slot.number, drawing.target, viewer.zoom, drawing.ratio);
  slot.page = page;
  if (sized.cssWidth !== slot.cssWidth || sized.cssHeight !== slot.cssHeight) {
    Object.assign(slot, { cssWidth: sized.cssWidth, cssHeight: sized.cssHeight, paintScale: sized.paintScale,
      paintWidth: sized.paintWidth, paintHeight: sized.paintHeight });
    slot.canvas.style.width = `${slot.cssWidth}px`;
    slot.canvas.style.height = `${slot.cssHeight}px`;
    measureSlots(drawing);
  }
  return page;
}
