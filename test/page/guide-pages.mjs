// The records guide's page and a PDF printed from it, read the same way, so
// that tests can check the one against the other and the PDF's pages.
import fs from 'node:fs';
import path from 'node:path';
import { JSDOM } from 'jsdom';
import { SRC } from './harness.mjs';

export const GUIDE_DIR = path.join(SRC, 'guide');
export const GUIDE_HTML = fs.readFileSync(path.join(GUIDE_DIR, 'get-my-records.html'), 'utf8');
export const GUIDE_PDF_NAME = 'How-To-Get-Your-Medical-Records-Into-OVL.pdf';
export const GUIDE_TITLE = 'How To Get Your Medical Records Into OVL';

export function guideDocument(html = GUIDE_HTML) {
  return new JSDOM(html).window.document;
}

// The letters of a text, lower-cased, ligatures undone. Blanks, marks and
// digits are left out: the PDF's text breaks where its runs break, and list
// counters are printed but are no text of the page.
export function letters(text) {
  return (text.normalize('NFKC').toLowerCase().match(/\p{L}+/gu) || []).join('');
}

// The page's letters as printed: without the print button, which prints hidden.
export function guidePageLetters(html = GUIDE_HTML) {
  const document = guideDocument(html);
  document.getElementById('print-guide').remove();
  for (const element of document.querySelectorAll('script, style, title')) element.remove();
  // Text nodes joined with blanks: blocks side by side ("OVL", "Ovalune") are two words.
  const walker = document.createTreeWalker(document.body, 4);
  const texts = [];
  while (walker.nextNode()) texts.push(walker.currentNode.nodeValue);
  return letters(texts.join(' '));
}

// Each page of a PDF: its size, its text and how many pictures it paints.
export async function pdfPages(bytes) {
  const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
  const pdf = await pdfjs.getDocument({ data: new Uint8Array(bytes), isEvalSupported: false }).promise;
  const pages = [];
  for (let n = 1; n <= pdf.numPages; n += 1) {
    const page = await pdf.getPage(n);
    const content = await page.getTextContent();
    const operators = await page.getOperatorList();
    const pictures = operators.fnArray.filter((op) => op === pdfjs.OPS.paintImageXObject).length;
    pages.push({ view: page.view, text: content.items.map((item) => item.str).join(' '), pictures });
  }
  const { info } = await pdf.getMetadata();
  await pdf.destroy();
  return { title: info.Title, pages };
}

// What is wrong with a printed guide: an empty list when each of sections 2
// to 11 opens a page of its own, no picture is painted on two pages, every
// page is US letter and the document carries the guide's title.
export function printProblems(printed, html = GUIDE_HTML) {
  const problems = [];
  const document = guideDocument(html);
  const headings = [...document.querySelectorAll('main > section > h2')].map((h) => h.textContent);
  const pictures = document.querySelectorAll('main img').length;
  if (printed.title !== GUIDE_TITLE) problems.push(`title ${printed.title}`);
  for (const [n, page] of printed.pages.entries()) {
    if (Math.round(page.view[2]) !== 612 || Math.round(page.view[3]) !== 792) problems.push(`page ${n + 1} is ${page.view}`);
  }
  // The contents list names every section on the first page: a section is
  // looked for from the page after the one that opened the section before.
  let last = -1;
  headings.forEach((heading, i) => {
    const key = letters(heading);
    const at = printed.pages.findIndex((page, n) => n > last && (i === 0 ? letters(page.text).includes(key) : letters(page.text).startsWith(key)));
    if (at < 0) problems.push(`"${heading}" does not open a page of its own`);
    else last = at;
  });
  const painted = printed.pages.reduce((sum, page) => sum + page.pictures, 0);
  if (painted !== pictures) problems.push(`${pictures} pictures painted ${painted} times (a picture cut across pages is painted twice)`);
  return problems;
}
