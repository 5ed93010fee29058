// A TIFF's pages found before the decoder sees it. UTIF follows the chain of
// page directories until an offset is 0, and reads as many values as an entry
// claims: a file whose next-page offset points back at a page it passed, or
// whose entry claims a billion values, holds the page for ever. So the chain
// is walked here first, every offset remembered, for the first pages only, and
// the decoder gets a copy in which the chain holds just the pages that fit in
// the file.

const TIFF_MOST_PAGES = 15;

// Bytes per value of each TIFF field type (1 to 13); 0 for a type UTIF passes over.
const TIFF_TYPE_BYTES = [0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4];
// Tags whose values are further directories (sub-pages, Exif, GPS, a raw
// camera's own): UTIF follows them without a care for loops, and a scan's
// pages need none of them, so they are renamed to a tag nothing reads.
const TIFF_NESTED_TAGS = new Set([330, 34665, 34853, 50740, 61440]);
const TIFF_IGNORED_TAG = 65000;

function tiffView(bytes) {
  if (!bytes || bytes.length < 8) return null;
  const order = String.fromCharCode(bytes[0], bytes[1]);
  if (order !== 'II' && order !== 'MM') return null;
  const little = order === 'II';
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (view.getUint16(2, little) !== 42) return null;
  return {
    length: bytes.length,
    u16: (at) => view.getUint16(at, little),
    u32: (at) => view.getUint32(at, little),
    setU16: (at, value) => view.setUint16(at, value, little),
    setU32: (at, value) => view.setUint32(at, value, little),
  };
}

// Every value of the directory at `at` lies inside the file.
function tiffEntriesFit(tiff, at, count) {
  for (let i = 0; i < count; i += 1) {
    const entry = at + 2 + i * 12;
    const size = (TIFF_TYPE_BYTES[tiff.u16(entry + 2)] || 0) * tiff.u32(entry + 4);
    if (size > 4 && tiff.u32(entry + 8) + size > tiff.length) return false;
  }
  return true;
}

// A copy of the TIFF whose page chain holds only its usable pages among the
// first mostPages, or null when it is no TIFF, its chain loops, or no page is
// usable. A page whose directory or values run past the end is passed over;
// the chain ends at an offset past the end.
function tiffPageChain(bytes, mostPages = TIFF_MOST_PAGES) {
  const copy = pdfBytesCopy(bytes);
  const tiff = tiffView(copy);
  if (!tiff) return null;
  const seen = new Set();
  const usable = [];
  let offset = tiff.u32(4);
  while (offset !== 0 && seen.size < mostPages) {
    if (seen.has(offset)) return null;
    seen.add(offset);
    if (offset + 2 > tiff.length) break;
    const count = tiff.u16(offset);
    const next = offset + 2 + count * 12;
    if (next + 4 > tiff.length) break;
    if (tiffEntriesFit(tiff, offset, count)) usable.push({ offset, count, next });
    offset = tiff.u32(next);
  }
  if (!usable.length) return null;
  tiff.setU32(4, usable[0].offset);
  usable.forEach((page, i) => {
    for (let entry = page.offset + 2; entry < page.next; entry += 12) {
      if (TIFF_NESTED_TAGS.has(tiff.u16(entry))) tiff.setU16(entry, TIFF_IGNORED_TAG);
    }
    tiff.setU32(page.next, i + 1 < usable.length ? usable[i + 1].offset : 0);
  });
  return copy;
}
