// Pictures the conversion tests pick, made here with Debian's tools: iPhone
// photos by heif-enc (libheif-examples), TIFFs by ImageMagick's convert.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// Pages of one plain colour each: [width, height, colour].
function tiff(dir, name, pages, compress = 'LZW') {
  const file = path.join(dir, name);
  const args = pages.flatMap(([width, height, colour]) => ['-size', `${width}x${height}`, `xc:${colour}`]);
  execFileSync('convert', [...args, '-compress', compress, file]);
  return file;
}

// The first page's declared width and height set to `size` (SHORT or LONG
// tags of a little-endian TIFF), its pixels left as they were.
function declareHugeFirstPage(file, size) {
  const bytes = fs.readFileSync(file);
  if (bytes.toString('latin1', 0, 2) !== 'II') throw new Error('expected a little-endian TIFF');
  const ifd = bytes.readUInt32LE(4);
  const count = bytes.readUInt16LE(ifd);
  for (let i = 0; i < count; i += 1) {
    const at = ifd + 2 + i * 12;
    const tag = bytes.readUInt16LE(at);
    if (tag !== 256 && tag !== 257) continue;
    const type = bytes.readUInt16LE(at + 2);
    if (type === 3) bytes.writeUInt16LE(size, at + 8);
    else bytes.writeUInt32LE(size, at + 8);
  }
  fs.writeFileSync(file, bytes);
}

// Every picture the tests use, in a new temporary folder: { name: path }.
export function makePictures() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-pictures-'));
  const png = path.join(dir, 'photo.png');
  execFileSync('convert', ['-size', '320x240', 'gradient:red-blue', png]);
  const jpg = path.join(dir, 'photo.jpg');
  execFileSync('convert', [png, jpg]);
  const heic = path.join(dir, 'IMG_0001.HEIC');
  execFileSync('heif-enc', ['-q', '80', '-o', heic, png], { stdio: 'ignore' });
  const heif = path.join(dir, 'scan.heif');
  fs.copyFileSync(heic, heif);
  const huge = tiff(dir, 'huge.tif', [[16, 16, 'black'], [100, 100, 'gray50']], 'None');
  declareHugeFirstPage(huge, 60000);
  return {
    dir, png, jpg, heic, heif, huge,
    three: tiff(dir, 'three.tif', [[2550, 330, 'white'], [2550, 330, 'black'], [2550, 330, 'white']]),
    mixed: tiff(dir, 'mixed.tif', [[800, 400, 'black'], [2400, 600, 'white']]),
    twenty: tiff(dir, 'twenty.tif', Array.from({ length: 20 }, (_, i) => [100, 50, i % 2 ? 'white' : 'black'])),
    deflate: tiff(dir, 'deflate.tif', [[300, 200, 'white']], 'Zip'),
  };
}

export const base64Of = (file) => fs.readFileSync(file).toString('base64');

// Functions of page script: Chromium is given them as they are, the window's
// channel their source on one line (so they hold no line comment).
// The TIFF converted,
// as the result PNG's size and how many pages were decoded; or the failure's
// message.
export const CONVERT_TIFF = async (base64) => {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const UTIF = await loadTiff();
  const decode = UTIF.decodeImage;
  let decoded = 0;
  UTIF.decodeImage = (...args) => { decoded += 1; return decode.apply(UTIF, args); };
  try {
    const png = await tiffPages(bytes);
    const bitmap = await createImageBitmap(new Blob([png], { type: 'image/png' }));
    return { width: bitmap.width, height: bitmap.height, png: png[1] === 0x50 && png[2] === 0x4e, decoded };
  } catch (error) {
    return { error: error.message, decoded };
  } finally {
    UTIF.decodeImage = decode;
  }
};

// The colour at the middle of the given rows of a converted TIFF.
export const TIFF_ROWS = async ({ base64, rows }) => {
  const png = await tiffPages(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
  const bitmap = await createImageBitmap(new Blob([png], { type: 'image/png' }));
  const canvas = document.createElement('canvas');
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  return rows.map((y) => Array.from(context.getImageData(Math.floor(bitmap.width / 2), y, 1, 1).data.slice(0, 3)));
};

// An iPhone photo converted: the JPEG's size, or the failure's message.
export const CONVERT_HEIC = async (base64) => {
  try {
    const jpeg = await heicToJpeg(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
    const bitmap = await createImageBitmap(new Blob([jpeg], { type: 'image/jpeg' }));
    return { jpeg: jpeg[0] === 0xff && jpeg[1] === 0xd8, width: bitmap.width, height: bitmap.height };
  } catch (error) {
    return { error: error.message };
  }
};

// A TIFF picked in Add
// Records and opened beside the Other form, then attached again from inside
// the form, its name changed, after a box was typed in. What each showed, and
// whether the form and what was typed stayed.
export const TIFF_THROUGH_PAGE = async (base64) => {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const pick = (input, name) => {
    const files = new DataTransfer();
    files.items.add(new File([bytes], name, { type: 'image/tiff' }));
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
  };
  const until = async (test) => {
    for (let i = 0; i < 300; i += 1) {
      if (test()) return true;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return false;
  };
  const shown = () => (document.querySelector('#entry-paper-view') || {}).textContent || '';
  OVL_TEST.act('import-records', document.body);
  pick(document.getElementById('add-records-file'), 'fax.tif');
  const chooser = await until(() => /What Are You Entering\?fax\.tif/.test(document.getElementById('modal-body').textContent));
  document.querySelector('#modal-body [data-action="entry-start"][data-tpl="other"]').click();
  await until(() => /can't be shown/.test(shown()));
  const fromBatch = shown();
  const label = document.querySelector('#entry-form [data-free-field="label"]');
  label.value = 'Fax cover';
  label.dispatchEvent(new Event('change', { bubbles: true }));
  pick(document.getElementById('entry-paper'), 'again.tiff');
  await until(() => /again\.tiff/.test(document.querySelector('.entry-paper-head').textContent) && /can't be shown/.test(shown()));
  return {
    chooser, fromBatch, fromForm: shown(),
    form: Boolean(document.getElementById('entry-root')),
    typed: document.querySelector('#entry-form [data-free-field="label"]').value,
  };
};
