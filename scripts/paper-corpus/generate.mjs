#!/usr/bin/env node
// Writes the measured corpus of papers: for each paper of papers/tune/ and
// papers/held-out/, its HTML (laid out from its content), its truth (from the
// same content, never from a reader), the PDF headless Chromium prints from
// the HTML, the PDF's word rows as the page makes them and its plain text as
// the page reads it. Everything is committed, so that the tests and the
// accuracy benchmark do not move with Chromium's print output. Run by hand,
// never from make test; the fonts come from Debian's fonts-dejavu-core,
// fonts-liberation2 and fonts-urw-base35.
//
//   node scripts/paper-corpus/generate.mjs [NAME ...]
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser } from '../../test/e2e/program.mjs';
import { pdfPageRows } from '../../test/page/bills.mjs';
import { pdfReaders } from '../../test/page/pdf-readers.mjs';
import { CORPUS } from '../../test/page/paper-corpus.mjs';
import { printPaper } from '../paper-print.mjs';
import { checkPrinted, truthOf } from './truth.mjs';
import { PAPERS } from './papers/index.mjs';

// A font Chromium does not find is replaced without a word: a family it
// knows measures a sample otherwise than the generic fallbacks do.
async function checkFonts(browser, papers) {
  const families = [...new Set(papers.map((paper) => paper.font))];
  const page = await browser.newPage();
  try {
    const missing = await page.evaluate((wanted) => {
      const context = document.createElement('canvas').getContext('2d');
      const width = (font) => {
        context.font = font;
        return context.measureText('Statement 0123456789 $1,234.56').width;
      };
      return wanted.filter((family) => ['serif', 'monospace'].every((generic) => width(`16px "${family}", ${generic}`) === width(`16px ${generic}`)));
    }, families);
    if (missing.length) throw new Error(`Chromium has no font ${missing.join(', ')}. Install fonts-dejavu-core, fonts-liberation2 and fonts-urw-base35.`);
  } finally {
    await page.close();
  }
}

const wanted = process.argv.slice(2);
const papers = PAPERS.filter((paper) => !wanted.length || wanted.includes(paper.name));
if (wanted.length && papers.length !== wanted.length) throw new Error(`No paper named ${wanted.filter((name) => !PAPERS.some((paper) => paper.name === name)).join(', ')}`);
const readers = pdfReaders();
const browser = await launchBrowser();
try {
  await checkFonts(browser, papers);
  for (const paper of papers) {
    const dir = path.join(CORPUS, paper.folder);
    fs.mkdirSync(dir, { recursive: true });
    const file = (ext) => path.join(dir, `${paper.name}.${ext}`);
    const html = paper.layout(paper.content, paper.font);
    const truth = truthOf(paper.content, paper.name);
    const pdf = await printPaper(browser, html);
    const text = await readers.pdfText(pdf);
    checkPrinted(paper.name, truth, text);
    fs.writeFileSync(file('html'), html);
    fs.writeFileSync(file('truth.json'), `${JSON.stringify(truth, null, 2)}\n`);
    fs.writeFileSync(file('pdf'), pdf);
    fs.writeFileSync(file('words.tsv'), `${(await pdfPageRows(pdf)).join('\n')}\n`);
    fs.writeFileSync(file('txt'), text);
    console.log(`${paper.folder}/${paper.name}: ${truth.kind}, ${truth.forms.length} form(s)`);
  }
} finally {
  await browser.close();
}
