// The bill and EOB readers in the engines that run them: the printed
// fixtures' word rows read in Chromium against --serve and in the real
// WebKitGTK window give what node's tests give, so differences between the
// engines' patterns (lookbehind, Unicode, sorting) cannot hide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answersInChromium, answersInWindow } from './engines.mjs';
import { billsReader, fixturePageRows, paperText } from '../page/bills.mjs';

const FIXTURES = ['eob-multi-claim', 'eob-summary', 'bill-itemized', 'bill-hospital-summary', 'bill-decimal-commas',
  'bill-wrapped-cells', 'eob-member-rows', 'bill-left-headings'];
const papers = FIXTURES.map((name) => [name, fixturePageRows(name)]);

const readInNode = billsReader();
const read = (B, pages) => {
  const text = paperText(B, pages);
  const kind = B.classify(text);
  return JSON.parse(JSON.stringify({ text, kind, reading: kind === 'eob' ? B.parseEob(text) : B.parseBill(text) }));
};
const expected = papers.map(([, pages]) => read(readInNode, pages));

// A question to the page (engines.mjs): a paper's word rows read.
function readPaper(pages) {
  const B = OVL_BILLS;
  const text = pages.map((rows) => B.textFromWords(rows)).join('\n\n');
  const kind = B.classify(text);
  return { text, kind, reading: kind === 'eob' ? B.parseEob(text) : B.parseBill(text) };
}

test('node reads every fixture as an EOB or a bill', () => {
  assert.deepEqual(expected.map((paper) => paper.kind), ['eob', 'eob', 'bill', 'bill', 'bill', 'bill', 'eob', 'bill']);
});

const READY = () => typeof window.OVL_BILLS === 'object' && typeof window.OVL_PROVIDERS === 'object';
const questions = papers.map(([, pages]) => [readPaper, pages]);

test('Chromium reads them as node does', async (t) => {
  const answers = await answersInChromium(t, READY, questions);
  papers.forEach(([name], index) => assert.deepEqual(answers[index], expected[index], name));
});

test('the WebKitGTK window reads them as node does', async (t) => {
  const answers = await answersInWindow(t, READY, questions);
  papers.forEach(([name], index) => assert.deepEqual(answers[index], expected[index], name));
});
