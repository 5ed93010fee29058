// Painting the viewer's pages as they come near the visible part of the page
// box, in page order, and giving back the pixels of those that move far away:
// a long document at a high zoom would otherwise hold gigabytes.

// In box heights above and below what is visible: nearer pages are painted,
// farther ones released; the gap between keeps a page from flickering. Pages
// a little beyond the painted ones are fetched ahead: a page's trip to
// pdf.js's worker then overlaps the painting before it.
const PAINT_WITHIN = 1;
const FETCH_WITHIN = 2;
const RELEASE_BEYOND = 3;

// The drawing still on screen: its viewer open, not replaced by a newer one.
function drawingCurrent(drawing) {
  return viewer !== null && viewer.token === drawing.token && viewer.drawing === drawing && drawing.box.isConnected;
}

// The visible part of the page box, read once for a look over all pages: a
// read after a page was put in lays the box out again.
function visiblePart(drawing) {
  const { box } = drawing;
  return { top: box.scrollTop, height: Math.max(box.clientHeight, 1) };
}

// How far the slot's box lies from the visible part, in box heights (0: in
// view). slot.top is read once when the boxes are put in: every box keeps its
// size, so none moves.
function distanceFromView(view, slot) {
  const bottom = slot.top + slot.cssHeight;
  if (bottom < view.top) return (view.top - bottom) / view.height;
  if (slot.top > view.top + view.height) return (slot.top - view.top - view.height) / view.height;
  return 0;
}

function releaseCanvas(canvas) {
  canvas.width = 0;
  canvas.height = 0;
}

// A released page's canvas is kept for the next page to be painted, up to two
// and at most one capped canvas's pixels in all: a new canvas costs the web
// view more than painting a text page does.
const SPARE_CANVASES = 2;

function keepSpare(drawing, canvas) {
  const held = drawing.spares.reduce((pixels, spare) => pixels + spare.width * spare.height, 0);
  const fits = held + canvas.width * canvas.height <= CANVAS_PIXELS_AT_MOST;
  if (drawing.spares.length < SPARE_CANVASES && fits && drawingCurrent(drawing)) drawing.spares.push(canvas);
  else releaseCanvas(canvas);
}

// A canvas of the slot's pixel size, a spare one when there is one; sizing
// it only when it differs keeps its pixels' store.
function canvasForSlot(drawing, slot) {
  const fits = drawing.spares.findIndex((canvas) => canvas.width === slot.paintWidth && canvas.height === slot.paintHeight);
  const canvas = fits >= 0 ? drawing.spares.splice(fits, 1)[0] : drawing.spares.pop() || document.createElement('canvas');
  if (canvas.width !== slot.paintWidth) canvas.width = slot.paintWidth;
  if (canvas.height !== slot.paintHeight) canvas.height = slot.paintHeight;
  return canvas;
}

// An empty canvas holding the slot's place in the page box.
function placeholderCanvas(slot) {
  const canvas = document.createElement('canvas');
  releaseCanvas(canvas);
  canvas.style.width = `${slot.cssWidth}px`;
  canvas.style.height = `${slot.cssHeight}px`;
  return canvas;
}

// The slot's page moved far away: an empty canvas takes its place, and its
// painted one becomes a spare.
function releaseSlot(drawing, slot) {
  if (slot.task) slot.task.cancel();
  slot.painted = false;
  if (slot.canvas.width === 0 && slot.canvas.height === 0) return;
  const placeholder = placeholderCanvas(slot);
  slot.canvas.replaceWith(placeholder);
  keepSpare(drawing, slot.canvas);
  slot.canvas = placeholder;
}

// The drawing is over (closed, or drawn again): every pixel given back.
function endDrawing(drawing) {
  for (const slot of drawing.slots) {
    if (slot.task) slot.task.cancel();
    slot.painted = false;
    releaseCanvas(slot.canvas);
  }
  drawing.spares.forEach(releaseCanvas);
  drawing.spares = [];
}

function releaseFarSlots(drawing, view) {
  for (const slot of drawing.slots) {
    if (slot.painted && distanceFromView(view, slot) > RELEASE_BEYOND) releaseSlot(drawing, slot);
  }
}

// The page is painted on a canvas out of the page and then put in its box's
// place: a canvas on screen is repainted by the web view at every step pdf.js
// takes, which makes painting it several times slower.
async function paintSlot(drawing, slot) {
  const page = await slotPage(drawing, slot);
  if (!page || !drawingCurrent(drawing)) return;
  const canvas = canvasForSlot(drawing, slot);
  canvas.style.width = `${slot.cssWidth}px`;
  canvas.style.height = `${slot.cssHeight}px`;
  slot.painted = true;
  const viewport = page.getViewport({ scale: slot.paintScale });
  const task = page.render({ canvas, canvasContext: canvas.getContext('2d'), viewport });
  slot.task = task;
  try {
    await task.promise;
  } catch (error) {
    keepSpare(drawing, canvas);
    // A page released while it was painted, or a viewer closed under it.
    if (error && error.name === 'RenderingCancelledException') return;
    if (drawingCurrent(drawing)) throw error;
    return;
  } finally {
    if (slot.task === task) slot.task = null;
  }
  if (!slot.painted || !drawingCurrent(drawing)) {
    keepSpare(drawing, canvas);
    return;
  }
  slot.canvas.replaceWith(canvas);
  slot.canvas = canvas;
}

// Asks for the pages that will be painted next, without waiting for them.
function fetchAhead(drawing, view) {
  for (const slot of drawing.slots) {
    if (!slot.page && !slot.painted && slot.placed && distanceFromView(view, slot) <= FETCH_WITHIN) {
      viewer.doc.getPage(slot.number).catch(() => {});
    }
  }
}

async function paintWhileNeeded(drawing) {
  while (drawing.again && drawingCurrent(drawing)) {
    drawing.again = false;
    let view = visiblePart(drawing);
    releaseFarSlots(drawing, view);
    fetchAhead(drawing, view);
    for (const slot of drawing.slots) {
      if (!drawingCurrent(drawing)) return;
      if (!slot.painted && slot.placed && distanceFromView(view, slot) <= PAINT_WITHIN) {
        await paintSlot(drawing, slot);
        // The box may have scrolled while the page was painted.
        view = visiblePart(drawing);
        releaseFarSlots(drawing, view);
      }
    }
  }
}

// Paints what is near now; a call while painting makes the painter look again
// when it is through. Resolves when nothing near is left unpainted.
function paintNear(drawing) {
  drawing.again = true;
  if (!drawing.painting) {
    drawing.painting = paintWhileNeeded(drawing).finally(() => {
      drawing.painting = null;
    });
  }
  return drawing.painting;
}

// The page box scrolled: paint what came near.
function viewerScrolled() {
  const drawing = viewer && viewer.drawing;
  if (!drawing || !drawingCurrent(drawing)) return;
  paintNear(drawing).catch((error) => viewerFailed(drawing.token, error));
}

SCROLL_ROUTES.push(['#pdf-pages', () => viewerScrolled()]);
