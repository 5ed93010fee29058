// A military-family health program's EOB on a landscape page: a block of
// sponsor and beneficiary facts (the sponsor's number masked), the claim
// number and processed date in a boxed block at the right, then one table
// of Billed | Allowed | Paid | Cost Share | Deductible | Copay with the
// service's code and modifier in one "Services Provided" cell, and the
// beneficiary's liability under the totals. Hard: "Sponsor" and
// "Beneficiary" in place of member and patient; a cost share column; no owe
// column, the liability only as a sum; MM/DD/YY; a letter date beside the
// processed date.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'paid', 'coinsurance', 'deductible', 'copay'];
const lines = printedAmounts([
  eobLine({ date: '2026-01-20', code: '99284', modifiers: '25', desc: 'Emergency dept visit', billed: 842.00, allowed: 298.41, deductible: 150.00, coinsurance: 29.68 }),
  eobLine({ date: '2026-01-20', code: '12002', desc: 'Simple repair of wound, 2.6-7.5 cm', billed: 395.00, allowed: 142.77, coinsurance: 28.55 }),
  eobLine({ date: '2026-01-20', code: '90715', desc: 'Tdap vaccine', billed: 88.00, allowed: 49.36 }),
  eobLine({ date: '2026-01-20', code: '90471', desc: 'Immunization administration', billed: 35.00, allowed: 19.82 }),
], KEPT);
const owe = sum(lines, 'deductible') + sum(lines, 'coinsurance') + sum(lines, 'copay');

const content = {
  kind: 'eob',
  header: {
    plan: 'Garrison Family Health Program - Select',
    member: 'SSG Marcus D. Whitfield',
    processedDate: '2026-02-09',
  },
  claims: [{
    header: {
      claim: '2026037 40615 0 00',
      patient: 'Kayla R. Whitfield',
      practice: 'Fort Hollis Community Hospital ER Physicians',
      npi: '1093746512',
      network: 'In network',
      totalBilled: sum(lines, 'billed'),
      totalAllowed: sum(lines, 'allowed'),
      totalPaid: sum(lines, 'paid'),
      totalOwe: Math.round(owe * 100) / 100,
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value);
  const keys = [['Billed', 'billed'], ['Allowed', 'allowed'], ['Paid', 'paid'], ['Cost Share', 'coinsurance'], ['Deductible', 'deductible'], ['Copay', 'copay']];
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}<br>(${esc(item.code)}${item.modifiers ? ` ${esc(item.modifiers)}` : ''})</td>${keys.map(([, key]) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="top"><div class="plan">${esc(h.plan)}<br><span>EXPLANATION OF BENEFITS - THIS IS NOT A BILL</span><br><span>Keep this notice for your records</span></div>
<table class="blk"><tr><td>Claim Number:</td><td>${esc(claim.claim)}</td></tr><tr><td>Date Processed:</td><td>${date(h.processedDate, 'mdyy')}</td></tr><tr><td>Date of Notice:</td><td>${date('2026-02-11', 'mdyy')}</td></tr><tr><td>Page:</td><td>1 of 1</td></tr></table></div>
<div class="who"><table><tr><td>Sponsor Name:</td><td>${esc(h.member)}</td></tr><tr><td>Sponsor SSN/DBN:</td><td>XXX-XX-4417</td></tr><tr><td>Beneficiary:</td><td>${esc(claim.patient)}</td></tr><tr><td>Beneficiary DOB:</td><td>XX/XX/2011</td></tr></table>
<table><tr><td>Provider:</td><td>${esc(claim.practice)}</td></tr><tr><td>Provider NPI:</td><td>${esc(claim.npi)}</td></tr><tr><td>Network Status:</td><td>${esc(claim.network)}</td></tr><tr><td>Other Health Ins:</td><td>None on file</td></tr></table></div>
<table class="lines"><tr><th>Date of<br>Service</th><th>Services Provided</th>${keys.map(([head]) => `<th class="amt">${head}</th>`).join('')}</tr>
${rows}
<tr class="tot"><td colspan="2">Claim Totals:</td>${keys.map(([, key]) => `<td class="amt">${m(sum(items, key))}</td>`).join('')}</tr></table>
<table class="liab"><tr><td>Beneficiary Liability:</td><td class="amt">${m(claim.totalOwe)}</td></tr><tr><td>Amount Paid to Provider:</td><td class="amt">${m(claim.totalPaid)}</td></tr></table>
<div class="notes"><b>Notes:</b> 1. The emergency room visit was applied to your $150.00 individual deductible for this fiscal year. 2. Your cost share is 20% of the allowed amount for emergency care after the deductible.
3. The provider is a network provider and may not bill you for more than your liability shown above.</div>
<p class="fine">Fiscal year catastrophic cap: $358.23 of $3,500.00 met. To request a review of this decision, send a written request within 90 days of the date of this notice, with a copy of this notice, to the claims processor at PO Box 7031, Camden, SC 29021.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', margin: '0.45in 0.55in', paper: 'Letter landscape', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 12pt; font-weight: bold; } .plan span { font-size: 8.5pt; font-weight: normal; }
  .blk { border: 1.5px solid #000; } .blk td { padding: 1pt 6pt; }
  .who { display: flex; gap: 48pt; margin: 10pt 0; } .who td { padding: 0 6pt 0 0; }
  .lines { width: 100%; } .lines th { border-top: 1px solid #000; border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 4pt; } .lines td { padding: 3pt 4pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .liab { margin: 8pt 0 0 auto; border: 1px solid #000; } .liab td { padding: 2pt 8pt; font-weight: bold; }
  .notes { margin-top: 10pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'military-family-eob-sponsor-block-cost-share',
  font: 'Nimbus Mono PS',
  features: 'military-family program EOB on a landscape page: sponsor (masked number) and beneficiary labels; claim number, processed date and notice date in a boxed block; Billed | Allowed | Paid | Cost Share | Deductible | Copay; code and modifier in parentheses under the service; the beneficiary\'s liability only in a box under the totals; numbered notes with amounts; MM/DD/YY',
  content,
  layout,
};
