// A secondary plan's EOB on a landscape page: a "Paid by Primary Plan"
// column between the allowed amount and this plan's shares, amounts with no
// dollar signs, headings wrapped over two and three lines, the member and
// claim facts in a column at the right of the plan's name.
import { date, money, esc } from '../../format.mjs';
import { sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2026-02-14';
const raw = [
  { date: DAY, code: '99285', desc: 'Emergency dept visit, high severity', billed: 1240.00, allowed: 612.50, primary: 490.00, deductible: 0, coinsurance: 24.50, paid: 98.00, owe: 24.50 },
  { date: DAY, code: '71046', desc: 'Chest x-ray, 2 views', billed: 186.00, allowed: 54.20, primary: 43.36, deductible: 10.84, coinsurance: 0, paid: 0, owe: 10.84 },
  { date: DAY, code: '93010', desc: 'ECG interpretation and report', billed: 64.00, allowed: 17.90, primary: 14.32, deductible: 0, coinsurance: 0.72, paid: 2.86, owe: 0.72 },
];
const lines = raw.map(({ primary, ...item }) => item);

const content = {
  kind: 'eob',
  header: {
    plan: 'Keystone Harbor Benefit Plan',
    member: 'Augustin Perreault',
    memberId: 'KHB448190037',
    group: '021-77340',
    processedDate: '2026-03-05',
  },
  claims: [{
    header: {
      claim: 'KH-2603-00419-S',
      patient: 'Augustin Perreault',
      practice: 'Bayview Emergency Physicians',
      tin: '26-4410987',
      totalBilled: sum(lines, 'billed'),
      totalAllowed: sum(lines, 'allowed'),
      totalPaid: sum(lines, 'paid'),
      totalOwe: sum(lines, 'owe'),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim }] } = c;
  const m = (value) => money(value);
  const keys = ['billed', 'allowed', 'primary', 'deductible', 'coinsurance', 'paid', 'owe'];
  const rows = raw.map((item) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div class="t">Explanation of Benefits &mdash; Coordination of Benefits (Secondary)</div>
<p class="intro">Another plan paid first on this claim. We looked at what it paid and paid our share of what was left, up to what we would have paid as the only plan.</p></div>
<table class="facts"><tr><td>Subscriber</td><td>${esc(h.member)}</td></tr><tr><td>Identification No.</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group No.</td><td>${esc(h.group)}</td></tr><tr><td>Patient</td><td>${esc(claim.patient)}</td></tr><tr><td>Claim No.</td><td>${esc(claim.claim)}</td></tr>
<tr><td>Processed On</td><td>${date(h.processedDate, 'month')}</td></tr><tr><td>Provider</td><td>${esc(claim.practice)}</td></tr><tr><td>Provider Tax ID</td><td>${esc(claim.tin)}</td></tr>
<tr><td>Primary Carrier</td><td>Northway Employers Health</td></tr></table></div>
<table class="lines"><tr><th>Date of<br>Service</th><th>Proc.<br>Code</th><th>Description of<br>Service</th><th class="amt">Amount<br>Charged by<br>Provider</th><th class="amt">Amount<br>Allowed</th>
<th class="amt">Paid by<br>Primary<br>Plan</th><th class="amt">Applied to<br>Deductible</th><th class="amt">Co-<br>insurance</th><th class="amt">Paid by<br>This Plan</th><th class="amt">Remaining<br>Member<br>Responsibility</th></tr>
${rows}
<tr class="tot"><td colspan="3">Claim Totals</td>${keys.map((key) => `<td class="amt">${m(sum(raw, key))}</td>`).join('')}</tr></table>
<p class="fine">Amounts are in US dollars. If you think we made a mistake, write to us within 180 days of the date this claim was processed. Keystone Harbor Benefit Plan, Member Appeals, PO Box 3320, Harrisburg, PA 17105.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', margin: '0.45in 0.6in', paper: 'Letter landscape', body, css: `
  .top { display: flex; justify-content: space-between; gap: 30pt; } .plan { font-size: 18pt; font-weight: bold; font-variant: small-caps; } .t { font-size: 11pt; margin: 2pt 0 6pt; }
  .intro { max-width: 360pt; } .facts { border-left: 3px solid #444; } .facts td { padding: 1pt 8pt; } .facts td:first-child { font-style: italic; }
  .lines { width: 100%; margin-top: 12pt; } .lines th { border-top: 1.5px solid #000; border-bottom: 1px solid #000; vertical-align: bottom; padding: 3pt 4pt; }
  .lines td { padding: 4pt; } .tot td { border-top: 1px solid #000; font-weight: bold; } .fine { font-size: 7.5pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'cob-eob-primary-paid-bare-amounts',
  font: 'Liberation Serif',
  features: 'secondary-payer EOB on a landscape page: a "Paid by Primary Plan" column (no box) between Allowed and this plan\'s shares; amounts with no dollar signs; headings wrapped over two and three lines; member and claim facts as labels at the right of the plan name; "March 5, 2026" processed, MM-DD-YYYY lines',
  content,
  layout,
};
