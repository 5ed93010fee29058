#!/usr/bin/env node
// Prints the bill and EOB fixtures again: each test/page/fixtures/bills/NAME.html
// to NAME.pdf with headless Chromium, and NAME.pdf's pages to NAME.words.tsv
// (word rows, as the page makes them from pdf.js). The outputs are committed,
// so that the readers' tests do not move with Chromium's print output; run
// this by hand after changing a fixture's HTML, never from make test.
//
//   node scripts/print-bill-fixtures.mjs [NAME ...]
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser } from '../test/e2e/program.mjs';
import { FIXTURES, pdfPageRows } from '../test/page/bills.mjs';

const wanted = process.argv.slice(2);
const names = fs.readdirSync(FIXTURES).filter((file) => file.endsWith('.html')).map((file) => file.slice(0, -'.html'.length))
  .filter((name) => !wanted.length || wanted.includes(name));

const browser = await launchBrowser();
try {
  for (const name of names) {
    const page = await browser.newPage();
    await page.setContent(fs.readFileSync(path.join(FIXTURES, `${name}.html`), 'utf8'));
    const pdf = await page.pdf({ preferCSSPageSize: true, printBackground: true });
    await page.close();
    fs.writeFileSync(path.join(FIXTURES, `${name}.pdf`), pdf);
    const pages = await pdfPageRows(pdf);
    fs.writeFileSync(path.join(FIXTURES, `${name}.words.tsv`), `${pages.join('\n')}\n`);
    console.log(`${name}: ${pages.length} page(s)`);
  }
} finally {
  await browser.close();
}
