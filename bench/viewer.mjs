#!/usr/bin/env node
// The document viewer on a generated 200-page text PDF, in Chromium (--serve)
// and in the window (WebKitGTK under Xvfb), each next to pdf.js alone in the
// same page:
//
//   node bench/viewer.mjs [ROUNDS] [ENGINE ...]
//
// - first page: from opening the stored document in the viewer to its first
//   page painted, next to pdf.js alone opening the same bytes (already in
//   the page) and rendering page 1 at the same pixel size. The viewer's time
//   includes reading the document from the program, printed beside.
// - pages/s: the viewer's page box scrolled to each page in turn from a fresh
//   drawing until all 200 are painted, next to pdf.js alone rendering the same
//   pages at the same pixel sizes one after another on one reused canvas.
//   Each works on a document just opened, page 1 alone painted, so neither
//   finds the others' parsed pages. Side figures: pdf.js alone on a new
//   canvas for each page, and on one canvas while a box like the viewer's, of
//   empty pages, is scrolled to each page in turn (what the web view's own
//   repainting of the scrolled box costs: in the window under Xvfb, which
//   repaints without compositing, it is most of the viewer's time).
//
// pdf.js alone takes its fonts from the same place as the viewer, so both
// paint the same glyphs. Goal: the viewer within 1.3x of pdf.js alone on
// each. Rounds alternate after a warm-up; medians.
import os from 'node:os';
import { freshHome } from '../test/e2e/program.mjs';
import { plantPatients } from '../test/e2e/records.mjs';
import { longPdf } from '../test/e2e/pdfs.mjs';
import { ENGINES, median, openEngine, plantedHome, unlock } from './engines.mjs';

const rounds = Number(process.argv[2]) || 5;
const chosen = process.argv.slice(3).filter((arg) => ENGINES.includes(arg));
const engines = chosen.length ? chosen : ENGINES;
const PAGES = 200;
const GOAL = 1.3;

// In the page. The window takes each as one line of source: no line comments.

/* Stores the document and keeps its bytes in the page for pdf.js alone. */
async function setUp(data) {
  const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
  const ref = await OVL_STORE.saveDocument('long.pdf', bytes);
  window.BENCH = { ref, bytes };
  return true;
}

const collect = () => (typeof gc === 'function' ? gc() : undefined);

/* Opening the stored document in the viewer to its first page painted; the
   viewer stays open with that page painted. */
async function viewerFirstPage() {
  closeModal();
  collect();
  const begin = performance.now();
  const painted = new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      const box = document.getElementById('pdf-pages');
      const first = box && box.firstElementChild;
      if (first && first.tagName === 'CANVAS' && first.width > 0) {
        observer.disconnect();
        resolve(performance.now());
      }
    });
    observer.observe(document.body, { childList: true, subtree: true });
  });
  const opened = openStoredDoc(BENCH.ref, 'Bench');
  const at = await painted;
  await opened;
  const read = performance.now();
  await OVL_STORE.readDocument(BENCH.ref);
  const { paintWidth, paintHeight, paintScale } = OVL_TEST.viewer().drawing.slots[0];
  return { took: at - begin, read: performance.now() - read, size: { paintWidth, paintHeight, paintScale } };
}

/* The viewer drawn afresh (as Fit Width does), its box scrolled to each page
   in turn until every page is painted. */
async function viewerScrolledThrough() {
  const viewer = OVL_TEST.viewer;
  const box = document.getElementById('pdf-pages');
  collect();
  box.scrollTop = 0;
  const begin = performance.now();
  await renderPages(viewer().token);
  const { slots } = viewer().drawing;
  for (const slot of slots) {
    box.scrollTop = slot.canvas.offsetTop;
    /* What the page's scroll route does when the box scrolls. */
    viewerScrolled();
    while (viewer().drawing.painting) await viewer().drawing.painting;
    if (!slot.painted) throw new Error('a page in view was not painted');
  }
  const took = performance.now() - begin;
  return { took, sizes: slots.map(({ cssWidth, cssHeight, paintWidth, paintHeight, paintScale }) => ({ cssWidth, cssHeight, paintWidth, paintHeight, paintScale })) };
}

/* pdf.js alone: the document opened from the bytes and page 1 rendered at the
   viewer's size; then, when sizes are given, every page at the viewer's sizes
   on one canvas (or on a new canvas each). scrolled: a box like the viewer's,
   of empty pages in a dialog, is scrolled to each page before it is rendered,
   so the web view repaints as it does for the viewer. */
async function pdfjsAlone({ first, sizes, oneCanvas, scrolled }) {
  const address = (name) => new URL(`vendor/pdfjs/${name}`, document.baseURI).href;
  const pdfjs = await import(address('pdf.min.js'));
  pdfjs.GlobalWorkerOptions.workerSrc = address('pdf.worker.min.js');
  const data = BENCH.bytes.slice();
  const paint = async (doc, number, size, canvas) => {
    const page = await doc.getPage(number);
    if (canvas.width !== size.paintWidth) canvas.width = size.paintWidth;
    if (canvas.height !== size.paintHeight) canvas.height = size.paintHeight;
    await page.render({ canvas, canvasContext: canvas.getContext('2d'), viewport: page.getViewport({ scale: size.paintScale }) }).promise;
  };
  collect();
  let begin = performance.now();
  const task = pdfjs.getDocument({ data, standardFontDataUrl: address('standard_fonts/'), wasmUrl: address('wasm/'), useSystemFonts: false });
  const doc = await task.promise;
  const shared = document.createElement('canvas');
  await paint(doc, 1, first, shared);
  const firstPage = performance.now() - begin;
  let pages = 0;
  let box = null;
  if (scrolled) {
    closeModal();
    openModal('<div class="pdf-pages" id="bench-pages"></div>', true);
    box = document.getElementById('bench-pages');
    box.replaceChildren(...sizes.map((size) => {
      const empty = document.createElement('canvas');
      empty.width = 0;
      empty.height = 0;
      empty.style.width = `${size.cssWidth}px`;
      empty.style.height = `${size.cssHeight}px`;
      return empty;
    }));
  }
  if (sizes) {
    collect();
    begin = performance.now();
    for (let number = 1; number <= doc.numPages; number += 1) {
      if (box) box.scrollTop = box.children[number - 1].offsetTop;
      const canvas = oneCanvas ? shared : document.createElement('canvas');
      await paint(doc, number, sizes[number - 1], canvas);
      if (!oneCanvas) {
        canvas.width = 0;
        canvas.height = 0;
      }
    }
    pages = performance.now() - begin;
  }
  if (box) closeModal();
  shared.width = 0;
  shared.height = 0;
  await task.destroy();
  return { firstPage, pages };
}

const call = (fn, arg) => `return await (${fn})(${arg === undefined ? '' : JSON.stringify(arg)})`;

async function measure(engine, data) {
  const home = freshHome();
  await plantedHome(home, []);
  plantPatients(home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
  const session = await openEngine(engine, home);
  const figures = { first: [], read: [], aloneFirst: [], scroll: [], aloneOne: [], aloneNew: [], aloneScrolled: [] };
  let size = null;
  try {
    await unlock(session);
    await session.evaluate(`const collect = ${collect}; ${call(setUp, data)}`);
    const inPage = (fn, arg) => session.evaluate(`const collect = ${collect}; ${call(fn, arg)}`);
    for (let round = -1; round < rounds; round += 1) {
      const shown = await inPage(viewerFirstPage);
      size = shown.size;
      const scrolled = await inPage(viewerScrolledThrough);
      const one = await inPage(pdfjsAlone, { first: size, sizes: scrolled.sizes, oneCanvas: true });
      const fresh = await inPage(pdfjsAlone, { first: size, sizes: scrolled.sizes, oneCanvas: false });
      const repainted = await inPage(pdfjsAlone, { first: size, sizes: scrolled.sizes, oneCanvas: true, scrolled: true });
      if (round < 0) continue;
      figures.first.push(shown.took);
      figures.read.push(shown.read);
      figures.scroll.push(scrolled.took);
      figures.aloneFirst.push(one.firstPage, fresh.firstPage);
      figures.aloneOne.push(one.pages);
      figures.aloneNew.push(fresh.pages);
      figures.aloneScrolled.push(repainted.pages);
    }
    await session.evaluate('closeModal(); return true');
  } finally {
    await session.close();
  }
  const m = Object.fromEntries(Object.entries(figures).map(([name, values]) => [name, median(values)]));
  const rate = (ms) => `${(PAGES / (ms / 1000)).toFixed(1)} pages/s`;
  const verdict = (took, base) => `ratio ${(took / base).toFixed(2)}x (goal ${GOAL}x or less: ${took / base <= GOAL ? 'met' : 'NOT MET'})`;
  console.log(`${engine}: pages painted at ${size.paintWidth}x${size.paintHeight} pixels; medians of ${rounds} rounds`);
  console.log(`  first page, viewer ${m.first.toFixed(1)} ms (of which reading the document ${m.read.toFixed(1)} ms), pdf.js alone ${m.aloneFirst.toFixed(1)} ms  ${verdict(m.first, m.aloneFirst)}`);
  console.log(`  scrolled through, viewer ${rate(m.scroll)}, pdf.js alone on one canvas ${rate(m.aloneOne)}  ${verdict(m.scroll, m.aloneOne)}`);
  console.log(`  (side figures, pdf.js alone: on a new canvas a page ${rate(m.aloneNew)}; on one canvas with a box of empty pages scrolled to each page, the web view's own repaint, ${rate(m.aloneScrolled)})`);
}

const data = (await longPdf(PAGES)).toString('base64');
console.log(`${PAGES}-page text PDF (${(data.length * 0.75 / 1e6).toFixed(2)} MB); load average ${os.loadavg().map((load) => load.toFixed(2)).join(' ')}`);
for (const engine of engines) await measure(engine, data);
console.log(`load average after ${os.loadavg().map((load) => load.toFixed(2)).join(' ')}`);
