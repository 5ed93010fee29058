// The intake's ZIP reader in the engines that run it: a picked File read
// through the page's own deflate-raw stream in Chromium and in the WebKitGTK
// window gives what node gives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { answersInChromium, answersInWindow } from './engines.mjs';
import { loadScripts, plain } from '../page/harness.mjs';
import { ccd, patientHeader } from '../page/ccda.mjs';
import { makeZip } from '../page/zip-writer.mjs';

const doc = ccd({ header: patientHeader('<name><given>Ann</given><family>Lee</family></name><birthTime value="19800203"/>') });
const inner = makeZip([{ name: 'inner/summary.xml', data: doc, descriptor: true }, { name: 'inner/logo.bmp', data: 'BM' }]);
const zip = makeZip([
  { name: 'export/' },
  { name: 'export/summary.xml', data: doc },
  { name: 'export/stored.xml', data: doc, method: 0 },
  { name: 'export/copy.pdf', data: '%PDF-1.4' },
  { name: 'export/secret.xml', data: 'x', encrypted: true },
  { name: 'export/bzip.xml', data: 'x', method: 12 },
  { name: 'export/METADATA.XML', data: '<Submission/>' },
  { name: 'export/earlier.zip', data: inner, method: 0 },
]);
const base64 = Buffer.from(zip).toString('base64');

const EXPECTED = {
  docs: ['summary.xml:Ann Lee', 'stored.xml:Ann Lee', 'summary.xml:Ann Lee'],
  pdfs: ['copy.pdf'],
  originals: ['download.zip'],
  skipped: ['secret.xml (password-protected)', 'bzip.xml (unsupported compression)', 'logo.bmp'],
};

const READY = "return typeof window.OVL_CCDA === 'object'";
const QUESTION = `const bytes = Uint8Array.from(atob('${base64}'), (c) => c.charCodeAt(0));`
  + " const r = await OVL_CCDA.readFiles([new File([bytes], 'download.zip')]);"
  + " return { docs: r.docs.map((d) => d.fileName + ':' + d.patient.name), pdfs: r.pdfs.map((p) => p.name), originals: r.originals.map((o) => o.name), skipped: r.skipped };";
const ASYNC_QUESTION = `return (async () => { ${QUESTION} })();`;

test('node opens it so', async () => {
  const ctx = loadScripts(['import-records'], { DOMParser: new JSDOM('').window.DOMParser });
  const r = await ctx.OVL_CCDA.readFiles([{ name: 'download.zip', bytes: zip }]);
  assert.deepEqual(plain({
    docs: r.docs.map((d) => `${d.fileName}:${d.patient.name}`), pdfs: r.pdfs.map((p) => p.name), originals: r.originals.map((o) => o.name), skipped: r.skipped,
  }), EXPECTED);
});

test('Chromium opens a picked ZIP as node does', async (t) => {
  const [answer] = await answersInChromium(t, READY, [ASYNC_QUESTION]);
  assert.deepEqual(answer, EXPECTED);
});

test('the WebKitGTK window opens a picked ZIP as node does', async (t) => {
  const [answer] = await answersInWindow(t, READY, [QUESTION]);
  assert.deepEqual(answer, EXPECTED);
});
