// The viewer's zoom: 1 fits the page box's width; each step is a quarter more
// or less, between half and three times.

const ZOOM_STEP = 1.25;
const ZOOM_MOST = 3;
const ZOOM_LEAST = 0.5;

function nextZoom(zoom, step) {
  if (step === 'fit') return 1;
  if (step === 'in') return Math.min(ZOOM_MOST, zoom * ZOOM_STEP);
  if (step === 'out') return Math.max(ZOOM_LEAST, zoom / ZOOM_STEP);
  return zoom;
}

// Only Fit Width gives exactly 1 again: 300 % divided five times is 98 %.
function zoomText(zoom) {
  return zoom === 1 ? 'Fit' : `${Math.round(zoom * 100)}%`;
}
