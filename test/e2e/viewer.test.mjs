// The document viewer against the real program: documents stored through
// save_document and opened from the Medical Records page, in headless
// Chromium (--serve) and in the WebKitGTK window.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createPassword, passRightsScreen, ROOT, sharedBrowser, startProgram } from './program.mjs';
import { openWatched } from './records.mjs';
import { startWindow } from './window.mjs';
import { longPdf, pngBytes, threePagePdf } from './pdfs.mjs';

const launched = sharedBrowser();
const SHARED_PDF = path.join(ROOT, '..', 'shared', 'fixtures', 'pdf');
const shared = (name) => fs.readFileSync(path.join(SHARED_PDF, name));

// Record name, stored file name and bytes.
async function documents() {
  const broken = pngBytes(40, 40);
  broken.fill(7, 40);
  return [
    ['Visit summary', 'visit.pdf', await threePagePdf()],
    ['Photo of the bill', 'scan.pdf', pngBytes(300, 200)],
    ['Advance directive', 'directive.pdf', shared('hl7_advance_directive_iTextSharp.pdf')],
    ['Locked note', 'locked.pdf', shared('va_owner_password_restricted.pdf')],
    ['Damaged file', 'damaged.pdf', shared('va_malformed_no_trailer.pdf')],
    ['Smudged photo', 'smudged.png', broken],
    ['Long letter', 'long.pdf', await longPdf(50)],
  ].map(([name, file, bytes]) => ({ name, file, data: Buffer.from(bytes).toString('base64') }));
}

// Run in the page: a patient, and one record per document, each stored through save_document.
const STORE_RECORDS = `async (docs) => {
  addPatient({ name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03', insChoice: 'no' });
  applyProfile(1);
  for (const doc of docs) {
    const bytes = Uint8Array.from(atob(doc.data), (c) => c.charCodeAt(0));
    const ref = await OVL_STORE.saveDocument(doc.file, bytes);
    D.records.push({ uid: 'r-' + doc.file, type: 'Other', name: doc.name, dos: '2026-03-02', file: ref, fileName: doc.file, text: '' });
  }
  afterChange();
  closeModal();
  render('records');
  return true;
}`;

// What the viewer shows now: the zoom text, whether the bar shows, the
// canvases (their displayed width, pixel size, whether any pixel is not
// white, and a sum of their pixels that tells pages apart), a picture, a callout.
const VIEWER_STATE = `() => {
  const box = document.getElementById('pdf-pages');
  const canvases = [...box.querySelectorAll('canvas')].map((canvas) => {
    let inked = false;
    let sum = 0;
    if (canvas.width > 0) {
      const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      for (let i = 0; i < data.length && !inked; i += 4) inked = data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200;
      for (let i = 0; i < data.length; i += 4) sum = (sum + (255 - data[i]) * ((i >> 2) % 65521 + 1)) % 4294967291;
    }
    return { css: canvas.style.width, pixels: canvas.width * canvas.height, inked, sum };
  });
  const image = box.querySelector('img');
  return {
    zoom: document.getElementById('zoom-label').textContent,
    bar: !document.getElementById('viewer-bar').hidden,
    canvases,
    picture: image ? { src: image.src.slice(0, 5), width: image.naturalWidth, alt: image.alt } : null,
    callout: box.querySelector('.callout') ? box.querySelector('.callout').textContent : null,
    busy: Boolean(viewer && viewer.drawing && viewer.drawing.painting),
  };
}`;

async function openRecordDocument(page, name) {
  await page.evaluate(() => closeModal());
  const row = page.locator('#content tbody tr', { hasText: name });
  await row.locator('[data-action="open-stored"]').click();
}

// The viewer once its painter has nothing left to do (the page's policy
// refuses waitForFunction's strings, so this polls).
async function settled(page, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const state = await page.evaluate(`(${VIEWER_STATE})()`);
    const loading = state.canvases.length === 0 && !state.picture && !state.callout;
    if (!state.busy && !loading) return state;
    if (Date.now() > end) throw new Error(`the viewer did not settle: ${JSON.stringify(state)}`);
    await page.waitForTimeout(50);
  }
}

async function scrollTo(page, index) {
  await page.evaluate((i) => {
    const box = document.getElementById('pdf-pages');
    box.scrollTop = box.querySelectorAll('canvas')[i].offsetTop;
  }, index);
  // The scroll event comes on the next frame.
  await page.waitForTimeout(100);
  return settled(page);
}

async function startWithRecords(t) {
  const program = await startProgram();
  t.after(() => program.stop());
  const { page, problems } = await openWatched(launched.browser, program);
  await createPassword(page, 'river stone');
  await passRightsScreen(page);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  await page.evaluate(`(${STORE_RECORDS})(${JSON.stringify(await documents())})`);
  await page.waitForSelector('#content tbody tr');
  return { page, problems };
}

test('in Chromium: PDFs paint page by page with zoom, a PNG named .pdf is a picture, failures say so', async (t) => {
  const { page, problems } = await startWithRecords(t);
  assert.deepEqual(await page.locator('#content tbody tr td:nth-child(5)').allInnerTexts(), [
    'Visit\nOpen PDF', 'Visit\nOpen PDF', 'Visit\nOpen PDF', 'Visit\nOpen PDF', 'Visit\nOpen PDF', 'Visit\nOpen Picture', 'Visit\nOpen PDF',
  ].map((text) => text.replace('\n', ' ')));

  await openRecordDocument(page, 'Visit summary');
  assert.equal(await page.textContent('#modal-body h2'), 'Visit Summary');
  let state = await settled(page);
  assert.equal(state.canvases.length, 3);
  assert.equal(state.zoom, 'Fit');
  assert.equal(state.canvases[0].inked, true, 'the first page is painted');
  for (const index of [1, 2]) state = await scrollTo(page, index);
  assert.deepEqual(state.canvases.map((c) => c.inked), [true, true, true], 'each page painted once in view');

  // Zoom: six times in stays at 300 %; out; Fit Width.
  const fitWidth = Number.parseInt(state.canvases[0].css, 10);
  const zoomed = [];
  for (let i = 0; i < 6; i += 1) {
    await page.click('#viewer-bar [data-zoom="in"]');
    zoomed.push((await settled(page)).zoom);
  }
  assert.deepEqual(zoomed, ['125%', '156%', '195%', '244%', '300%', '300%']);
  const wide = Number.parseInt((await settled(page)).canvases[0].css, 10) / fitWidth;
  assert.ok(Math.abs(wide - 3) < 0.01, `300 % drew pages ${wide} times as wide as Fit`);
  await page.click('#viewer-bar [data-zoom="out"]');
  assert.equal((await settled(page)).zoom, '240%');
  await page.click('#viewer-bar [data-zoom="fit"]');
  state = await scrollTo(page, 0);
  assert.deepEqual([state.zoom, state.canvases[0].css, state.canvases[0].inked], ['Fit', `${fitWidth}px`, true]);

  // A narrow dialog still gets pages 260 pixels wide.
  await page.evaluate(() => { document.getElementById('modal').style.width = '200px'; });
  await page.click('#viewer-bar [data-zoom="fit"]');
  assert.equal((await settled(page)).canvases[0].css, '260px');
  await page.evaluate(() => { document.getElementById('modal').style.width = ''; });

  // A PNG saved under a .pdf name: a picture by its bytes, the bar hidden; its address released on closing.
  await openRecordDocument(page, 'Photo of the bill');
  await page.waitForSelector('#pdf-pages img.viewer-picture');
  await page.waitForFunction(() => document.querySelector('#pdf-pages img').complete);
  state = await page.evaluate(`(${VIEWER_STATE})()`);
  assert.deepEqual([state.bar, state.picture, state.callout], [false, { src: 'blob:', width: 300, alt: 'Photo of the bill' }, null]);
  const address = await page.getAttribute('#pdf-pages img', 'src');
  await page.click('#modal .modal-close');
  assert.equal(await page.evaluate((src) => fetch(src).then(() => 'still there', () => 'released'), address), 'released');

  for (const [name, pages] of [['Advance directive', 7], ['Locked note', 1]]) {
    await openRecordDocument(page, name);
    state = await settled(page);
    assert.deepEqual([state.canvases.length, state.canvases[0].inked, state.callout], [pages, true, null], name);
  }

  await openRecordDocument(page, 'Damaged file');
  state = await settled(page);
  assert.match(state.callout, /^This document could not be displayed\S.+/);
  assert.ok(await page.locator('#modal[open]').count(), 'the dialog stays open');

  await openRecordDocument(page, 'Smudged photo');
  await page.waitForSelector('#pdf-pages .callout');
  assert.equal(await page.textContent('#pdf-pages .callout'),
    "This kind of picture can't be shown hereIt's saved safely with the record. The words we read from it are under View on the record.");
  assert.deepEqual(problems, []);
});

test('in Chromium: a 50-page PDF at 300 % holds pixels only near the view, and closing stops the painting', async (t) => {
  const { page, problems } = await startWithRecords(t);
  await openRecordDocument(page, 'Long letter');
  await settled(page);
  for (let i = 0; i < 5; i += 1) await page.click('#viewer-bar [data-zoom="in"]');
  let state = await settled(page);
  assert.equal(state.zoom, '300%');
  const near = (s) => s.canvases.flatMap((c, i) => (c.pixels > 0 ? [i] : []));
  assert.deepEqual(near(state), [0]);
  assert.ok(state.canvases[0].pixels <= 16e6, `${state.canvases[0].pixels} pixels on one canvas`);
  state = await scrollTo(page, 25);
  assert.ok(near(state).every((i) => i >= 24 && i <= 26) && near(state).includes(25), `painted: ${near(state)}`);
  assert.ok(state.canvases[25].inked);
  const page25 = state.canvases[25].sum;
  state = await scrollTo(page, 49);
  assert.ok(near(state).every((i) => i >= 47), `painted: ${near(state)}`);
  // Back again: the page is painted anew, on a canvas other pages have had.
  state = await scrollTo(page, 25);
  assert.ok(near(state).every((i) => i >= 24 && i <= 26) && near(state).includes(25), `painted: ${near(state)}`);
  assert.equal(state.canvases[25].sum, page25, 'page 25 shows page 25 again');

  // Closing while the painter works: nothing is painted after.
  await page.evaluate(() => {
    window.paintsStarted = 0;
    const paint = paintSlot;
    paintSlot = (...args) => { window.paintsStarted += 1; return paint(...args); };
    handleAction('doc-zoom', { dataset: { zoom: 'fit' } });
  });
  await page.waitForFunction(() => window.paintsStarted > 0);
  const atClose = await page.evaluate(() => { closeModal(); return window.paintsStarted; });
  await page.waitForTimeout(1500);
  assert.deepEqual(await page.evaluate(() => [window.paintsStarted, viewer,
    [...document.querySelectorAll('#pdf-pages canvas')].filter((c) => c.width > 0).length]), [atClose, null, 0]);
  assert.deepEqual(problems, []);
});

test('in the window: the 3-page PDF and the PNG open and paint, and zoom works', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return location.protocol === 'ovl:' && !!document.querySelector('#ovl-auth form input[name=p2]')", 30000);
  await win.evaluate(`const form = document.querySelector('#ovl-auth form');
    form.p1.value = 'river stone'; form.p2.value = 'river stone'; form.requestSubmit(); await OVL_READY; return true`);
  await win.waitFor("return document.querySelector('#page-title').textContent === 'Welcome To Ovalune'");
  const docs = (await documents()).filter((doc) => ['visit.pdf', 'scan.pdf'].includes(doc.file));
  await win.evaluate(`return await (${STORE_RECORDS})(${JSON.stringify(docs)})`);
  const state = () => win.evaluate(`return (${VIEWER_STATE})()`);
  const settledInWindow = async (test) => {
    await win.waitFor(`const s = (${VIEWER_STATE})(); return !s.busy && (${test})(s)`, 30000);
    return state();
  };

  await win.evaluate("document.querySelector('#content [data-action=\"open-stored\"][data-uid=\"r-visit.pdf\"]').click(); return true");
  let shown = await settledInWindow('(s) => s.canvases.length === 3 && s.canvases[0].inked');
  assert.equal(shown.zoom, 'Fit');
  const fitWidth = Number.parseInt(shown.canvases[0].css, 10);
  for (const expected of ['125%', '156%']) {
    await win.evaluate("document.querySelector('#viewer-bar [data-zoom=\"in\"]').click(); return true");
    shown = await settledInWindow(`(s) => s.zoom === '${expected}' && s.canvases[0].inked`);
  }
  assert.ok(Math.abs(Number.parseInt(shown.canvases[0].css, 10) / fitWidth - 1.5625) < 0.01);
  await win.evaluate("document.querySelector('#viewer-bar [data-zoom=\"fit\"]').click(); return true");
  shown = await settledInWindow("(s) => s.zoom === 'Fit' && s.canvases[0].inked");
  assert.equal(shown.canvases[0].css, `${fitWidth}px`);

  await win.evaluate("closeModal(); document.querySelector('#content [data-action=\"open-stored\"][data-uid=\"r-scan.pdf\"]').click(); return true");
  await win.waitFor("const img = document.querySelector('#pdf-pages img'); return !!img && img.complete && img.naturalWidth > 0");
  shown = await state();
  assert.deepEqual([shown.bar, shown.picture], [false, { src: 'blob:', width: 300, alt: 'Photo of the bill' }]);
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  await win.exited;
});
