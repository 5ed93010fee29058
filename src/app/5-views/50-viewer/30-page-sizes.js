// A page's box in the viewer and the pixels it is painted with. At 300 % on a
// screen of pixel ratio 2 one letter page would take some 40 M pixels; one
// canvas is held to about 16 M by painting that page at a lower ratio, its box
// keeping its size.

const CANVAS_PIXELS_AT_MOST = 16e6;

// width, height: the page at scale 1; target: the width "Fit" gives, in CSS pixels.
function pageBox(width, height, target, zoom, ratio) {
  const scale = (target / width) * zoom;
  const pixelWidth = Math.floor(width * scale * ratio);
  const pixelHeight = Math.floor(height * scale * ratio);
  const pixels = pixelWidth * pixelHeight;
  const paintRatio = pixels > CANVAS_PIXELS_AT_MOST ? ratio * Math.sqrt(CANVAS_PIXELS_AT_MOST / pixels) : ratio;
  return {
    cssWidth: Math.floor(pixelWidth / ratio),
    cssHeight: Math.floor(pixelHeight / ratio),
    paintScale: scale * paintRatio,
    paintWidth: Math.floor(width * scale * paintRatio),
    paintHeight: Math.floor(height * scale * paintRatio),
  };
}
