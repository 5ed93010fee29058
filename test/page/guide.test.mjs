// The records guide: its page's shape, its pictures, and the PDF copy that
// must say what the page says.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { domPage } from './page-dom.mjs';
import { GUIDE_DIR, GUIDE_PDF_NAME, GUIDE_TITLE, guideDocument, guidePageLetters, letters, pdfPages, printProblems } from './guide-pages.mjs';

const ANCHORS = ['what', 'before', 'which', 'mychart', 'cerner', 'athena', 'other', 'find', 'import', 'fix', 'missing'];

test('the guide has its eleven sections in order, each in the contents, with pictures that exist and no inline script', () => {
  const document = guideDocument();
  assert.equal(document.title, GUIDE_TITLE);
  const sections = [...document.querySelectorAll('main > section')];
  assert.deepEqual(sections.map((section) => section.id), ANCHORS);
  sections.forEach((section, i) => assert.match(section.querySelector('h2').textContent, new RegExp(`^${i + 1}\\. `)));
  assert.deepEqual([...document.querySelectorAll('.contents a')].map((a) => a.getAttribute('href')), ANCHORS.map((id) => `#${id}`));
  for (const link of document.querySelectorAll('a[href^="#"]')) assert.ok(document.getElementById(link.getAttribute('href').slice(1)), link.href);

  const scripts = [...document.querySelectorAll('script')];
  assert.deepEqual(scripts.map((script) => [script.getAttribute('src'), script.textContent]), [['guide.js', '']]);
  assert.ok(![...document.querySelectorAll('*')].some((element) => [...element.attributes].some((a) => a.name.startsWith('on'))));
  assert.equal(document.querySelectorAll('head style').length, 1);

  const pictures = [...document.querySelectorAll('img')].map((img) => img.getAttribute('src'));
  assert.equal(pictures.length, 10);
  for (const picture of pictures) assert.ok(fs.existsSync(path.join(GUIDE_DIR, picture)), picture);
  for (const figure of document.querySelectorAll('figure')) assert.ok(figure.querySelector('figcaption').textContent.trim());
  // Portal pictures are drawings, and say so; the footer tells the two kinds apart.
  for (const img of document.querySelectorAll('img:not([src*="ovl-"])')) assert.match(img.closest('figure').textContent, /^\s*Illustration:/);
  assert.match(document.querySelector('footer').textContent, /real screenshots.*drawings/s);

  const pdfLink = document.querySelector(`a[href="${GUIDE_PDF_NAME}"]`);
  assert.equal(pdfLink.textContent, 'Download this guide as a PDF');
  assert.equal(pdfLink.getAttribute('download'), GUIDE_PDF_NAME);
});

test('the PDF copy holds the page\'s words in order, on letter pages, with each section from 2 on a page of its own', async () => {
  const printed = await pdfPages(fs.readFileSync(path.join(GUIDE_DIR, GUIDE_PDF_NAME)));
  const pdfText = letters(printed.pages.map((page) => page.text).join(' '));
  const pageText = guidePageLetters();
  // Compared letter by letter, so that the first place where they part is shown.
  let at = 0;
  while (at < pageText.length && pageText[at] === pdfText[at]) at += 1;
  assert.ok(at === pageText.length && at === pdfText.length, `the PDF parts from the page at "${pageText.slice(Math.max(0, at - 30), at + 30)}":`
    + ` "${pdfText.slice(Math.max(0, at - 30), at + 30)}" (print it again: node scripts/guide-pdf.mjs)`);
  assert.deepEqual(printProblems(printed), []);
});

test('the guide\'s dialog frames the page and offers to import; it opens before any patient exists', async () => {
  const page = await domPage(null);
  page.ctx.run("handleAction('records-guide', document.body)");
  assert.equal(page.heading(), GUIDE_TITLE);
  const frame = page.$('#modal-body iframe');
  assert.equal(frame.getAttribute('src'), 'guide/get-my-records.html');
  assert.equal(frame.title, 'Step-by-step guide');
  assert.ok(page.$('#modal').classList.contains('wide'));
  assert.deepEqual([...page.document.querySelectorAll('#modal-body button')].map((b) => [b.textContent, b.dataset.action ?? 'close']),
    [['⤓ I Have My File — Import It', 'import-records'], ['Close', 'close']]);
});
