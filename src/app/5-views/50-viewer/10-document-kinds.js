// What stored bytes are, read from their first bytes, never from a name: a PDF,
// or one of the raster pictures the viewer shows. Nothing else (SVG, HTML, a
// format the web view may not decode safely) is handed to the web view.

function startsWith(bytes, signature, at = 0) {
  if (!bytes || bytes.length < at + signature.length) return false;
  return signature.every((byte, i) => byte === null || bytes[at + i] === byte);
}

function isPdfBytes(bytes) {
  return startsWith(bytes, [0x25, 0x50, 0x44, 0x46]);
}

// Only a guess ahead of the bytes, for work worth starting early.
function isPdfName(name) {
  return /\.pdf$/i.test(asText(name));
}

// null in a signature matches any byte (a RIFF file's length).
const PICTURE_SIGNATURES = [
  ['image/png', [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]],
  ['image/jpeg', [0xff, 0xd8, 0xff]],
  ['image/gif', [0x47, 0x49, 0x46, 0x38]],
  ['image/webp', [0x52, 0x49, 0x46, 0x46, null, null, null, null, 0x57, 0x45, 0x42, 0x50]],
  ['image/bmp', [0x42, 0x4d]],
];

// The picture's type, or '' for bytes that are none of them.
function pictureType(bytes) {
  const found = PICTURE_SIGNATURES.find(([, signature]) => startsWith(bytes, signature));
  return found ? found[0] : '';
}
