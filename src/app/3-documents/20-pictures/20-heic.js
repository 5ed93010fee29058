// iPhone photos (HEIC/HEIF) as JPEG. A photo is sized from its header before
// any pixel is decoded, so a file that declares a huge picture is never drawn.

// Phones take up to about 48 megapixels.
const HEIC_MOST_PIXELS = 100_000_000;
const HEIC_MOST_BYTES = 50 * 1024 * 1024;

function heicConverter(libheif) {
  return async ({ blob, toType = 'image/jpeg', quality = 0.9 }) => {
    const bytes = new Uint8Array(await blob.arrayBuffer());
    const images = new libheif.HeifDecoder().decode(bytes);
    if (!images || !images.length) throw new Error('This iPhone photo could not be opened.');
    try {
      const image = images[0];
      const width = image.get_width();
      const height = image.get_height();
      if (!(width > 0 && height > 0) || width * height > HEIC_MOST_PIXELS) throw new Error('This iPhone photo is too large to show.');
      const canvas = pictureCanvas(width, height);
      const context = canvas.getContext('2d');
      const pixels = context.createImageData(width, height);
      await new Promise((resolve, reject) => {
        image.display(pixels, (shown) => (shown ? resolve() : reject(new Error('This iPhone photo could not be opened.'))));
      });
      context.putImageData(pixels, 0, 0);
      return canvasBlob(canvas, toType, quality);
    } finally {
      for (const image of images) if (image && typeof image.free === 'function') image.free();
    }
  };
}

// The photo as JPEG bytes; null for a file too large to convert (it stays as picked).
async function heicToJpeg(bytes) {
  if (!bytes || bytes.length > HEIC_MOST_BYTES) return null;
  const convert = await loadHeic();
  const made = await convert({ blob: new Blob([bytes], { type: 'image/heic' }), toType: 'image/jpeg', quality: 0.9 });
  const first = Array.isArray(made) ? made[0] : made;
  return new Uint8Array(await first.arrayBuffer());
}
