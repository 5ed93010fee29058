// Picture conversion's guards and bookkeeping, with the libraries stood in
// for (the real ones are tested in the browser and the window).
import test from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { modelContext } from './model-context.mjs';
import { createRequire } from 'node:module';
import { LONG, selfLoopTiff, tinyTiff } from './tiffs.mjs';

test('a converter library that fails to load fails every later call the same way, asked for once', async () => {
  const ctx = modelContext();
  ctx.run(`globalThis.asked = []; loadPageScript = (path) => { asked.push(path); return Promise.reject(new Error('blocked')); }`);
  const outcome = () => ctx.run('loadHeic().then(() => "loaded", (error) => error.message)');
  assert.equal(await outcome(), 'The iPhone photo reader could not load.');
  assert.equal(await outcome(), 'The iPhone photo reader could not load.');
  assert.equal(await ctx.run('loadTiff().then(() => "loaded", (error) => error.message)'), 'The TIFF picture reader could not load.');
  assert.deepEqual(plain(ctx.run('asked')), ['heic/libheif-bundle.js', 'tiff/pako_inflate.min.js']);
});

test('an iPhone photo declaring over 100 megapixels, or a file over 50 MB, is never decoded', async () => {
  const ctx = modelContext();
  ctx.run(`globalThis.shown = 0;
    globalThis.fakeLibheif = (width, height) => ({ HeifDecoder: class { decode() {
      return [{ get_width: () => width, get_height: () => height, display: () => { shown += 1; }, free() {} }];
    } } });`);
  const convert = (width, height) => ctx.run(`heicConverter(fakeLibheif(${width}, ${height}))({ blob: new Blob([new Uint8Array(4)]) })
    .then(() => 'converted', (error) => error.message)`);
  assert.equal(await convert(12000, 9000), 'This iPhone photo is too large to show.');
  assert.equal(await convert(0, 100), 'This iPhone photo is too large to show.');
  assert.equal(ctx.run('shown'), 0);
  ctx.run('globalThis.loads = 0; loadHeic = () => { loads += 1; return Promise.reject(new Error("no")); }');
  assert.equal(await ctx.run('heicToJpeg({ length: 50 * 1024 * 1024 + 1 })'), null);
  assert.equal(ctx.run('loads'), 0);
});

test('prepPicture renames what it converts and leaves other pictures alone', async () => {
  const ctx = modelContext();
  ctx.run(`heicToJpeg = async () => new Uint8Array([0xff, 0xd8]); tiffPages = async () => new Uint8Array([0x89, 0x50]);`);
  const cases = [
    ['IMG_0001.HEIC', 'IMG_0001.jpg', true, 0xff],
    ['scan.v2.heif', 'scan.v2.jpg', true, 0xff],
    ['fax.TIFF', 'fax.png', false, 0x89],
    ['page.tif', 'page.png', false, 0x89],
    ['photo.webp', 'photo.webp', false, 1],
  ];
  for (const [name, renamed, heic, first] of cases) {
    ctx.item = { name, bytes: new Uint8Array([1]), kind: 'image' };
    await ctx.run('prepPicture(item)');
    assert.deepEqual([ctx.item.name, Boolean(ctx.item.heic), ctx.item.bytes[0]], [renamed, heic, first], name);
  }
});

test('a TIFF page chain is walked before decoding: loops refused, 15 pages at most, pages beyond the file passed over, nested directories never followed', () => {
  const ctx = modelContext();
  const UTIF = createRequire(import.meta.url)('utif2');
  const SUB_IFDS = 330;
  // What the decoder is given, and how many pages it then finds (null: refused).
  const pagesOf = (bytes) => {
    ctx.bytes = bytes;
    const chain = ctx.run('tiffPageChain(bytes)');
    return chain ? UTIF.decode(chain.buffer, { parseMN: false }).filter((ifd) => ifd.t256).length : null;
  };
  const cases = [
    ['one page', tinyTiff(1), 1],
    ['its next-page offset is its own (126 bytes)', selfLoopTiff(), null],
    ['the third page points back at the second', tinyTiff(3, { next: (i, o) => (i === 2 ? o[1] : o[i + 1]) }), null],
    ['5,000 pages', tinyTiff(5000), 15],
    ['a loop after the 15th page is never reached', tinyTiff(20, { next: (i, o) => (i === 19 ? o[0] : o[i + 1]) }), 15],
    ['the chain runs past the end', tinyTiff(2, { next: (i, o) => (i === 1 ? 1e9 : o[i + 1]) }), 2],
    ['a page claims a billion strip offsets', tinyTiff(3, { extra: (i) => (i === 1 ? [[324, LONG, 1e9, 8]] : []) }), 2],
    ['its only page claims a billion values', tinyTiff(1, { extra: () => [[324, LONG, 1e9, 8]] }), null],
    ['its sub-pages are itself', tinyTiff(2, { extra: (i, o) => [[SUB_IFDS, LONG, 1, o[i] ?? 0]] }), 2],
    ['no TIFF', Buffer.from('PK\u0003\u0004 not a picture at all'), null],
    ['too short', Buffer.from('II*'), null],
  ];
  for (const [name, bytes, pages] of cases) assert.equal(pagesOf(bytes), pages, name);
  assert.equal(selfLoopTiff().length, 126);
});
