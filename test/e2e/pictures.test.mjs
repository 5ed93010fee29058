// iPhone photos and TIFF scans converted under the page's real content
// security policy: in headless Chromium against --serve and in the window.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { launchBrowser, startProgram } from './program.mjs';
import { openOnPatients, plantPatients } from './records.mjs';
import { windowWithPatient } from './window.mjs';
import { makePictures, base64Of, CONVERT_TIFF, TIFF_ROWS, CONVERT_HEIC, TIFF_THROUGH_PAGE } from './pictures.mjs';
import { selfLoopTiff } from '../page/tiffs.mjs';

let browser;
let program;
let pictures;

before(async () => {
  pictures = makePictures();
  browser = await launchBrowser();
  program = await startProgram();
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
});

after(async () => {
  await browser?.close();
  await program?.stop();
  if (pictures) fs.rmSync(pictures.dir, { recursive: true, force: true });
});

const GREY = [221, 221, 221];

test('TIFFs in Chromium: pages stacked at 1,700 pixels with grey bands, 15 pages kept, Deflate read, a huge page never decoded', async () => {
  const { page, errors } = await openOnPatients(browser, program);
  const convert = (file) => page.evaluate(CONVERT_TIFF, base64Of(file));
  // 2,550-pixel pages scaled to 1,700: 330 rows become 220, each followed by 20 grey rows.
  assert.deepEqual(await convert(pictures.three), { width: 1700, height: 3 * 240, png: true, decoded: 3 });
  const rows = await page.evaluate(TIFF_ROWS, { base64: base64Of(pictures.three), rows: [10, 219, 220, 239, 240, 250, 719] });
  assert.deepEqual(rows, [[255, 255, 255], [255, 255, 255], GREY, GREY, [0, 0, 0], [0, 0, 0], GREY]);
  // An 800 and a 2,400 pixel page: both at 1,700.
  assert.deepEqual(await convert(pictures.mixed), { width: 1700, height: 850 + 20 + 425 + 20, png: true, decoded: 2 });
  assert.deepEqual(await convert(pictures.twenty), { width: 100, height: 15 * 70, png: true, decoded: 15 });
  assert.deepEqual(await convert(pictures.deflate), { width: 300, height: 220, png: true, decoded: 1 });
  // The page declaring 60,000 by 60,000 pixels is skipped before it is decoded.
  assert.deepEqual(await convert(pictures.huge), { width: 100, height: 120, png: true, decoded: 1 });
  const hugeOnly = Buffer.from(base64Of(pictures.huge), 'base64');
  assert.deepEqual(await page.evaluate(CONVERT_TIFF, hugeOnly.subarray(0, 600).toString('base64')),
    { error: 'This TIFF picture could not be opened.', decoded: 0 });
  assert.deepEqual(errors, []);
});

// A page chain that loops is refused before any decoding, beside the form and
// from Attach The Paper alike, and the form keeps what was typed.
const LOOP_REFUSED = {
  chooser: true,
  fromBatch: "This file can't be shown here (This TIFF picture could not be opened.). It's still saved with the entry.",
  fromForm: "This file can't be shown here (This TIFF picture could not be opened.). It's still saved with the entry.",
  form: true,
  typed: 'Fax cover',
};

test('a TIFF whose next-page offset is its own, in Chromium: refused at once, through Add Records and Attach The Paper', async () => {
  const { page, errors } = await openOnPatients(browser, program);
  const loop = selfLoopTiff().toString('base64');
  assert.deepEqual(await page.evaluate(CONVERT_TIFF, loop), { error: 'This TIFF picture could not be opened.', decoded: 0 });
  assert.deepEqual(await page.evaluate(TIFF_THROUGH_PAGE, loop), LOOP_REFUSED);
  assert.deepEqual(errors, []);
});

test('iPhone photos in Chromium: .HEIC and .heif become JPEGs; with the reader blocked every photo fails alike until reload and is stored as picked', async () => {
  const { page, errors } = await openOnPatients(browser, program);
  for (const file of [pictures.heic, pictures.heif]) {
    assert.deepEqual(await page.evaluate(CONVERT_HEIC, base64Of(file)), { jpeg: true, width: 320, height: 240 });
  }
  assert.deepEqual(errors, []);

  const blocked = await (await browser.newContext()).newPage();
  let asked = 0;
  await blocked.route('**/vendor/heic/libheif-bundle.js', (route) => {
    asked += 1;
    return route.abort();
  });
  await blocked.goto(program.url);
  await blocked.waitForSelector('#patient-select');
  for (let i = 0; i < 2; i += 1) {
    assert.deepEqual(await blocked.evaluate(CONVERT_HEIC, base64Of(pictures.heic)), { error: 'The iPhone photo reader could not load.' });
  }
  assert.equal(asked, 1, 'the reader is asked for once per page load');
  // Through Add Records the photo is stored as it was picked.
  await blocked.evaluate(() => OVL_TEST.act('import-records', document.body));
  await blocked.setInputFiles('#add-records-file', pictures.heic);
  await blocked.click('#modal-body [data-action="entry-as-record"]');
  await blocked.waitForSelector('#rec-confirm');
  assert.match(await blocked.textContent('#modal-body'), /IMG_0001\.HEIC/);
  assert.match(await blocked.textContent('#modal-body'), /Fill this in from the picture/);
  await blocked.click('#rec-confirm button[type="submit"]');
  await blocked.waitForSelector('#modal-body h2:text("Saved To Medical Records")');
  const record = await blocked.evaluate(() => OVL_TEST.model().records[0]);
  assert.deepEqual([record.fileName, record.name], ['IMG_0001.HEIC', 'IMG 0001']);
  assert.match(record.file, /^stored:.*IMG_0001\.HEIC$/);
});

test('a .jpg and a TIFF through Add Records: shown to be read, stored, then shown in an image from an object address', async () => {
  const { page, errors } = await openOnPatients(browser, program);
  await page.evaluate(() => OVL_TEST.act('import-records', document.body));
  const before = await page.evaluate(() => OVL_TEST.model().records.length);
  await page.setInputFiles('#add-records-file', [pictures.jpg, pictures.three]);
  for (let i = 0; i < 2; i += 1) {
    await page.click('#modal-body [data-action="entry-as-record"]');
    await page.waitForSelector('#rec-confirm');
    // The picture it asks to be read from is shown above the boxes.
    await page.waitForFunction(() => document.querySelector('#rec-paper img')?.complete);
    assert.ok(await page.evaluate(() => document.querySelector('#rec-paper img').naturalWidth > 0));
    await page.click('#rec-confirm button[type="submit"]');
    await page.waitForFunction((n) => OVL_TEST.model().records.length === n, before + i + 1);
  }
  await page.waitForSelector('#modal-body h2:text("Saved To Medical Records")');
  const names = await page.evaluate(() => OVL_TEST.model().records.map((r) => r.fileName).sort());
  assert.ok(names.includes('photo.jpg') && names.includes('three.png'), names.join(', '));
  const ref = await page.evaluate(() => OVL_TEST.model().records.find((r) => r.fileName === 'photo.jpg').file);
  await page.evaluate((stored) => openStoredDoc(stored, 'photo.jpg'), ref);
  await page.waitForSelector('#pdf-pages img.viewer-picture');
  const shown = await page.evaluate(() => {
    const image = document.querySelector('#pdf-pages img');
    return { src: image.src.startsWith('blob:'), width: image.naturalWidth, frames: document.querySelectorAll('iframe, object, embed').length };
  });
  assert.deepEqual(shown, { src: true, width: 320, frames: 0 });
  assert.deepEqual(errors, []);
});

test('in the window, TIFFs and an iPhone photo are converted as in Chromium, and a looping TIFF is refused', async (t) => {
  const win = await windowWithPatient(t);
  const tiff = await win.evaluate(`return await (${CONVERT_TIFF})(${JSON.stringify(base64Of(pictures.mixed))})`);
  assert.deepEqual(tiff, { width: 1700, height: 1315, png: true, decoded: 2 });
  const huge = await win.evaluate(`return await (${CONVERT_TIFF})(${JSON.stringify(base64Of(pictures.huge))})`);
  assert.deepEqual(huge, { width: 100, height: 120, png: true, decoded: 1 });
  const loop = JSON.stringify(selfLoopTiff().toString('base64'));
  assert.deepEqual(await win.evaluate(`return await (${TIFF_THROUGH_PAGE})(${loop})`), LOOP_REFUSED);
  const heic = await win.evaluate(`return await (${CONVERT_HEIC})(${JSON.stringify(base64Of(pictures.heic))})`);
  assert.deepEqual(heic, { jpeg: true, width: 320, height: 240 });
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  await win.exited;
});
