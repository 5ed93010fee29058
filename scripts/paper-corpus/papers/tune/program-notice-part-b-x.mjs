// A government program's quarterly summary notice: claims grouped by
// provider, the provider's name over its address and claim number, dates of
// service in the first column, "Benefit Approved?", "Amount Provider
// Charged", "Program-Approved Amount", "Program Paid", "Maximum You May Be
// Billed" and "See Notes"; the total of each provider on a row of its own.
import { date, money, esc } from '../../format.mjs';
import { sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'paid', 'owe'];
const groups = [
  { practice: 'Prairie Rose Orthopedics', address: '1500 Elm Ave, Fargo, ND 58102', claim: '14-2509-33817-01', lines: [
    { date: '2025-05-06', code: '20610', desc: 'Drain/inject large joint', billed: 285.00, allowed: 98.42, paid: 78.74, owe: 19.68 },
    { date: '2025-05-06', code: 'J3301', desc: 'Triamcinolone acetonide inj', billed: 42.00, allowed: 6.10, paid: 4.88, owe: 1.22 },
  ] },
  { practice: 'Red River Physical Therapy', address: '88 Broadway N, Fargo, ND 58102', claim: '14-2509-40122-02', lines: [
    { date: '2025-05-13', code: '97110', desc: 'Therapeutic exercises', billed: 120.00, allowed: 58.60, paid: 46.88, owe: 11.72 },
    { date: '2025-05-13', code: '97140', desc: 'Manual therapy', billed: 95.00, allowed: 52.35, paid: 41.88, owe: 10.47 },
    { date: '2025-05-20', code: '97110', desc: 'Therapeutic exercises', billed: 120.00, allowed: 58.60, paid: 46.88, owe: 11.72 },
  ] },
];
const OWN = { plan: 'Northern Plains Senior Care Program', member: 'Eleanor J. Vasquez', memberId: '7WQ4-TR9-MM52' };
const content = {
  kind: 'eob',
  header: OWN,
  claims: groups.map((group) => {
    const totals = sums(group.lines, AMOUNTS);
    return { header: { practice: group.practice, claim: group.claim, totalBilled: totals.billed, totalAllowed: totals.allowed,
      totalPaid: totals.paid, totalOwe: totals.owe }, lines: group.lines };
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = (group) => group.lines.map((line) => `<tr><td>${date(line.date, 'mdyy')}</td><td>${esc(line.desc)} (${esc(line.code)})</td><td>Yes</td>`
    + `${AMOUNTS.map((key) => `<td class="amt">${m(line[key])}</td>`).join('')}<td>A</td></tr>`).join('\n');
  const groupHtml = (group) => {
    const totals = sums(group.lines, AMOUNTS);
    return `<div class="prov"><b>${esc(group.practice)}</b><br>${esc(group.address)}<br>Claim Number: ${esc(group.claim)}</div>
<table class="items"><tr><th>Dates of Service</th><th>Services Provided</th><th>Benefit Approved?</th><th>Amount Provider Charged</th>
<th>Program-Approved Amount</th><th>Program Paid</th><th>Maximum You May Be Billed</th><th>See Notes</th></tr>
${rows(group)}
<tr class="tot"><td colspan="3">Total for this provider</td>${AMOUNTS.map((key) => `<td class="amt">${m(totals[key])}</td>`).join('')}<td></td></tr></table>`;
  };
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div>Quarterly Summary Notice · May 1 – July 31, 2025</div></div>
<table class="who"><tr><td>Name</td><td>${esc(h.member)}</td></tr><tr><td>Program ID</td><td>${esc(h.memberId)}</td></tr></table>
<p><b>THIS IS NOT A BILL.</b> The amount you may be billed is shown under Maximum You May Be Billed.</p>
<h3>Your Claims and Costs This Quarter</h3>
${groups.map(groupHtml).join('\n')}
<h4>Notes for Claims Above</h4><p>A The amount the provider may bill you is your 20% coinsurance.</p>`;
  return page({
    title: 'Summary Notice', font, size: '8.5pt', body, css: `
  .top .plan { font-size: 15pt; font-weight: bold; } .who td { padding: 1pt 8pt 1pt 0; }
  .prov { margin-top: 12pt; } .items { width: 100%; margin-top: 4pt; } .items th { font-size: 7.5pt; vertical-align: bottom; border-bottom: 1px solid #000; padding: 2pt; }
  .items td { padding: 2pt; } .items .tot td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'program-notice-part-b-x',
  font: 'C059',
  features: 'government-program quarterly notice grouped by provider (name over address and claim number); dates of service first; service with its code in parentheses; Benefit Approved? Yes; Amount Provider Charged, Program-Approved Amount, Program Paid, Maximum You May Be Billed, See Notes; provider totals row; Program ID; MM/DD/YY',
  content,
  layout,
};
