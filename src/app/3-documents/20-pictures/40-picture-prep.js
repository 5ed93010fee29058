// A batch's picture made showable before anything else: an iPhone photo
// becomes a JPEG, a TIFF one PNG of its pages. Nothing is read from it.

const TIFF_EXT = /\.tiff?$/i;

const withExtension = (name, extension) => asText(name).replace(/\.[^./\\]*$/, '') + extension;

// Converts in place; a failure leaves the item as picked and is the caller's to ignore.
async function prepPicture(item) {
  const name = asText(item.name);
  if (HEIC_EXT.test(name)) {
    const jpeg = await heicToJpeg(item.bytes);
    if (!jpeg) return;
    item.bytes = jpeg;
    item.name = withExtension(name, '.jpg');
    item.heic = true;
  } else if (TIFF_EXT.test(name)) {
    item.bytes = await tiffPages(item.bytes);
    item.name = withExtension(name, '.png');
  }
}
