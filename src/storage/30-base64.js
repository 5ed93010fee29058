// Base64 of documents, as the document commands and the backup take them.

// At most this many bytes go through String.fromCharCode at once: a whole
// document as arguments would overflow the call stack.
const B64_STEP = 0x8000;

function asBytes(bytes) {
  if (ArrayBuffer.isView(bytes)) return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  return new Uint8Array(bytes);
}

// Three steps make a whole number of base64 groups, so each three are
// encoded on their own: no copy of the whole document as one text.
function toB64(bytes) {
  const u8 = asBytes(bytes);
  const encoded = [];
  let steps = [];
  for (let at = 0; at < u8.length; at += B64_STEP) {
    steps.push(String.fromCharCode.apply(null, u8.subarray(at, at + B64_STEP)));
    if (steps.length === 3) {
      encoded.push(btoa(steps.join('')));
      steps = [];
    }
  }
  encoded.push(btoa(steps.join('')));
  return encoded.join('');
}

function fromB64(text) {
  const binary = atob(text);
  const out = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) out[i] = binary.charCodeAt(i);
  return out;
}
