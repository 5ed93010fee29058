// Small little-endian TIFFs written byte by byte, for the page chain's
// damaged and hostile shapes that no tool would write.

const SHORT = 3;
const LONG = 4;

// One page's directory entries: a 2 by 2 page of 8-bit grey, one strip of its
// pixels at pixelsAt. extra: more [tag, type, count, value].
function pageEntries(pixelsAt, extra) {
  const entries = [
    [256, SHORT, 1, 2], [257, SHORT, 1, 2], [258, SHORT, 1, 8], [259, SHORT, 1, 1],
    [262, SHORT, 1, 1], [273, LONG, 1, pixelsAt], [277, SHORT, 1, 1], [278, SHORT, 1, 2],
    [279, LONG, 1, 4],
  ];
  return extra.length ? [...entries, ...extra].sort((a, b) => a[0] - b[0]) : entries;
}

const directoryBytes = (entries) => 2 + entries.length * 12 + 4;

// pages: how many 2 by 2 pages; next(i, offsets): page i's next-page offset
// (by default the page after it, 0 for the last); extra(i, offsets): more
// entries of page i. Every page shares one strip of pixels, after the header.
export function tinyTiff(pages, { next = (i, offsets) => offsets[i + 1] ?? 0, extra = () => [] } = {}) {
  const pixelsAt = 8;
  const first = pixelsAt + 4;
  const entryLists = [];
  const offsets = [];
  let at = first;
  for (let i = 0; i < pages; i += 1) {
    // Extra entries are sized before their values are known.
    const entries = pageEntries(pixelsAt, extra(i, []));
    entryLists.push(entries);
    offsets.push(at);
    at += directoryBytes(entries);
  }
  const bytes = Buffer.alloc(at);
  bytes.write('II', 0, 'latin1');
  bytes.writeUInt16LE(42, 2);
  bytes.writeUInt32LE(first, 4);
  bytes.fill(0x80, pixelsAt, pixelsAt + 4);
  for (let i = 0; i < pages; i += 1) {
    const entries = pageEntries(pixelsAt, extra(i, offsets));
    let p = offsets[i];
    bytes.writeUInt16LE(entries.length, p);
    p += 2;
    for (const [tag, type, count, value] of entries) {
      bytes.writeUInt16LE(tag, p);
      bytes.writeUInt16LE(type, p + 2);
      bytes.writeUInt32LE(count, p + 4);
      if (type === SHORT && count === 1) bytes.writeUInt16LE(value, p + 8);
      else bytes.writeUInt32LE(value, p + 8);
      p += 12;
    }
    bytes.writeUInt32LE(next(i, offsets), p);
  }
  return bytes;
}

// The file that froze the page: one page whose next-page offset is its own.
export const selfLoopTiff = () => tinyTiff(1, { next: (i, offsets) => offsets[i] });

export { LONG };
