// An EOB whose one table holds the lines of two claims, each row naming its
// claim number, with the patient's share split into Deductible, Copay and
// Coinsurance columns and a last column "Patient Portion", the plan's
// payment headed "Pmt Amount" and what it did not approve "Amount Not
// Approved"; each claim's summary in a block beside the table (billed,
// plan paid, the provider may bill you); year-to-date deductible figures in a
// small grid under it.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'notCovered', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claimA = printedAmounts([
  eobLine({ date: '2025-02-04', code: '99203', desc: 'New patient office visit', billed: 265.00, allowed: 148.22, copay: 40.00 }),
  eobLine({ date: '2025-02-04', code: '93000', desc: 'Electrocardiogram complete', billed: 96.00, allowed: 21.37, deductible: 21.37 }),
  eobLine({ date: '2025-02-04', code: '36415', desc: 'Venipuncture', billed: 18.00, allowed: 0, notCovered: 18.00, reasonCodes: 'N20' }),
], KEPT);
const claimB = printedAmounts([
  eobLine({ date: '2025-02-11', code: '93306', desc: 'Echocardiogram complete', billed: 1240.00, allowed: 402.65, deductible: 178.63, coinsurance: 44.80 }),
], KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Health Alliance',
    member: 'Rosalind Achterberg',
    memberId: 'TWH882041377',
    group: 'G-55120',
    processedDate: '2025-02-27',
    practice: 'Harborview Cardiology Group',
  },
  claims: [
    { header: { claim: 'C25035-00412', patient: 'Rosalind Achterberg', ...claimTotals(claimA) }, lines: claimA },
    { header: { claim: 'C25042-01187', patient: 'Rosalind Achterberg', ...claimTotals(claimB) }, lines: claimB },
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.flatMap(({ header: claim, lines: items }) => items.map((item) => `<tr><td class="nowrap">${esc(claim.claim)}</td><td>${date(item.date, 'mdyy')}</td>`
    + `<td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.billed)}</td><td class="amt">${m(item.notCovered)}</td><td class="amt">${m(item.allowed)}</td>`
    + `<td class="amt">${m(item.deductible)}</td><td class="amt">${m(item.copay)}</td><td class="amt">${m(item.coinsurance)}</td><td class="amt">${m(item.paid)}</td>`
    + `<td class="amt">${m(item.owe)}</td><td>${esc(item.reasonCodes || '')}</td></tr>`));
  const boxes = c.claims.map(({ header: claim }) => `<div class="claimbox"><div><b>Claim ${esc(claim.claim)}</b></div>
<div>Billed <span>${m(claim.totalBilled)}</span></div><div>Plan allowed <span>${m(claim.totalAllowed)}</span></div><div>Plan paid <span>${m(claim.totalPaid)}</span></div>
<div>The provider may bill you <span>${m(claim.totalOwe)}</span></div></div>`).join('\n');
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="t">Explanation of Benefits<br><small>THIS IS NOT A BILL</small></div></div>
<table class="who"><tr><td>Member</td><td>${esc(h.member)}</td><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td><td>Date Processed</td><td>${date(h.processedDate, 'mdy')}</td></tr>
<tr><td>Provider</td><td>${esc(h.practice)}</td><td>Patient</td><td>${esc(c.claims[0].header.patient)}</td></tr></table>
<div class="wrap"><table class="lines"><tr><th>Claim #</th><th>Service<br>Date</th><th>Code</th><th>Service</th><th class="amt">Amount<br>Billed</th><th class="amt">Amount Not<br>Approved</th>
<th class="amt">Allowed</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Pmt<br>Amount</th><th class="amt">Patient<br>Portion</th><th>Rmk</th></tr>
${rows.join('\n')}</table>
<div class="side">${boxes}</div></div>
<table class="ytd"><tr><th></th><th>Deductible</th><th>Out-of-Pocket Max</th></tr><tr><td>Met to date</td><td>$221.37</td><td>$285.80</td></tr><tr><td>Annual limit</td><td>$1,000.00</td><td>$4,500.00</td></tr></table>
<p class="fine">N20: Service not payable with other service rendered on the same date. You may appeal within 180 days of the date processed.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.4pt', paper: 'Letter landscape', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 15pt; font-weight: bold; } .t { text-align: right; font-size: 11pt; font-weight: bold; }
  .who { margin: 10pt 0; } .who td { padding: 1pt 10pt 1pt 0; } .who td:nth-child(odd) { font-weight: bold; }
  .wrap { display: flex; gap: 10pt; } .lines { flex: 1; } .lines th { border-bottom: 1px solid #000; padding: 2pt 5pt; vertical-align: bottom; } .lines td { padding: 3pt 5pt; }
  .side { width: 150pt; } .claimbox { border: 1px solid #000; padding: 4pt; margin-bottom: 6pt; } .claimbox span { float: right; }
  .ytd { margin-top: 12pt; } .ytd td, .ytd th { padding: 2pt 10pt; border: 0.5px solid #888; } .fine { font-size: 6.8pt; }`,
  });
}

export default {
  name: 'eob-two-claims-one-table-share-columns',
  font: 'Nimbus Sans',
  features: 'EOB of two claims in one table, each row naming its claim number; patient share split into Deductible, Copay and Coinsurance columns and a Patient Portion column; "Pmt Amount" and "Amount Not Approved" headings; each claim\'s summary as a box beside the table with "The provider may bill you"; year-to-date deductible grid; a denied line; M/D/YY',
  content,
  layout,
};
