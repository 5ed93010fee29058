// The templates and the spoken-label reader give the same readings in the
// real window's engine (WebKitGTK) and in Chromium as in node, where their
// tests run: the reader leans on regular-expression features (look-behind,
// named groups, Unicode letters) whose engines differ.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain } from '../page/harness.mjs';
import { launchBrowser, openPage, startProgram } from './program.mjs';
import { startWindow } from './window.mjs';

const READS = [
  ['statement', 'um okay Provider Sunrise Family Practice charge line one one hundred dollars and fifty cents office visit'],
  ['statement', 'Doctor Muñoz, spelled M, U, N, O, Z charge line 2 date of service October tenth, twenty twenty six code K as in King, 57 point 32 $1,200'],
  ['statement', 'address P.O. Box 12 Main Street document type statement date 2026-02-31 details lab'],
  ['cms1500', 'box 24, line 1, D nine nine two one three box 21 A J45.909 box 3 10/22/51 patient\'s sex female box 29 50'],
  ['ub04', 'form locator 42 0450 box 47 $300 reserved abc Dr. Smith'],
  ['eob', 'service line 1 you owe $20 Dr. Smith network out of network claim line 3 copay 25 dollars'],
  ['letter', 'decision the request was denied letter date February 29, 2028 units two'],
];
// A function of page script, run in each engine on the same readings (the
// window's channel and node's context take its source).
function probe(reads) {
  return JSON.stringify({
    reads: reads.map(([id, text]) => OVL_SPEECH.read(text, OVL_TEMPLATES.BY_ID[id])),
    suggestions: ['copay amt', 'deductable', '#'].map((typed) => OVL_TEMPLATES.didYouMean(typed)),
    free: OVL_SPEECH.splitFree('Copay: $25\r\nno colon'),
    counts: OVL_TEMPLATES.LIST.map((t) => [t.id, t.header.length, t.line.length]),
  });
}
const PROBE = `(${probe})(${JSON.stringify(READS)})`;

// The same probe, run on node's engine.
function expected() {
  const context = loadScripts(['templates', 'speech-labels']);
  return plain(JSON.parse(context.run(PROBE)));
}

test('Chromium reads as node does', async (t) => {
  const program = await startProgram();
  t.after(() => program.stop());
  const browser = await launchBrowser();
  t.after(() => browser.close());
  const page = await openPage(browser, program);
  await page.waitForFunction(() => typeof window.OVL_SPEECH === 'object');
  const answer = await page.evaluate(probe, READS);
  assert.deepEqual(JSON.parse(answer), expected());
});

test('the window (WebKitGTK) reads as node does', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return typeof window.OVL_SPEECH === 'object' && document.readyState === 'complete'", 30000);
  const answer = await win.evaluate(`return ${PROBE}`);
  assert.deepEqual(JSON.parse(answer), expected());
});
