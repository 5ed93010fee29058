// What the browser shell lets the browser keep: a page file asked for with
// this run's version (?v=) may be kept while the program runs, so that the
// viewer's next document does not fetch pdf.js's 1.2 MB worker again; the
// page itself, a file without the version, the bridge and every answer to
// the key are never kept.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { createPassword, passRightsScreen, ROOT, sharedBrowser, startProgram } from './program.mjs';
import { threePagePdf } from './pdfs.mjs';

const launched = sharedBrowser();
const VERSION = fs.readFileSync(path.join(ROOT, 'VERSION'), 'utf8').trim();
const KEPT = 'private, max-age=31536000, immutable';

test('versioned page files may be kept while the program runs; the page, unversioned files, the bridge and the key\'s answers never', async (t) => {
  const program = await startProgram();
  t.after(() => program.stop());
  const cacheOf = async (address, init) => (await fetch(`${program.origin}${address}`, init)).headers.get('cache-control');
  const cases = [
    ['the page', '', 'no-store'],
    ['the page by name', 'index.html', 'no-store'],
    ['a script of this version', `app.js?v=${VERSION}`, KEPT],
    ['pdf.js\'s worker of this version', `vendor/pdfjs/pdf.worker.min.js?v=${VERSION}`, KEPT],
    ['a script without the version', 'app.js', 'no-store'],
    ['a script of another version', 'app.js?v=0.0.1', 'no-store'],
    ['the bridge', '__ovl/bridge.js', 'no-store'],
  ];
  for (const [name, address, expected] of cases) assert.equal(await cacheOf(address), expected, name);
  const command = { method: 'POST', headers: { 'X-Ovl-Key': program.key }, body: '' };
  assert.equal(await cacheOf('ipc/app_version', command), 'no-store');
});

test('after the viewer\'s first document, pdf.js and its worker are in the browser\'s cache; the page is not', async (t) => {
  const program = await startProgram();
  t.after(() => program.stop());
  const page = await (await launched.browser.newContext()).newPage();
  t.after(() => page.context().close());
  await page.goto(program.url);
  await createPassword(page, 'river stone');
  await passRightsScreen(page);
  const pdf = Buffer.from(await threePagePdf()).toString('base64');
  await page.evaluate(async (data) => {
    addPatient({ name: 'Ann Lee', relationship: 'Self', dob: '', insChoice: 'no' });
    const ref = await OVL_STORE.saveDocument('visit.pdf', Uint8Array.from(atob(data), (c) => c.charCodeAt(0)));
    openStoredDoc(ref, 'Visit summary');
  }, pdf);
  await page.waitForFunction(() => document.querySelectorAll('#pdf-pages canvas').length === 3);
  // What the browser would answer from its cache alone, without asking the program.
  const kept = await page.evaluate(async () => {
    const cached = async (address) => fetch(address, { cache: 'only-if-cached', mode: 'same-origin' })
      .then((response) => response.ok, () => false);
    return {
      worker: await cached(pdfjsScript('pdf.worker.min.js')), module: await cached(pdfjsScript('pdf.min.js')),
      page: await cached('index.html'), workerAddress: pdfjsScript('pdf.worker.min.js'),
    };
  });
  assert.deepEqual(kept, { worker: true, module: true, page: false, workerAddress: `${program.origin}vendor/pdfjs/pdf.worker.min.js?v=${VERSION}` });
});
