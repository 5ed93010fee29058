// The page's PDF readers against hostile page trees and a locked file, in
// node with pdf.js: a paper is read from its first 20 pages whatever it
// claims, a tree that loops fails rather than holds the page, a PDF that
// needs a password says so, and an aborted reading stops.
import test from 'node:test';
import assert from 'node:assert/strict';
import { pdfReaders } from './pdf-readers.mjs';
import { lockedPdf, loopedTreePdf, repeatedPagePdf } from './raw-pdfs.mjs';

const node = pdfReaders();
// What each reader gives, shortly: a page count, a box count or the error's name.
const outcome = (promise, measure) => promise.then(measure, (error) => String(error && error.name));
const pagesOfText = (text) => text.split('\n\n').length - 1;

test('page trees and passwords: what each reader gives', async () => {
  const cases = [
    ['one page named 200,000 times', repeatedPagePdf(200_000), [20, 20, 0]],
    ['three pages', repeatedPagePdf(3), [3, 3, 0]],
    ['a tree whose kid is itself, claiming 5 pages', loopedTreePdf(5), Array(3).fill('UnknownErrorException')],
    ['a tree whose kid is itself, claiming a billion pages', loopedTreePdf(1e9), Array(3).fill('UnknownErrorException')],
    ['a password', lockedPdf(), ['PdfLocked', 'PdfLocked', 'PdfLocked']],
  ];
  for (const [name, bytes, expected] of cases) {
    const got = await Promise.all([
      outcome(node.pdfText(bytes), pagesOfText),
      outcome(node.pdfPagesByPosition(bytes), (pages) => pages.length),
      outcome(node.pdfFormFields(bytes), (boxes) => boxes.length),
    ]);
    assert.deepEqual(got, expected, name);
  }
});

test('reading for a template: a password is refused with the message to give, and an aborted signal stops the reading', async () => {
  const locked = await node.readPdfForTemplate(lockedPdf(), 'statement');
  assert.deepEqual(JSON.parse(JSON.stringify(locked)), { text: '', prefill: null,
    refused: 'This PDF is protected by a password. Open it in a PDF reader, save a copy without the password, then add that copy.' });
  const many = await node.readPdfForTemplate(repeatedPagePdf(200_000), 'eob');
  assert.equal(pagesOfText(`${many.text}\n\n`), 20);

  const reading = new AbortController();
  reading.abort(new DOMException('stopped', 'AbortError'));
  await assert.rejects(node.readPdfForTemplate(repeatedPagePdf(3), 'statement', { signal: reading.signal }), { name: 'AbortError' });
  const later = new AbortController();
  const read = node.readPdfForTemplate(repeatedPagePdf(200_000), 'eob', { signal: later.signal });
  setTimeout(() => later.abort(new DOMException('stopped', 'AbortError')), 5);
  await assert.rejects(read, { name: 'AbortError' });
});
