// Raw deflate data to bytes, stopped as soon as the output passes `limit`
// bytes so a small entry that unpacks to gigabytes is never held whole.
async function inflateRaw(bytes, limit = Infinity) {
  if (typeof DecompressionStream !== 'function') throw new Error(NO_INFLATE);
  let stream;
  try {
    stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  } catch {
    throw new Error(NO_INFLATE);
  }
  const reader = stream.getReader();
  const chunks = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      await reader.cancel().catch(() => {});
      throw new TooLarge();
    }
    chunks.push(value);
  }
  return joinChunks(chunks, size);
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
