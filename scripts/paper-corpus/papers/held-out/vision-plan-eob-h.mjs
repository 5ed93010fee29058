// A vision plan's explanation of one claim: the plan's benefit per item
// (exam, frames, lenses, coating), an allowance column and what the member
// pays above it, the claim's facts in a two-column box, a line the plan
// does not cover.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'copay', 'notCovered', 'paid', 'owe'];
const items = printedAmounts([
  eobLine({ date: '2025-08-14', code: '92014', desc: 'Comprehensive eye exam', billed: 185.00, allowed: 110.00, copay: 10.00 }),
  eobLine({ date: '2025-08-14', code: 'V2020', desc: 'Frames', billed: 240.00, allowed: 150.00 }),
  eobLine({ date: '2025-08-14', code: 'V2203', desc: 'Single vision lenses, pair', billed: 160.00, allowed: 95.00, copay: 25.00 }),
  eobLine({ date: '2025-08-14', code: 'V2750', desc: 'Anti-reflective coating', billed: 75.00, allowed: 0.00, notCovered: 75.00 }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: { plan: 'ClearSight Vision Benefits', member: 'Tobias Renwick', memberId: 'CSV-88412093', group: 'VG-5120', processedDate: '2025-08-29' },
  claims: [{ header: { claim: 'CV2508-44178', patient: 'Tobias Renwick', practice: 'Bayside Family Eyecare', ...claimTotals(items) }, lines: items }],
};

function layout(c, font) {
  const h = c.header;
  const [{ header: claim, lines: rows }] = c.claims;
  const m = (value) => money(value, { dollar: true, comma: true });
  const sum = (key) => m(rows.reduce((s, r) => Math.round((s + r[key]) * 100) / 100, 0));
  const body = `<div class="plan">${esc(h.plan)}</div><h2>Explanation of Benefits</h2>
<table class="box"><tr><td>Member Name</td><td>${esc(h.member)}</td><td>Claim ID</td><td>${esc(claim.claim)}</td></tr>
<tr><td>Member ID</td><td>${esc(h.memberId)}</td><td>Patient</td><td>${esc(claim.patient)}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td><td>Provider</td><td>${esc(claim.practice)}</td></tr>
<tr><td>Date Processed</td><td>${date(h.processedDate, 'mdy')}</td><td></td><td></td></tr></table>
<table class="items"><tr><th>Item</th><th>Code</th><th>Date</th><th class="amt">Billed</th><th class="amt">Plan Allowance</th><th class="amt">Copay</th>
<th class="amt">Not Covered</th><th class="amt">Plan Paid</th><th class="amt">Member Pays</th></tr>
${rows.map((r) => `<tr><td>${esc(r.desc)}</td><td>${esc(r.code)}</td><td>${date(r.date, 'mdyy')}</td>${AMOUNTS.map((key) => `<td class="amt">${m(r[key])}</td>`).join('')}</tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim Totals</td>${AMOUNTS.map((key) => `<td class="amt">${sum(key)}</td>`).join('')}</tr></table>
<p class="fine">Anti-reflective coating is not a benefit of your plan. This is not a bill.</p>`;
  return page({
    title: 'EOB', font, size: '9pt', body, css: `
  .plan { font-size: 16pt; font-weight: bold; color: #00695c; } h2 { font-size: 12pt; }
  .box { margin-bottom: 12pt; } .box td { padding: 2pt 10pt 2pt 0; } .box td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; } .tot td { font-weight: bold; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'vision-plan-eob-h',
  font: 'Nimbus Sans',
  features: 'vision plan EOB of one claim: member and claim facts in a four-column label/value box; item first, then code and date; Plan Allowance, Copay, Not Covered, Plan Paid, Member Pays; a line not covered; Claim Totals row',
  content,
  layout,
};
