#!/usr/bin/env node
// Times the page's PDF text readers in the served page (--serve and headless
// Chromium) on a generated 50-page itemized statement, next to pdf.js alone
// doing the same work in the same run: open the document, then getPage and
// getTextContent of every page.
//
//   node bench/pdf-text.mjs [ROUNDS]
//
// Printed: the medians over the rounds, per page, for pdf.js alone, pdfText
// and pdfPagesByPosition (which also places every word and rebuilds the lines
// with textFromWords), and each reader's ratio to pdf.js alone.
// Goal: pdfText within 1.3x of pdf.js alone.
import { launchBrowser, openPage, startProgram } from '../test/e2e/program.mjs';

const rounds = Number(process.argv[2]) || 9;
const PAGES = 50;
const LINES_A_PAGE = 38;
const CODES = [['99284', 'ER visit, moderate severity'], ['85025', 'Complete blood count with automated differential'],
  ['J2405', 'Ondansetron injection 1 mg'], ['73610', 'X-ray ankle, complete 3+ views'], ['80053', 'Comprehensive metabolic panel'],
  ['96374', 'IV push, single or initial substance'], ['63700001', 'Hydrocodone-acetaminophen 5-325 mg Tablet']];

function statementHtml() {
  const pages = [];
  for (let page = 0; page < PAGES; page++) {
    const lines = [];
    for (let i = 0; i < LINES_A_PAGE; i++) {
      const [code, desc] = CODES[(page + i) % CODES.length];
      const day = String((i % 28) + 1).padStart(2, '0');
      lines.push(`<div class="line"><span>10/${day}/25</span><span>${code}</span><span>${desc}</span>`
        + `<span class="qty">${1 + (i % 3)}</span><span class="amt">${(12.5 * (i + page + 1)).toFixed(2)}</span></div>`);
    }
    pages.push(`<section><div class="account">Emergency Department Visit (Acct #${88120045 + page})</div>`
      + `<div class="section">Charges</div>${lines.join('')}<div>Page ${page + 1} of ${PAGES}</div></section>`);
  }
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><style>
  @page { size: Letter; margin: 0.6in; }
  body { font-family: "DejaVu Sans", sans-serif; font-size: 9pt; font-variant-ligatures: none; }
  section { break-after: page; }
  .account { font-weight: bold; border-bottom: 1px solid #000; }
  .line { display: grid; grid-template-columns: 58pt 66pt 290pt 34pt 76pt; white-space: nowrap; }
  .qty, .amt { text-align: right; }
  </style></head><body>${pages.join('\n')}</body></html>`;
}

// Inside the page: alternating rounds after one to warm up, medians in ms.
async function timeInPage({ base64, rounds }) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const pdfjs = await loadPdfjs();
  const alone = async () => {
    const task = pdfjs.getDocument({ data: bytes.slice(), standardFontDataUrl: pdfjsAddress('standard_fonts/'), isEvalSupported: false });
    const pdf = await task.promise;
    for (let number = 1; number <= pdf.numPages; number += 1) await (await pdf.getPage(number)).getTextContent();
    await task.destroy();
  };
  const runs = { alone, text: () => pdfText(bytes), positions: () => pdfPagesByPosition(bytes) };
  for (const run of Object.values(runs)) await run();
  const times = { alone: [], text: [], positions: [] };
  for (let i = 0; i < rounds; i++) {
    for (const [name, run] of Object.entries(runs)) {
      const start = performance.now();
      await run();
      times[name].push(performance.now() - start);
    }
  }
  return Object.fromEntries(Object.entries(times).map(([name, values]) => [name, median(values)]));
}

const browser = await launchBrowser();
const program = await startProgram();
try {
  const printer = await browser.newPage();
  await printer.setContent(statementHtml());
  const pdf = await printer.pdf({ preferCSSPageSize: true });
  await printer.close();
  const page = await openPage(browser, program);
  await page.waitForFunction(() => typeof pdfText === 'function' && typeof window.OVL_BILLS === 'object');
  const { alone, text, positions } = await page.evaluate(timeInPage, { base64: pdf.toString('base64'), rounds });
  const perPage = (ms) => `${(ms / PAGES).toFixed(2)} ms a page`;
  console.log(`${PAGES}-page statement (${(pdf.length / 1024).toFixed(0)} KiB), median of ${rounds} rounds`);
  console.log(`pdf.js alone (open, getPage and getTextContent): ${alone.toFixed(0)} ms, ${perPage(alone)}`);
  console.log(`pdfText: ${text.toFixed(0)} ms, ${perPage(text)}, ratio ${(text / alone).toFixed(2)}x`);
  console.log(`pdfPagesByPosition: ${positions.toFixed(0)} ms, ${perPage(positions)}, ratio ${(positions / alone).toFixed(2)}x`);
} finally {
  await browser.close();
  await program.stop();
}
