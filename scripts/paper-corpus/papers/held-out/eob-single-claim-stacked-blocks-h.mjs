// A one-claim EOB from a small plan: the claim's facts as a column of
// "Label: value" lines at the left and the member's at the right, then a
// table whose description comes first and whose code is in parentheses in
// it, amounts under "Provider Billed", "Network Savings", "Plan Allowance",
// "Applied to Deductible", "Coinsurance", "Benefit Paid", "Member Owes".
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const items = printedAmounts([
  eobLine({ date: '2025-05-12', code: '97110', desc: 'Therapeutic exercises', billed: 180.00, allowed: 96.40, deductible: 50.00, coinsurance: 9.28 }),
  eobLine({ date: '2025-05-12', code: '97140', desc: 'Manual therapy', billed: 150.00, allowed: 82.20, coinsurance: 16.44 }),
  eobLine({ date: '2025-05-19', code: '97110', desc: 'Therapeutic exercises', billed: 180.00, allowed: 96.40, coinsurance: 19.28 }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Osprey Bay Health Plan',
    member: 'Marisol Teague',
    memberId: 'OBH7719034',
    group: 'GRP-2210',
    processedDate: '2025-06-02',
  },
  claims: [{ header: { claim: 'OB25-5530192', patient: 'Marisol Teague', practice: 'Saltmarsh Physical Therapy', ...claimTotals(items) }, lines: items }],
};

function layout(c, font) {
  const h = c.header;
  const [{ header: claim, lines: rows }] = c.claims;
  const m = (value) => money(value, { dollar: true, comma: true });
  const total = (key) => m(rows.reduce((s, r) => Math.round((s + r[key]) * 100) / 100, 0));
  const body = `<div class="plan">${esc(h.plan)}</div><div class="sub">Explanation of Benefits &mdash; This is not a bill</div>
<div class="cols"><div>Claim Number: ${esc(claim.claim)}<br>Patient: ${esc(claim.patient)}<br>Provider: ${esc(claim.practice)}<br>Processed On: ${date(h.processedDate, 'month')}</div>
<div>Member: ${esc(h.member)}<br>Member ID: ${esc(h.memberId)}<br>Group: ${esc(h.group)}</div></div>
<table class="items"><tr><th>Description (Code)</th><th>Date</th>${['Provider Billed', 'Network Savings', 'Plan Allowance', 'Applied to Deductible', 'Coinsurance', 'Benefit Paid', 'Member Owes'].map((x) => `<th class="amt">${x}</th>`).join('')}</tr>
${rows.map((r) => `<tr><td>${esc(r.desc)} (${esc(r.code)})</td><td>${date(r.date, 'mdy')}</td>${AMOUNTS.map((key) => `<td class="amt">${m(r[key])}</td>`).join('')}</tr>`).join('\n')}
<tr class="tot"><td colspan="2">Totals</td>${AMOUNTS.map((key) => `<td class="amt">${total(key)}</td>`).join('')}</tr></table>
<p>Of your $500.00 deductible, $450.00 has been met this year.</p>`;
  return page({
    title: 'EOB', font, size: '8.5pt', body, css: `
  .plan { font-size: 16pt; font-weight: bold; } .sub { margin-bottom: 10pt; }
  .cols { display: flex; justify-content: space-between; margin-bottom: 12pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; } .tot td { font-weight: bold; }`,
  });
}

export default {
  name: 'eob-single-claim-stacked-blocks-h',
  font: 'Liberation Serif',
  features: 'one-claim EOB: claim facts as Label: value lines at the left, member facts at the right; description first with the code in parentheses; amounts under Provider Billed, Network Savings, Plan Allowance, Applied to Deductible, Coinsurance, Benefit Paid, Member Owes with $; totals row; deductible progress sentence',
  content,
  layout,
};
