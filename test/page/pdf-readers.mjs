// The page's PDF readers (app.js's pdfText, pdfPagesByPosition, pdfFormFields)
// run in node: the page loaded as for the model's tests, with pdf.js's legacy
// build in place of the page's copy (its modern build needs DOMMatrix, which
// node lacks), its standard fonts and pdf-lib from node_modules.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadScripts, storeStandIn } from './harness.mjs';
import { SHARED_PDF } from './bills.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const PAGE_FIXTURES = path.join(HERE, 'fixtures');
const STANDARD_FONTS = `${path.dirname(fileURLToPath(import.meta.resolve('pdfjs-dist/package.json')))}/standard_fonts/`;

export function pdfReaders() {
  const ctx = loadScripts(['sample-data', 'import-records', 'plan-paste', 'provider-links', 'bill-eob', 'templates', 'app'], {
    document: { getElementById: () => null },
    OVL_STORE: storeStandIn(),
  });
  ctx.loadPdfjs = () => import('pdfjs-dist/legacy/build/pdf.mjs');
  // pdf-lib knows bytes of its own realm only.
  ctx.loadPdfLib = async () => {
    const lib = await import('pdf-lib');
    return { ...lib, PDFDocument: { load: (bytes, options) => lib.PDFDocument.load(new Uint8Array(bytes), options) } };
  };
  ctx.pdfjsAddress = (file) => (file === 'standard_fonts/' ? STANDARD_FONTS : file);
  return ctx;
}

export const fixturePdf = (folder, name) => fs.readFileSync(path.join(PAGE_FIXTURES, folder, `${name}.pdf`));
export const sharedPdf = (name) => fs.readFileSync(path.join(SHARED_PDF, name));
