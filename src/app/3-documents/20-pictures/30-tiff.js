// A TIFF scan or fax as one PNG of its pages stacked, each page scaled to one
// width with a grey band after it. A page's size is read from its header
// before it is decoded, so a page declaring a huge picture is never decoded.

const TIFF_MOST_PAGES = 15;
const TIFF_MOST_WIDTH = 1700;
const TIFF_MOST_HEIGHT = 30000;
const TIFF_GAP = 20;
const TIFF_PAGE_MOST_PIXELS = 40_000_000;

const tagNumber = (value) => Number(Array.isArray(value) || ArrayBuffer.isView(value) ? value[0] : value);

// A page's declared width and height, or null when it declares none.
function tiffDeclaredSize(ifd) {
  const width = tagNumber(ifd.t256);
  const height = tagNumber(ifd.t257);
  return width > 0 && height > 0 ? { width, height } : null;
}

// The page drawn at its own size, or null when it cannot be.
function tiffPageCanvas(UTIF, buffer, ifd) {
  try {
    UTIF.decodeImage(buffer, ifd);
    if (!(ifd.width > 0 && ifd.height > 0)) return null;
    const rgba = UTIF.toRGBA8(ifd);
    if (rgba.length !== ifd.width * ifd.height * 4) return null;
    const canvas = pictureCanvas(ifd.width, ifd.height);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), ifd.width, ifd.height), 0, 0);
    return canvas;
  } catch {
    return null;
  }
}

async function tiffPages(bytes) {
  const UTIF = await loadTiff();
  const buffer = new Uint8Array(bytes).buffer;
  let ifds = [];
  try {
    ifds = UTIF.decode(buffer);
  } catch {
    ifds = [];
  }
  const wanted = ifds.slice(0, TIFF_MOST_PAGES).filter((ifd) => {
    const size = tiffDeclaredSize(ifd);
    return size && size.width * size.height <= TIFF_PAGE_MOST_PIXELS;
  });
  const widest = Math.max(0, ...wanted.map((ifd) => tiffDeclaredSize(ifd).width));
  const width = Math.min(widest, TIFF_MOST_WIDTH);
  // Each page scaled to the one width as soon as it is decoded.
  const pages = [];
  let height = 0;
  for (const ifd of wanted) {
    if (height >= TIFF_MOST_HEIGHT) break;
    const page = tiffPageCanvas(UTIF, buffer, ifd);
    if (!page) continue;
    const scaledHeight = Math.max(1, Math.round((page.height * width) / page.width));
    const scaled = pictureCanvas(width, scaledHeight);
    scaled.getContext('2d').drawImage(page, 0, 0, width, scaledHeight);
    page.width = 0;
    pages.push(scaled);
    height += scaledHeight + TIFF_GAP;
  }
  if (!pages.length) throw new Error('This TIFF picture could not be opened.');
  const result = pictureCanvas(width, Math.min(height, TIFF_MOST_HEIGHT));
  const context = result.getContext('2d');
  context.fillStyle = '#ddd';
  context.fillRect(0, 0, result.width, result.height);
  let top = 0;
  for (const page of pages) {
    context.drawImage(page, 0, top);
    top += page.height + TIFF_GAP;
  }
  return canvasPng(result);
}
