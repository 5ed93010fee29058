// pdf.js as the page loads it (loadPdfjs, openPdf), in headless Chromium
// against --serve and in the real window: its text, its painting in a
// standard font the file does not carry, and a failed load tried again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage, sharedBrowser, startProgram } from './program.mjs';
import { startWindow } from './window.mjs';
import { textPdf } from './pdfs.mjs';

const shared = sharedBrowser();

// Helvetica, which pdf-lib names and does not embed.
const WORDS = ['Sunrise Family Medicine', 'Office visit on 2026-03-02'];
const pdfBase64 = async () => (await textPdf([WORDS, ['Second page']])).toString('base64');

// A function of page script (the window's channel takes its source as one
// line, so no line comments inside): the first page's words, how many dark pixels painting it
// left in its top part, where "Page 1 of 2" stands in large type, and its
// fonts whose data could not be had (pdf.js then draws a stand-in).
const READ_AND_PAINT = async (base64) => {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const doc = await openPdf(bytes);
  const page = await doc.getPage(1);
  const words = (await page.getTextContent()).items.map((item) => item.str).filter((s) => s.trim());
  const viewport = page.getViewport({ scale: 1 });
  const canvas = document.createElement('canvas');
  canvas.width = Math.floor(viewport.width);
  canvas.height = Math.floor(viewport.height);
  await page.render({ canvas, canvasContext: canvas.getContext('2d'), viewport }).promise;
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, 110);
  let dark = 0;
  for (let i = 0; i < data.length; i += 4) if (data[i + 3] > 0 && data[i] + data[i + 1] + data[i + 2] < 200) dark += 1;
  const { OPS } = await loadPdfjs();
  const operators = await page.getOperatorList();
  const fonts = new Set(operators.fnArray.flatMap((op, i) => (op === OPS.setFont ? [operators.argsArray[i][0]] : [])));
  const missing = [...fonts].filter((name) => page.commonObjs.get(name).missingFile);
  const pages = doc.numPages;
  await doc.destroy();
  return { pages, words, dark, fonts: fonts.size, missing, shared: (await loadPdfjs()) === (await loadPdfjs()) };
};

function checkRead(result) {
  assert.equal(result.pages, 2);
  assert.deepEqual(result.words, ['Page 1 of 2', ...WORDS]);
  assert.ok(result.dark > 400, `the heading's text was not painted (${result.dark} dark pixels)`);
  assert.deepEqual([result.fonts, result.missing], [1, []], 'the standard font came from the page');
  assert.equal(result.shared, true, 'pdf.js is loaded once for the page');
}

test("in Chromium, pdf.js loads from the page, reads a page's words and paints a font it fetches", async (t) => {
  const program = await startProgram();
  t.after(() => program.stop());
  const page = await openPage(shared.browser, program);
  const fetched = [];
  page.on('requestfinished', (request) => fetched.push(new URL(request.url()).pathname));
  // The first load of the module fails, as a lost file would; the next call loads it.
  let refused = 0;
  await page.route('**/vendor/pdfjs/pdf.min.js?v=*', (route) => (refused++ === 0 ? route.abort() : route.continue()));
  await page.waitForFunction(() => typeof loadPdfjs === 'function');
  const failed = await page.evaluate(() => loadPdfjs().then(() => 'loaded', () => 'failed'));
  assert.equal(failed, 'failed');

  checkRead(await page.evaluate(READ_AND_PAINT, await pdfBase64()));
  assert.ok(fetched.includes('/vendor/pdfjs/pdf.worker.min.js'), "the worker came from the page's folder");
  assert.ok(fetched.some((p) => p.startsWith('/vendor/pdfjs/standard_fonts/')), `no standard font was fetched: ${fetched}`);
  assert.ok(!fetched.some((p) => /sandbox/.test(p)), 'the scripting sandbox was loaded');
});

test("in the window (not an http page), pdf.js reads a page's words and paints text in a font the file lacks", async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return location.protocol === 'ovl:' && typeof loadPdfjs === 'function'", 30000);
  const result = await win.evaluate(`return await (${READ_AND_PAINT})(${JSON.stringify(await pdfBase64())})`);
  checkRead(result);
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  await win.exited;
});
