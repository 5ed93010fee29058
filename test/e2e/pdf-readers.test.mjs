// The page's PDF readers in the engines that run them: pdfText,
// pdfPaperWords and pdfFormFields on the same papers give the same results in
// Chromium (against --serve), in the real WebKitGTK window and in node's
// tests, and the printed statement and EOBs read to their printed values.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answersInChromium, answersInWindow } from './engines.mjs';
import { fixturePdf, pdfReaders, sharedPdf } from '../page/pdf-readers.mjs';
import * as forms from '../page/form-fixtures.mjs';

const PAPERS = {
  statement: fixturePdf('statements', 'itemized-two-accounts'),
  approval: fixturePdf('plan-letters', 'approval'),
  denial: fixturePdf('plan-letters', 'denial'),
  // Printed with ligatures, which pdf.js gives as glyph runs of their own.
  'approval-long-date': fixturePdf('plan-letters', 'approval-long-date'),
  'bill-wrapped-cells': fixturePdf('bills', 'bill-wrapped-cells'),
  'eob-multi-claim': fixturePdf('bills', 'eob-multi-claim'),
  'eob-summary': fixturePdf('bills', 'eob-summary'),
  'claim form': await forms.claimForm(),
  'claim form by lines': await forms.claimFormByLines(),
  baselines: await forms.baselines(),
  'no text': await forms.noText(),
  'filled VA form': sharedPdf('va_form_10-10CG_filled_fields_simple.pdf'),
  'owner password': sharedPdf('va_owner_password_restricted.pdf'),
  damaged: sharedPdf('va_malformed_no_trailer.pdf'),
  directive: sharedPdf('hl7_advance_directive_iTextSharp.pdf'),
  'benefits letter': sharedPdf('va_benefits_letter_iText.pdf'),
};

// Questions to the page (engines.mjs), on a paper's bytes in base64: the
// three readers, each settled.
function readThree(base64) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const settle = (promise) => promise.then((value) => ({ value }), (error) => ({ error: String(error && error.name) }));
  return Promise.all([settle(pdfText(bytes)), settle(pdfPaperWords(bytes)), settle(pdfFormFields(bytes))])
    .then(([text, words, boxes]) => JSON.parse(JSON.stringify({ text, words, boxes })));
}
const reading = (bytes) => [readThree, Buffer.from(bytes).toString('base64')];

// The statement and the EOBs through pdfPaperWords and the reader of papers.
const paperValues = (base64) => pdfPaperWords(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)))
  .then((paper) => JSON.parse(JSON.stringify(OVL_BILLS.readPaper(paper))));
const printedValues = (bytes) => [paperValues, Buffer.from(bytes).toString('base64')];
const PRINTED = ['statement', 'eob-multi-claim', 'eob-summary'];

const node = pdfReaders();
const settle = (promise) => promise.then((value) => ({ value }), (error) => ({ error: String(error && error.name) }));
const inNode = [];
for (const bytes of Object.values(PAPERS)) {
  const [text, words, boxes] = await Promise.all([settle(node.pdfText(bytes)), settle(node.pdfPaperWords(bytes)),
    settle(node.pdfFormFields(bytes))]);
  inNode.push(JSON.parse(JSON.stringify({ text, words, boxes })));
}
const printedInNode = PRINTED.map((name) => JSON.parse(JSON.stringify(node.OVL_BILLS.readPaper(inNode[Object.keys(PAPERS).indexOf(name)].words.value))));

const READY = () => typeof pdfText === 'function' && typeof window.OVL_BILLS === 'object';
const questions = [
  ...Object.values(PAPERS).map(reading),
  ...PRINTED.map((name) => printedValues(PAPERS[name])),
];

function checkAnswers(answers) {
  Object.keys(PAPERS).forEach((name, index) => assert.deepEqual(answers[index], inNode[index], name));
  PRINTED.forEach((name, index) => assert.deepEqual(answers[Object.keys(PAPERS).length + index], printedInNode[index], name));
}

test('node reads the papers as the tests expect', () => {
  const byName = Object.fromEntries(Object.keys(PAPERS).map((name, index) => [name, inNode[index]]));
  assert.deepEqual(byName.damaged, { text: { error: 'InvalidPDFException' }, words: { error: 'InvalidPDFException' }, boxes: { error: 'InvalidPDFException' } });
  assert.equal(byName['no text'].text.value, '\n\n');
  assert.equal(byName.baselines.text.value, 'Billed $475.00\nAllowed\n$300.00\n\n\n');
  assert.equal(byName['claim form'].boxes.value.length, 29);
  assert.equal(byName['no text'].words.value.text, '\n\n');
  assert.deepEqual(printedInNode.map((paper) => paper.kind), ['statement', 'eob', 'eob']);
  assert.equal(printedInNode[0].forms[0].lines.length, 13);
  assert.deepEqual(printedInNode[2].forms.map((form) => form.header.claim.value), ['SP25-0301-77812']);
});

test('Chromium reads them as node does', async (t) => {
  checkAnswers(await answersInChromium(t, READY, questions));
});

test('the WebKitGTK window reads them as node does', async (t) => {
  checkAnswers(await answersInWindow(t, READY, questions));
});
