#!/usr/bin/env node
// Times a large portal download from picked file to "Ready To Import" on
// screen (OVL_CCDA.readFiles, then the preview), next to the browser's
// DecompressionStream and DOMParser alone on the same entries, in one
// headless Chromium run against the test build's --serve.
//
//   node bench/portal-import.mjs [ROUNDS]
//
// The ZIP holds a few hundred documents made distinct from the shared
// fixtures (patient, visit and row texts changed per copy), a nested ZIP and
// PDF copies: about 50 MB of entries, within the intake's caps.
// Goal: the whole within 2x of decompressing and parsing alone.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createPassword, passRightsScreen, launchBrowser, openPage, ROOT, startProgram } from '../test/e2e/program.mjs';
import { makeZip } from '../test/page/zip-writer.mjs';

const rounds = Number(process.argv[2]) || 5;
const FIXTURES = path.join(ROOT, '..', 'shared', 'fixtures', 'ccda');
const TARGET = 50 * 1024 * 1024;

const sources = fs.readdirSync(FIXTURES).filter((name) => /\.xml$/i.test(name))
  .map((name) => fs.readFileSync(path.join(FIXTURES, name), 'utf8').replace(/^\uFEFF/, ''));

// Each copy differs in every text node's digits and its names, so nothing
// merges away as a duplicate.
function distinct(text, n) {
  return text.replace(/>([^<]*?)(\d+)([^<]*)</g, (_, before, digits, after) => `>${before}${digits}${n}${after}<`)
    .replace(/<given>([^<]*)<\/given>/g, `<given>$1 ${n}</given>`);
}

const documents = [];
const pdfs = [];
let size = 0;
for (let n = 0; size < TARGET * 0.9; n += 1) {
  const text = distinct(sources[n % sources.length], n);
  documents.push({ name: `export/doc${String(n).padStart(4, '0')}.xml`, data: text });
  size += Buffer.byteLength(text);
}
for (let n = 0; n < 5; n += 1) {
  // PDF copies of about 1 MB of made-up bytes each.
  const bytes = Buffer.alloc(1024 * 1024, n);
  bytes.write(`%PDF-1.4 copy ${n}`);
  pdfs.push({ name: `export/summary-${n}.pdf`, data: bytes });
  size += bytes.length;
}
const inner = makeZip(documents.slice(0, 20));
const zip = makeZip([...documents.slice(20), { name: 'export/earlier.zip', data: inner, method: 0 }, ...pdfs]);
const rawEntries = documents.map((doc) => zlib.deflateRawSync(Buffer.from(doc.data, 'utf8')).toString('base64'));
console.log(`${documents.length} documents and ${pdfs.length} PDFs, ${(size / 1024 / 1024).toFixed(1)} MiB of entries, ZIP ${(zip.length / 1024 / 1024).toFixed(1)} MiB`);

async function timeInPage({ zipBase64, raws, rounds }) {
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const fromBase64 = (text) => Uint8Array.from(atob(text), (ch) => ch.charCodeAt(0));
  const bytes = fromBase64(zipBase64);
  const entries = raws.map(fromBase64);
  const inflate = async (data) => new Response(new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'))).text();
  const alone = async () => {
    for (const data of entries) new DOMParser().parseFromString(await inflate(data), 'application/xml');
  };
  const whole = async () => {
    await importRead([{ name: 'portal-export.zip', bytes }]);
    const heading = document.querySelector('#modal-body h2');
    if (!heading || heading.textContent !== 'Ready To Import') throw new Error(`not ready: ${heading && heading.textContent}`);
    closeModal();
  };
  await alone();
  await whole();
  const timesAlone = [];
  const timesWhole = [];
  for (let i = 0; i < rounds; i++) {
    gc();
    let start = performance.now();
    await alone();
    timesAlone.push(performance.now() - start);
    gc();
    start = performance.now();
    await whole();
    timesWhole.push(performance.now() - start);
  }
  return { alone: median(timesAlone), whole: median(timesWhole), docs: OVL_TEST.pendingImport().docs.length };
}

const program = await startProgram();
const browser = await launchBrowser(['--js-flags=--expose-gc']);
try {
  const page = await openPage(browser, program);
  await createPassword(page, 'bench password');
  await passRightsScreen(page);
  await page.waitForFunction(() => typeof window.importRead === 'function' || typeof importRead === 'function');
  const { alone, whole, docs } = await page.evaluate(timeInPage, { zipBase64: Buffer.from(zip).toString('base64'), raws: rawEntries, rounds });
  console.log(`median of ${rounds} rounds, ${docs} documents read`);
  console.log(`DecompressionStream + DOMParser alone ${alone.toFixed(0)} ms, readFiles to "Ready To Import" ${whole.toFixed(0)} ms, ratio ${(whole / alone).toFixed(2)}x (goal: within 2x)`);
} finally {
  await browser.close();
  await program.stop();
}
