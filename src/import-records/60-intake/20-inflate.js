// Raw deflate data to bytes, stopped as soon as the output passes `limit`
// bytes. The data is fed a small slice at a time and the output read before
// the next slice goes in: a decompression stream turns what it is given into
// all of its output at once, and 16 KiB of deflated zeros is 16 MiB. The
// output goes straight into one buffer, made as large as the archive says
// (`expected`) where deflate can give that much, so it is not held twice.
const INFLATE_SLICE = 16 * 1024;
// Deflate gives at most 1,032 bytes for each byte of its data.
const DEFLATE_MOST = 1032;

async function inflateRaw(bytes, limit = Infinity, signal = null, expected = 0) {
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
  let out = new Uint8Array(Math.min(expected, bytes.length * DEFLATE_MOST, limit));
  let size = 0;
  try {
    for (;;) {
      stopIfCancelled(signal);
      const { done, value } = await reader.read();
      if (done) break;
      if (size + value.length > limit) throw new TooLarge(size + value.length);
      if (size + value.length > out.length) out = grown(out, size, Math.min(limit, Math.max(2 * out.length, size + value.length, 64 * 1024)));
      out.set(value, size);
      size += value.length;
    }
  } catch (error) {
    await reader.cancel().catch(() => {});
    throw error;
  }
  return size === out.length ? out : out.slice(0, size);
}

function grown(out, size, capacity) {
  const larger = new Uint8Array(capacity);
  larger.set(out.subarray(0, size));
  return larger;
}

async function feedSlices(writer, bytes) {
  for (let at = 0; at < bytes.length; at += INFLATE_SLICE) {
    await writer.write(bytes.subarray(at, at + INFLATE_SLICE));
  }
  await writer.close();
}
