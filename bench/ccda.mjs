#!/usr/bin/env node
// Times reading a portal download (OVL_CCDA.parseCcda) in the served page,
// next to the browser's XML parser alone on the same text, in one headless
// Chromium run against the test build's --serve.
//
//   node bench/ccda.mjs [ROUNDS]
//
// Three documents: the largest shared fixture, the largest one with
// structured sections, and a generated CCD of about 1 MB.
// Goal: parseCcda within 1.5x of DOMParser alone. Garbage is collected before
// every timed run, so neither pays for what the other left behind.
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser, openPage, ROOT, startProgram } from '../test/e2e/program.mjs';
import { largeCcd } from './large-ccd.mjs';

const rounds = Number(process.argv[2]) || 15;
const FIXTURES = path.join(ROOT, '..', 'shared', 'fixtures', 'ccda');

const documents = fs.readdirSync(FIXTURES)
  .filter((name) => !/\.(zip|md)$/i.test(name))
  .map((name) => ({ name, text: fs.readFileSync(path.join(FIXTURES, name), 'utf8').replace(/^\uFEFF/, '') }))
  .sort((a, b) => b.text.length - a.text.length);
const largest = documents[0];
const largestStructured = documents.find((doc) => doc.text.includes('structuredBody'));
const cases = [
  { label: `largest fixture (${largest.name})`, text: largest.text },
  { label: `largest structured fixture (${largestStructured.name})`, text: largestStructured.text },
  { label: 'generated CCD', text: largeCcd() },
];

// Inside the page: medians of alternating rounds, after a few to warm up.
async function timeInPage({ text, rounds }) {
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const parseAlone = () => new DOMParser().parseFromString(text, 'application/xml');
  const read = () => OVL_CCDA.parseCcda(text, 'bench.xml');
  for (let i = 0; i < 3; i++) {
    parseAlone();
    read();
  }
  const alone = [];
  const whole = [];
  for (let i = 0; i < rounds; i++) {
    gc();
    let start = performance.now();
    parseAlone();
    alone.push(performance.now() - start);
    gc();
    start = performance.now();
    const doc = read();
    whole.push(performance.now() - start);
    if (!doc) throw new Error('the document was not read');
  }
  return { alone: median(alone), whole: median(whole) };
}

const program = await startProgram();
const browser = await launchBrowser(['--js-flags=--expose-gc']);
try {
  const page = await openPage(browser, program);
  await page.waitForFunction(() => typeof window.OVL_CCDA === 'object');
  console.log(`parseCcda next to DOMParser alone, median of ${rounds} rounds`);
  for (const { label, text } of cases) {
    const { alone, whole } = await page.evaluate(timeInPage, { text, rounds });
    console.log(`${label}, ${(text.length / 1024).toFixed(0)} KiB: DOMParser ${alone.toFixed(2)} ms, parseCcda ${whole.toFixed(2)} ms, ratio ${(whole / alone).toFixed(2)}x`);
  }
} finally {
  await browser.close();
  await program.stop();
}
