// The bill and EOB readers in the engines that run them: the printed
// fixtures' word rows read in Chromium against --serve and in the real
// WebKitGTK window give what node's tests give, so differences between the
// engines' patterns (lookbehind, Unicode, sorting) cannot hide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage, startProgram } from './program.mjs';
import { startWindow } from './window.mjs';
import { billsReader, fixturePageRows, paperText } from '../page/bills.mjs';

const FIXTURES = ['eob-multi-claim', 'eob-summary', 'bill-itemized', 'bill-hospital-summary', 'bill-decimal-commas'];
const papers = FIXTURES.map((name) => [name, fixturePageRows(name)]);

const readInNode = billsReader();
const read = (B, pages) => {
  const text = paperText(B, pages);
  const kind = B.classify(text);
  return JSON.parse(JSON.stringify({ text, kind, reading: kind === 'eob' ? B.parseEob(text) : B.parseBill(text) }));
};
const expected = papers.map(([, pages]) => read(readInNode, pages));

// One line of page script (the window's channel takes one line a request).
const readingBody = (pages) => `const B = OVL_BILLS; const text = ${JSON.stringify(pages)}.map((rows) => B.textFromWords(rows)).join('\\n\\n');`
  + " const kind = B.classify(text); return { text, kind, reading: kind === 'eob' ? B.parseEob(text) : B.parseBill(text) };";

test('node reads every fixture as an EOB or a bill', () => {
  assert.deepEqual(expected.map((paper) => paper.kind), ['eob', 'eob', 'bill', 'bill', 'bill']);
});

test('Chromium reads them as node does', async (t) => {
  const program = await startProgram();
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    await program.stop();
  });
  const page = await openPage(browser, program);
  await page.waitForFunction(() => typeof window.OVL_BILLS === 'object' && typeof window.OVL_PROVIDERS === 'object');
  for (const [index, [name, pages]] of papers.entries()) {
    assert.deepEqual(await page.evaluate(`(() => { ${readingBody(pages)} })()`), expected[index], name);
  }
});

test('the WebKitGTK window reads them as node does', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return typeof window.OVL_BILLS === 'object'", 30000);
  for (const [index, [name, pages]] of papers.entries()) {
    assert.deepEqual(await win.evaluate(readingBody(pages)), expected[index], name);
  }
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
