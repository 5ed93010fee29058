#!/usr/bin/env node
// Times the document viewer drawing a generated 50-page text PDF in the served
// page (--serve and headless Chromium): the page box scrolled to each page in
// turn until all 50 are painted, next to pdf.js alone in the same page
// rendering the same 50 pages at the same pixel sizes one after another:
// once on a new canvas for each page, and once on one canvas used again for
// every page, which the web view makes far cheaper (the viewer itself keeps
// a few canvases and uses them again).
//
//   node bench/viewer.mjs [ROUNDS]
//
// Both use the one opened document, so fonts and parsed pages are shared.
// Rounds alternate after a warm-up; medians. Goal: the viewer within 1.3x of
// pdf.js alone.
import { launchBrowser, startProgram } from '../test/e2e/program.mjs';
import { plantPatients } from '../test/e2e/records.mjs';
import { longPdf } from '../test/e2e/pdfs.mjs';

const rounds = Number(process.argv[2]) || 9;
const PAGES = 50;

// Inside the page.
async function timeInPage({ ref, rounds }) {
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  await openStoredDoc(ref, 'Bench');
  const box = document.getElementById('pdf-pages');
  const viewer = OVL_TEST.viewer;
  const { token, doc } = viewer();
  const settle = async () => {
    while (viewer().drawing.painting) await viewer().drawing.painting;
  };

  // The viewer from a fresh drawing (as Fit Width gives) to the last page painted.
  async function viewerRound() {
    box.scrollTop = 0;
    const start = performance.now();
    await renderPages(token);
    const { slots } = viewer().drawing;
    for (const slot of slots) {
      box.scrollTop = slot.canvas.offsetTop;
      // What the page's scroll route does when the box scrolls.
      viewerScrolled();
      await settle();
      if (!slot.painted) throw new Error('a page in view was not painted');
    }
    return performance.now() - start;
  }

  // pdf.js alone: the same pages at the same pixel sizes, one after another,
  // each on a new canvas or all on one.
  async function aloneRound(sizes, oneCanvas) {
    const start = performance.now();
    const shared = document.createElement('canvas');
    for (let number = 1; number <= doc.numPages; number += 1) {
      const page = await doc.getPage(number);
      const size = sizes[number - 1];
      const canvas = oneCanvas ? shared : document.createElement('canvas');
      if (canvas.width !== size.paintWidth) canvas.width = size.paintWidth;
      if (canvas.height !== size.paintHeight) canvas.height = size.paintHeight;
      await page.render({ canvas, canvasContext: canvas.getContext('2d'), viewport: page.getViewport({ scale: size.paintScale }) }).promise;
      if (!oneCanvas) {
        canvas.width = 0;
        canvas.height = 0;
      }
    }
    shared.width = 0;
    shared.height = 0;
    return performance.now() - start;
  }

  await viewerRound();
  const sizes = viewer().drawing.slots.map(({ paintWidth, paintHeight, paintScale }) => ({ paintWidth, paintHeight, paintScale }));
  await aloneRound(sizes, false);
  await aloneRound(sizes, true);
  const shown = [];
  const alone = [];
  const aloneOne = [];
  for (let i = 0; i < rounds; i += 1) {
    gc();
    shown.push(await viewerRound());
    gc();
    alone.push(await aloneRound(sizes, false));
    gc();
    aloneOne.push(await aloneRound(sizes, true));
  }
  return { viewer: median(shown), alone: median(alone), aloneOne: median(aloneOne), pixels: `${sizes[0].paintWidth}x${sizes[0].paintHeight}`, pages: doc.numPages };
}

const program = await startProgram();
const browser = await launchBrowser(['--js-flags=--expose-gc']);
try {
  await program.invoke('set_password', { password: 'bench bench', hint: '' });
  plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
  const page = await (await browser.newContext({ viewport: { width: 1400, height: 900 } })).newPage();
  await page.goto(program.url);
  await page.waitForSelector('#patient-select');
  const bytes = [...await longPdf(PAGES)];
  const ref = await page.evaluate((data) => OVL_STORE.saveDocument('long.pdf', Uint8Array.from(data)), bytes);
  const { viewer, alone, aloneOne, pixels, pages } = await page.evaluate(timeInPage, { ref, rounds });
  const rate = (ms) => (pages / (ms / 1000)).toFixed(1);
  console.log(`${pages}-page text PDF at Fit (${pixels} pixels a page), median of ${rounds} alternated rounds`);
  console.log(`viewer, scrolled page by page: ${viewer.toFixed(0)} ms, ${rate(viewer)} pages/s`);
  console.log(`pdf.js alone, a new canvas a page: ${alone.toFixed(0)} ms, ${rate(alone)} pages/s`);
  console.log(`pdf.js alone, one canvas for all: ${aloneOne.toFixed(0)} ms, ${rate(aloneOne)} pages/s`);
  console.log(`ratio ${(viewer / alone).toFixed(2)}x to a new canvas a page, ${(viewer / aloneOne).toFixed(2)}x to one canvas (goal: within 1.3x)`);
} finally {
  await browser.close();
  await program.stop();
}
