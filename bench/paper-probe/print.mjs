#!/usr/bin/env node
// Prints the tune papers' content again in house styles the readers were not
// built on (layouts/, each written without reading the readers): the truth of
// a paper is made from its content alone, so it holds in any layout. Only
// tune papers are used. Each paper is printed in two layouts of its kind, by
// turns; writes OUT/<layout>--<paper>.{html,pdf,truth.json}. With --quirks,
// the house styles are those of quirks/: tables run on over pages, rails of
// facts beside the rows, services as stanzas with no table, kinds told in
// plain words, fact strips and remit stubs, letters in several forms.
//
//   node bench/paper-probe/print.mjs [--quirks] OUT
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchBrowser } from '../../test/e2e/program.mjs';
import { printPaper } from '../../scripts/paper-print.mjs';
import { PAPERS } from '../../scripts/paper-corpus/papers/index.mjs';
import { checkPrinted, truthOf } from '../../scripts/paper-corpus/truth.mjs';
import { pdfReaders } from '../../test/page/pdf-readers.mjs';

const quirks = process.argv.includes('--quirks');
const [out] = process.argv.slice(2).filter((arg) => arg !== '--quirks');
if (!out) {
  console.error('Usage: node bench/paper-probe/print.mjs [--quirks] OUT');
  process.exit(1);
}
const dir = path.join(path.dirname(fileURLToPath(import.meta.url)), quirks ? 'quirks' : 'layouts');
const layouts = [];
for (const file of fs.readdirSync(dir).filter((name) => name.endsWith('.mjs')).sort()) {
  layouts.push({ ...(await import(pathToFileURL(path.join(dir, file)))).default, name: file.slice(0, -'.mjs'.length) });
}
const jobs = [];
for (const kind of ['eob', 'statement', 'letter']) {
  const own = layouts.filter((layout) => layout.kind === kind);
  if (!own.length) continue;
  PAPERS.filter((paper) => paper.folder === 'tune' && paper.content.kind === kind).forEach((paper, i) => {
    for (const layout of new Set([own[i % own.length], own[(i + 1) % own.length]])) jobs.push([layout, paper]);
  });
}
fs.mkdirSync(out, { recursive: true });
const readers = pdfReaders();
const browser = await launchBrowser();
let failed = 0;
try {
  for (const [layout, paper] of jobs) {
    const name = `${layout.name}--${paper.name}`;
    const html = layout.layout(paper.content, layout.font);
    const truth = truthOf(paper.content, name);
    const pdf = await printPaper(browser, html);
    try {
      checkPrinted(name, truth, await readers.pdfText(pdf));
    } catch (error) {
      failed += 1;
      console.error(`not printed: ${error.message}`);
      continue;
    }
    fs.writeFileSync(path.join(out, `${name}.html`), html);
    fs.writeFileSync(path.join(out, `${name}.truth.json`), `${JSON.stringify(truth, null, 2)}\n`);
    fs.writeFileSync(path.join(out, `${name}.pdf`), pdf);
  }
} finally {
  await browser.close();
}
console.log(`printed ${jobs.length - failed} of ${jobs.length}`);
