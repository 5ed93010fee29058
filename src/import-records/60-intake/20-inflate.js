// Raw deflate data to bytes, stopped as soon as the output passes `limit`
// bytes. The data is fed a small slice at a time and the output read before
// the next slice goes in: a decompression stream turns what it is given into
// all of its output at once, and 16 KiB of deflated zeros is 16 MiB.
const INFLATE_SLICE = 16 * 1024;

async function inflateRaw(bytes, limit = Infinity, signal = null) {
  if (typeof DecompressionStream !== 'function') throw new Error(NO_INFLATE);
  let stream;
  try {
    stream = new DecompressionStream('deflate-raw');
  } catch {
    throw new Error(NO_INFLATE);
  }
  const writer = stream.writable.getWriter();
  const reader = stream.readable.getReader();
  const feeding = feedSlices(writer, bytes);
  // A failure of the data shows on the reading side as well.
  feeding.catch(() => {});
  const chunks = [];
  let size = 0;
  try {
    for (;;) {
      stopIfCancelled(signal);
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > limit) throw new TooLarge(size);
      chunks.push(value);
    }
  } catch (error) {
    await reader.cancel().catch(() => {});
    throw error;
  }
  return joinChunks(chunks, size);
}

async function feedSlices(writer, bytes) {
  for (let at = 0; at < bytes.length; at += INFLATE_SLICE) {
    await writer.write(bytes.subarray(at, at + INFLATE_SLICE));
  }
  await writer.close();
}

function joinChunks(chunks, size) {
  const out = new Uint8Array(size);
  let at = 0;
  for (const chunk of chunks) {
    out.set(chunk, at);
    at += chunk.length;
  }
  return out;
}
