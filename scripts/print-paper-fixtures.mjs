#!/usr/bin/env node
// Prints the paper fixtures again with headless Chromium: each NAME.html of the
// bill and EOB, statement and plan-letter fixture folders to NAME.pdf, and for
// the bills and EOBs also NAME.pdf's pages to NAME.words.tsv (word rows, as the
// page makes them from pdf.js). The outputs are committed, so that the
// readers' tests do not move with Chromium's print output; run this by hand
// after changing a fixture's HTML, never from make test.
//
//   node scripts/print-paper-fixtures.mjs [NAME ...]
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser } from '../test/e2e/program.mjs';
import { FIXTURES, pdfPageRows } from '../test/page/bills.mjs';
import { printPaper } from './paper-print.mjs';

const PAGE_FIXTURES = path.dirname(FIXTURES);
const FOLDERS = [
  { dir: FIXTURES, wordRows: true },
  { dir: path.join(PAGE_FIXTURES, 'statements'), wordRows: false },
  { dir: path.join(PAGE_FIXTURES, 'plan-letters'), wordRows: false },
];

const wanted = process.argv.slice(2);
const browser = await launchBrowser();
try {
  for (const { dir, wordRows } of FOLDERS) {
    const names = fs.readdirSync(dir).filter((file) => file.endsWith('.html')).map((file) => file.slice(0, -'.html'.length))
      .filter((name) => !wanted.length || wanted.includes(name));
    for (const name of names) {
      const pdf = await printPaper(browser, fs.readFileSync(path.join(dir, `${name}.html`), 'utf8'));
      fs.writeFileSync(path.join(dir, `${name}.pdf`), pdf);
      if (wordRows) {
        const pages = await pdfPageRows(pdf);
        fs.writeFileSync(path.join(dir, `${name}.words.tsv`), `${pages.join('\n')}\n`);
      }
      console.log(`${path.basename(dir)}/${name}.pdf`);
    }
  }
} finally {
  await browser.close();
}
