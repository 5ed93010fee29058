// A family EOB that opens with a claim summary table (one row a claim: claim
// ID, patient, provider, dates, charged, plan paid, your cost) and then prints
// each claim's detail with its processed date and service lines; the summary
// row is the claim's totals, the detail tables have no totals row. Patient
// shares are split into Deductible / Copay / Coinsurance; "Network Savings"
// and "Covered Amount"; "Mar 3, 2025" dates.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claimOf = (claim, patient, practice, processedDate, items) => {
  const lines = printedAmounts(items.map(eobLine), AMOUNTS);
  const { totalBilled, totalPaid, totalOwe } = claimTotals(lines);
  return { header: { claim, patient, practice, processedDate, network: 'In network', totalBilled, totalPaid, totalOwe }, lines };
};

const content = {
  kind: 'eob',
  header: { plan: 'Cascadia Keystone Health', member: 'Thaddeus Okonjo', memberId: 'CKH 5520 1873 04', group: 'KS-20981' },
  claims: [
    claimOf('C25-0611-4409', 'Thaddeus Okonjo', 'Harborline Orthopedics', '2025-06-19', [
      { date: '2025-06-03', code: '99204', desc: 'New patient visit, moderate', billed: 340.00, allowed: 188.40, copay: 50.00 },
      { date: '2025-06-03', code: '73562', desc: 'X-ray knee, 3 views', billed: 165.00, allowed: 61.20, deductible: 61.20 },
      { date: '2025-06-03', code: '20610', desc: 'Arthrocentesis, major joint', billed: 290.00, allowed: 97.35, coinsurance: 19.47 },
    ]),
    claimOf('C25-0614-0372', 'Amara Okonjo', 'Willow Creek Pediatrics', '2025-06-24', [
      { date: '2025-06-10', code: '99393', desc: 'Preventive visit, age 5-11', billed: 255.00, allowed: 162.80 },
      { date: '2025-06-10', code: '90700', desc: 'DTaP vaccine', billed: 68.00, allowed: 41.15 },
    ]),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const summary = c.claims.map(({ header: cl, lines }) => `<tr><td>${esc(cl.claim)}</td><td>${esc(cl.patient)}</td><td>${esc(cl.practice)}</td>`
    + `<td>${date(lines[0].date, 'mon')}</td><td class="amt">${m(cl.totalBilled)}</td><td class="amt">${m(cl.totalPaid)}</td><td class="amt">${m(cl.totalOwe)}</td></tr>`).join('\n');
  const detail = c.claims.map(({ header: cl, lines }) => `<div class="cl"><div class="clh">Claim ${esc(cl.claim)} &middot; ${esc(cl.patient)} &middot; ${esc(cl.practice)}</div>
<div class="sm">Received ${date('2025-06-12', 'mon')} &nbsp; Processed ${date(cl.processedDate, 'mon')} &nbsp; ${esc(cl.network)}</div>
<table class="det"><tr><th>Service Date</th><th>Proc</th><th>Description</th><th class="amt">Charged</th><th class="amt">Network<br>Savings</th><th class="amt">Covered<br>Amount</th>
<th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Plan Paid</th><th class="amt">Your Cost</th></tr>
${lines.map((item) => `<tr><td class="nowrap">${date(item.date, 'mon')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n')}
</table></div>`).join('\n');
  const body = `<div class="band"><span class="plan">${esc(h.plan)}</span><span>EXPLANATION OF BENEFITS &mdash; NOT A BILL</span></div>
<table class="ids"><tr><td>Member</td><td>Member ID</td><td>Group</td><td>Statement Date</td></tr>
<tr><td>${esc(h.member)}</td><td>${esc(h.memberId)}</td><td>${esc(h.group)}</td><td>${date('2025-06-27', 'mon')}</td></tr></table>
<h3>Claim Summary</h3>
<table class="sum"><tr><th>Claim ID</th><th>Patient</th><th>Provider</th><th>Date(s) of Service</th><th class="amt">Charged</th><th class="amt">Plan Paid</th><th class="amt">Your Cost</th></tr>
${summary}</table>
<h3>Claim Detail</h3>
${detail}
<p class="fine">Your Cost is the sum of your deductible, copay and coinsurance. Thaddeus has met $61.20 of his $750.00 deductible this year.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '0.5in', body, css: `
  .band { display: flex; justify-content: space-between; align-items: center; background: #0d47a1; color: #fff; padding: 6pt 8pt; font-weight: bold; } .plan { font-size: 14pt; }
  .ids { margin: 8pt 0; } .ids td { padding: 1pt 14pt 1pt 0; } .ids tr:first-child td { font-size: 7pt; color: #555; text-transform: uppercase; }
  h3 { font-size: 10pt; border-bottom: 1px solid #0d47a1; margin: 12pt 0 4pt; } .sum, .det { width: 100%; } .sum th, .det th { background: #e3f2fd; padding: 3pt; vertical-align: bottom; }
  .sum td, .det td { padding: 2.5pt 3pt; border-bottom: 0.5px solid #bbb; } .cl { margin-bottom: 10pt; } .clh { font-weight: bold; } .sm { font-size: 7pt; margin-bottom: 2pt; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'eob-summary-then-claim-details',
  font: 'URW Gothic',
  features: 'claim summary table of two claims (claim ID, patient, provider, dates, Charged, Plan Paid, Your Cost) above each claim\'s detail with its processed and received dates; detail columns Charged / Network Savings / Covered Amount / Deductible / Copay / Coinsurance / Plan Paid / Your Cost with no totals row; ids as a row of small headings over values; "Mar 3, 2025" dates',
  content,
  layout,
};
