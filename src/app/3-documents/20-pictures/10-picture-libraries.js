// The picture converters, each loaded once for the whole page on first need
// from the page's own vendor folder: libheif for iPhone photos, UTIF (with
// pako's inflate, which Deflate TIFFs need) for TIFF scans. A load that
// failed stays failed until the page is loaded again.

const HEIC_EXT = /\.hei[cf]$/i;

let heicLoaded = null;
let tiffLoaded = null;

function loadPageScript(path) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = new URL(`vendor/${path}`, document.baseURI).href;
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${path} did not load`));
    document.head.appendChild(script);
  });
}

// The converter: ({ blob, toType, quality }) -> a promise of the picture as a Blob.
function loadHeic() {
  if (!heicLoaded) {
    heicLoaded = loadPageScript('heic/libheif-bundle.js')
      .then(() => heicConverter(window.libheif()))
      .catch(() => {
        throw new Error('The iPhone photo reader could not load.');
      });
  }
  return heicLoaded;
}

// The UTIF decoder.
function loadTiff() {
  if (!tiffLoaded) {
    tiffLoaded = loadPageScript('tiff/pako_inflate.min.js')
      .then(() => loadPageScript('tiff/UTIF.js'))
      .then(() => {
        if (!window.UTIF || typeof window.UTIF.decode !== 'function') throw new Error('no decoder');
        return window.UTIF;
      })
      .catch(() => {
        throw new Error('The TIFF picture reader could not load.');
      });
  }
  return tiffLoaded;
}

// A drawing surface's contents as PNG (or another type the web view encodes) bytes.
function canvasBlob(canvas, type = 'image/png', quality = undefined) {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('The picture could not be made.'))), type, quality);
  });
}

async function canvasPng(canvas) {
  return new Uint8Array(await (await canvasBlob(canvas, 'image/png')).arrayBuffer());
}

function pictureCanvas(width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}
