// The reader of printed papers loaded as the page loads it, the page's word-row
// step (app.js's piece) on its own, and PDF pages read into word rows with
// pdf.js in node, for the reader's tests, its fixture printer and benchmarks.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';
import { loadScripts, SRC } from './harness.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
// Our printed bills and EOBs, and the real PDFs that we did not write.
export const FIXTURES = path.join(HERE, 'fixtures', 'bills');
export const SHARED_PDF = path.join(HERE, '..', '..', '..', 'shared', 'fixtures', 'pdf');

export function billsReader() {
  return loadScripts(['provider-links', 'bill-eob']).OVL_BILLS;
}

// pageWordRows from its piece of app.js, which needs nothing else of the page.
export function wordRowsStep() {
  const context = vm.createContext({});
  const piece = path.join(SRC, 'app', '3-documents', '10-pdf', '10-word-rows.js');
  vm.runInContext(fs.readFileSync(piece, 'utf8'), context, { filename: piece });
  return context.pageWordRows;
}

// Every page of a PDF as word rows, one text per page. Node lacks DOMMatrix,
// which pdf.js's modern build needs, so its legacy build reads here.
export async function pdfPageRows(bytes) {
  const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
  const pageWordRows = wordRowsStep();
  const standardFontDataUrl = `${path.dirname(fileURLToPath(import.meta.resolve('pdfjs-dist/package.json')))}/standard_fonts/`;
  const document = await pdfjs.getDocument({ data: new Uint8Array(bytes), standardFontDataUrl, verbosity: 0 }).promise;
  try {
    const pages = [];
    for (let number = 1; number <= document.numPages; number += 1) {
      const page = await document.getPage(number);
      const viewport = page.getViewport({ scale: 2 });
      const content = await page.getTextContent();
      pages.push(pageWordRows(content.items, viewport.transform, number).join('\n'));
    }
    return pages;
  } finally {
    await document.destroy();
  }
}

// A fixture's committed word rows, one text per page.
export function fixturePageRows(name) {
  const rows = fs.readFileSync(path.join(FIXTURES, `${name}.words.tsv`), 'utf8').split('\n').filter(Boolean);
  const pages = new Map();
  for (const row of rows) {
    const page = row.split('\t')[1];
    if (!pages.has(page)) pages.set(page, []);
    pages.get(page).push(row);
  }
  return [...pages.values()].map((pageRows) => pageRows.join('\n'));
}
