#!/usr/bin/env node
// Times the bill and EOB readers on a 40-page EOB next to pdf.js's text
// extraction of the same pages, in one node process and one run.
//
//   node bench/bills.mjs [ROUNDS]
//
// The EOB (four claims a page, wrapped column headings, Total rows, remark
// codes) is printed by headless Chromium. Timed, as medians over the rounds:
// getTextContent of all 40 pages; textFromWords on each page's word rows;
// parseEob and classify on the pages' text. Goal: parseEob + classify within
// 0.5x of getTextContent.
import vm from 'node:vm';
import { launchBrowser } from '../test/e2e/program.mjs';
import { SRC } from '../test/page/harness.mjs';
import { wordRowsStep } from '../test/page/bills.mjs';
import { scriptSource } from '../scripts/build-page.mjs';

const rounds = Number(process.argv[2]) || 15;
const PAGES = 40;
const CLAIMS_A_PAGE = 4;

// The page's scripts run in this realm, as in the page.
globalThis.window = globalThis;
for (const name of ['provider-links', 'bill-eob']) vm.runInThisContext(scriptSource(SRC, name), { filename: `${name}.js` });
const B = globalThis.OVL_BILLS;

const PRACTICES = [
  ['Sunrise Family Medicine', 'Maria Okafor, MD', '1487654321', '88-1234567'],
  ['Desert Valley Imaging', 'Samuel Ito, MD', '1922334455', '47-7654321'],
  ['Mountain View Physical Therapy', 'Clara Diaz, PT', '1366554433', '26-5550123'],
  ['Juniper Pediatrics', 'Omar Reyes, MD', '1558877664', '61-2029384'],
];
const SERVICES = [['99213', 200], ['36415', 25], ['73110', 310], ['97110', 95], ['85025', 45], ['99214', 285]];
const money = (value) => value.toFixed(2);

function claimHtml(n) {
  const [practice, doctor, npi, tin] = PRACTICES[n % PRACTICES.length];
  const day = String((n % 27) + 1).padStart(2, '0');
  const rows = [];
  const total = [0, 0, 0, 0, 0, 0, 0, 0, 0];
  for (let i = 0; i < 2 + (n % 3); i++) {
    const [code, billed] = SERVICES[(n + i) % SERVICES.length];
    const allowed = billed * 0.6;
    const copay = i === 0 ? 20 : 0;
    const coinsurance = (allowed - copay) * 0.2;
    const values = [billed, billed - allowed, allowed, 0, copay, coinsurance, 0, allowed - copay - coinsurance, copay + coinsurance];
    values.forEach((value, k) => { total[k] += value; });
    rows.push(`<tr><td class="left">01/${day}/2025</td><td class="left">${code}</td>${values.map((v) => `<td>${money(v)}</td>`).join('')}`
      + `<td class="left">${i ? 'PR2' : 'CO45'}</td></tr>`);
  }
  return `<div class="paidto">Paid To: ${practice}</div>
<div class="claimhead">Claim Number: 2025-${String(n).padStart(4, '0')}-${48213 + n}</div>
<table class="claiminfo"><tr><td>Patient: Ann Lee</td><td>Provider: ${doctor}</td><td>Provider NPI: ${npi}</td><td>Tax ID: ${tin}</td></tr></table>
<table class="lines"><tr><th class="left">Date of<br>Service</th><th class="left">Procedure<br>Code</th><th>Amount<br>Billed</th>
<th>Network<br>Discount</th><th>Allowed<br>Amount</th><th>Deductible</th><th>Copay</th><th>Coinsurance</th><th>Non-<br>Covered</th>
<th>Plan<br>Paid</th><th>You<br>Owe</th><th class="left">Remark<br>Code</th></tr>
${rows.join('\n')}
<tr class="total"><td class="left">Total</td><td></td>${total.map((v) => `<td>${money(v)}</td>`).join('')}<td></td></tr></table>`;
}

function eobHtml() {
  const pages = [];
  for (let page = 0; page < PAGES; page++) {
    const claims = Array.from({ length: CLAIMS_A_PAGE }, (_, i) => claimHtml(page * CLAIMS_A_PAGE + i)).join('\n');
    pages.push(`<section>${page === 0 ? '<div class="plan">Juniper Valley Health Plan</div><div>Explanation of Benefits</div>'
      + '<div>Statement Date: 02/14/2025</div>' : ''}${claims}</section>`);
  }
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><style>
  @page { size: Letter; margin: 0.5in; }
  body { font-family: "DejaVu Sans", sans-serif; font-size: 8pt; font-variant-ligatures: none; }
  section { break-after: page; }
  .plan { font-size: 14pt; font-weight: bold; }
  .paidto { margin-top: 8pt; font-weight: bold; }
  .claiminfo td { padding: 0 18pt 0 0; }
  table.lines { width: 100%; border-collapse: collapse; }
  table.lines th { font-size: 7pt; text-align: right; vertical-align: bottom; border-bottom: 1px solid #000; padding: 1pt 3pt; }
  table.lines td { text-align: right; padding: 1pt 3pt; }
  table.lines .left { text-align: left; }
  </style></head><body>${pages.join('\n')}</body></html>`;
}

async function printEob() {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setContent(eobHtml());
    return await page.pdf({ preferCSSPageSize: true });
  } finally {
    await browser.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`.padStart(10);

const pdf = await printEob();
const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
const pageWordRows = wordRowsStep();

// One round: every page's text content (timed), its word rows, then the
// readers on the pages' text.
async function round() {
  const document = await pdfjs.getDocument({ data: new Uint8Array(pdf), verbosity: 0 }).promise;
  const pages = [];
  for (let number = 1; number <= document.numPages; number++) pages.push(await document.getPage(number));
  let start = performance.now();
  const contents = [];
  for (const page of pages) contents.push(await page.getTextContent());
  const extract = performance.now() - start;
  const rows = pages.map((page, i) => pageWordRows(contents[i].items, page.getViewport({ scale: 2 }).transform, i + 1).join('\n'));
  await document.destroy();
  start = performance.now();
  const text = rows.map((pageRows) => B.textFromWords(pageRows)).join('\n\n');
  const lines = performance.now() - start;
  start = performance.now();
  const eob = B.parseEob(text);
  const kind = B.classify(text);
  const read = performance.now() - start;
  return { extract, lines, read, pages: pages.length, claims: eob.claims.length, kind, characters: text.length };
}

const results = [];
for (let i = 0; i < 3; i++) await round();
for (let i = 0; i < rounds; i++) results.push(await round());
const last = results[results.length - 1];
if (last.pages !== PAGES || last.claims !== PAGES * CLAIMS_A_PAGE || last.kind !== 'eob') {
  throw new Error(`the EOB was not read whole: ${last.pages} pages, ${last.claims} claims, "${last.kind}"`);
}
const extract = median(results.map((r) => r.extract));
const lines = median(results.map((r) => r.lines));
const read = median(results.map((r) => r.read));
console.log(`${PAGES} pages, ${last.claims} claims, ${last.characters} characters of text; median of ${rounds} rounds`);
console.log(`getTextContent ${ms(extract)}   textFromWords ${ms(lines)}   parseEob + classify ${ms(read)}`);
console.log(`readers / extraction ${(read / extract).toFixed(2)}x (goal: at most 0.5x)   textFromWords / extraction ${(lines / extract).toFixed(2)}x`);
