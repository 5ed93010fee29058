// An EOB whose lines end with no totals row: the claim's summary follows
// right under them as labels set in the service column with their figures
// under the last column (Amount billed, Plan discount, Plan paid, You owe),
// then the member's deductible progress in a sentence.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-11-04';
const serviceLines = printedAmounts([
  eobLine({ date: DAY, code: '45378', desc: 'Colonoscopy, diagnostic', billed: 2150.00, allowed: 812.40, deductible: 300.00, coinsurance: 102.48 }),
  eobLine({ date: DAY, code: '88305', desc: 'Tissue exam by pathologist', billed: 210.00, allowed: 71.15, coinsurance: 14.23 }),
  eobLine({ date: DAY, code: '00811', desc: 'Anesthesia for lower endoscopy', billed: 880.00, allowed: 305.60, coinsurance: 61.12 }),
], ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe']);
const totals = claimTotals(serviceLines);

const content = {
  kind: 'eob',
  header: {
    plan: 'Bayberry Health Cooperative',
    member: 'Thaddeus Moreau',
    memberId: 'BHC-60018-2274',
    group: '77120',
    processedDate: '2025-11-20',
  },
  claims: [{
    header: { claim: '25-318-00947', patient: 'Thaddeus Moreau', practice: 'Harborlight Endoscopy Center', totalBilled: totals.totalBilled, totalPaid: totals.totalPaid, totalOwe: totals.totalOwe },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.billed)}</td>`
    + `<td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.deductible)}</td><td class="amt">${m(item.coinsurance)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`).join('\n');
  const summary = [['Amount billed', claim.totalBilled], ['Plan discount', totals.totalBilled - totals.totalAllowed], ['Plan paid', claim.totalPaid], ['You owe', claim.totalOwe]]
    .map(([label, value]) => `<tr class="s"><td></td><td></td><td class="lab">${label}</td><td></td><td></td><td></td><td></td><td></td><td class="amt">${m(Math.round(value * 100) / 100)}</td></tr>`).join('\n');
  const body = `<div class="plan">${esc(h.plan)}</div><div class="t">Explanation of Benefits · This is not a bill</div>
<div class="grid"><div>Member: ${esc(h.member)}</div><div>Member ID: ${esc(h.memberId)}</div><div>Group: ${esc(h.group)}</div>
<div>Patient: ${esc(claim.patient)}</div><div>Claim #: ${esc(claim.claim)}</div><div>Processed: ${date(h.processedDate, 'mdy')}</div>
<div>Provider: ${esc(claim.practice)}</div></div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Service</th><th class="amt">Billed</th><th class="amt">Allowed</th><th class="amt">Deductible</th>
<th class="amt">Coinsurance</th><th class="amt">Plan Paid</th><th class="amt">You Owe</th></tr>
${rows}
${summary}</table>
<p class="fine">You have now met $300.00 of your $500.00 deductible and $477.83 of your $3,000.00 out-of-pocket maximum for 2025.</p>`;
  return page({
    title: 'EOB', font, size: '8.4pt', body, css: `
  .plan { font-size: 15pt; font-weight: bold; } .t { margin-bottom: 8pt; } .grid { display: grid; grid-template-columns: 1fr 1fr 1fr; gap: 2pt 12pt; margin-bottom: 10pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; } .s td { padding: 1pt 3pt; } .s .lab { text-align: right; font-weight: bold; }
  .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'eob-summary-list-under-lines',
  font: 'Liberation Sans',
  features: 'EOB lines with no totals row: the claim summary as label rows right under them (Amount billed, Plan discount, Plan paid, You owe) with figures under the last column; facts in a three-column grid of labels; deductible and out-of-pocket progress in a sentence',
  content,
  layout,
};
