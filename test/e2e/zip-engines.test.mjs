// The intake's ZIP reader in the engines that run it: a picked File read
// through the page's own deflate-raw stream in Chromium and in the WebKitGTK
// window gives what node gives, and keeps to its limits there: a deflate bomb
// whose directory names its data 500 times is unpacked once, to its cap, and
// a read can be cancelled.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { answersInChromium, answersInWindow } from './engines.mjs';
import { loadScripts, plain } from '../page/harness.mjs';
import { ccd, patientHeader } from '../page/ccda.mjs';
import { makeZip, zeroBomb } from '../page/zip-writer.mjs';

// Three different documents: copies of one document are read once.
const docOf = (given) => ccd({ header: patientHeader(`<name><given>${given}</given><family>Lee</family></name><birthTime value="19800203"/>`) });
const inner = makeZip([{ name: 'inner/summary.xml', data: docOf('Cal'), descriptor: true }, { name: 'inner/logo.bmp', data: 'BM' }]);
const zip = makeZip([
  { name: 'export/' },
  { name: 'export/summary.xml', data: docOf('Ann') },
  { name: 'export/stored.xml', data: docOf('Bea'), method: 0 },
  { name: 'export/copy.pdf', data: '%PDF-1.4' },
  { name: 'export/secret.xml', data: 'x', encrypted: true },
  { name: 'export/bzip.xml', data: 'x', method: 12 },
  { name: 'export/METADATA.XML', data: '<Submission/>' },
  { name: 'export/earlier.zip', data: inner, method: 0 },
]);
const base64 = Buffer.from(zip).toString('base64');

const EXPECTED = {
  docs: ['summary.xml:Ann Lee', 'stored.xml:Bea Lee', 'summary.xml:Cal Lee'],
  pdfs: ['copy.pdf'],
  originals: ['download.zip'],
  skipped: ['secret.xml (password-protected)', 'bzip.xml (unsupported compression)', 'logo.bmp'],
};

// 256 MiB of zeros, then 499 more directory records for the same data.
const packed = zeroBomb(256);
const bomb = makeZip([{ name: 'bomb.xml', packed }, ...Array.from({ length: 499 }, (_, i) => ({ name: `copy${i}.xml`, at: 0, method: 8, size: packed.length }))]);
const BOMB_EXPECTED = {
  skipped: ['bomb.xml (too large)', 'copy0.xml (overlaps another file in the archive)'],
  overlaps: 498,
  leftOut: ['copy498.xml (left out: more than 500 files in all)'],
  cancelled: 'AbortError',
};

const READY = () => typeof window.OVL_CCDA === 'object';
// Questions to the page (engines.mjs), on a ZIP's bytes in base64.
async function openZip(zipBase64) {
  const bytes = Uint8Array.from(atob(zipBase64), (c) => c.charCodeAt(0));
  const r = await OVL_CCDA.readFiles([new File([bytes], 'download.zip')]);
  return { docs: r.docs.map((d) => d.fileName + ':' + d.patient.name), pdfs: r.pdfs.map((p) => p.name), originals: r.originals.map((o) => o.name), skipped: r.skipped };
}
async function openBomb(zipBase64) {
  const bytes = Uint8Array.from(atob(zipBase64), (c) => c.charCodeAt(0));
  const file = new File([bytes], 'bomb.zip');
  const r = await OVL_CCDA.readFiles([file]);
  const stop = new AbortController();
  const cancelled = OVL_CCDA.readFiles([file], { signal: stop.signal }).then(() => 'read', (e) => e.name);
  stop.abort();
  return { skipped: r.skipped.slice(0, 2), overlaps: r.skipped.filter((s) => s.endsWith('(overlaps another file in the archive)')).length,
    leftOut: r.skipped.filter((s) => s.includes('left out')), cancelled: await cancelled };
}
const QUESTIONS = [[openZip, base64], [openBomb, Buffer.from(bomb).toString('base64')]];

test('node opens it so', async () => {
  const ctx = loadScripts(['import-records'], { DOMParser: new JSDOM('').window.DOMParser });
  const r = await ctx.OVL_CCDA.readFiles([{ name: 'download.zip', bytes: zip }]);
  assert.deepEqual(plain({
    docs: r.docs.map((d) => `${d.fileName}:${d.patient.name}`), pdfs: r.pdfs.map((p) => p.name), originals: r.originals.map((o) => o.name), skipped: r.skipped,
  }), EXPECTED);
});

test('Chromium opens a picked ZIP as node does, and a bomb within its limits', async (t) => {
  const [answer, bombed] = await answersInChromium(t, READY, QUESTIONS);
  assert.deepEqual(answer, EXPECTED);
  assert.deepEqual(bombed, BOMB_EXPECTED);
});

test('the WebKitGTK window opens a picked ZIP as node does, and a bomb within its limits', async (t) => {
  const [answer, bombed] = await answersInWindow(t, READY, QUESTIONS);
  assert.deepEqual(answer, EXPECTED);
  assert.deepEqual(bombed, BOMB_EXPECTED);
});
