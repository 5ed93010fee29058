// The reader of printed papers in the engines that run it: the printed
// fixtures' word rows read in Chromium against --serve and in the real
// WebKitGTK window give what node's tests give, so differences between the
// engines' patterns (lookbehind, Unicode, sorting) cannot hide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answersInChromium, answersInWindow } from './engines.mjs';
import { billsReader, fixturePageRows } from '../page/bills.mjs';

const FIXTURES = ['eob-multi-claim', 'eob-summary', 'bill-itemized', 'bill-hospital-summary', 'bill-decimal-commas',
  'bill-wrapped-cells', 'eob-member-rows', 'bill-left-headings'];
const papers = FIXTURES.map((name) => [name, fixturePageRows(name)]);

const readInNode = billsReader();
const read = (B, pages) => JSON.parse(JSON.stringify(B.readPaper({ pages })));
const expected = papers.map(([, pages]) => read(readInNode, pages));

// A question to the page (engines.mjs): a paper's word rows read.
function readPaper(pages) {
  return JSON.parse(JSON.stringify(OVL_BILLS.readPaper({ pages })));
}

test('node reads every fixture as an EOB or a statement, each filling its forms', () => {
  assert.deepEqual(expected.map((paper) => paper.kind), ['eob', 'eob', 'statement', 'statement', 'statement', 'statement', 'eob', 'statement']);
  for (const paper of expected) assert.ok(paper.forms.length && paper.forms.every((form) => form.lines.length));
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
