// A health savings account custodian's year-end statement: contributions by
// month and by source, distributions and the year-end value, for taxes —
// no bill, EOB or letter.
import { esc, money } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
// cents: payroll, employer, distributions each month
const PAYROLL = [22500, 22500, 22500, 22500, 22500, 22500, 22500, 22500, 22500, 22500, 22500, 22500];
const EMPLOYER = [50000, 0, 0, 0, 0, 0, 50000, 0, 0, 0, 0, 0];
const DIST = [0, 14500, 0, 3620, 0, 0, 28744, 0, 4000, 0, 0, 11815];

function layout(c, font) {
  const m = (cents) => money(cents / 100, { comma: true });
  const sum = (list) => list.reduce((a, b) => a + b, 0);
  const rows = MONTHS.map((month, i) => `<tr><td>${month} 2025</td><td class="amt">${m(PAYROLL[i])}</td><td class="amt">${m(EMPLOYER[i])}</td><td class="amt">${m(PAYROLL[i] + EMPLOYER[i])}</td><td class="amt">${DIST[i] ? m(DIST[i]) : '—'}</td></tr>`).join('');
  const contributions = sum(PAYROLL) + sum(EMPLOYER);
  const begin = 312266;
  const interest = 4188;
  const end = begin + contributions + interest - sum(DIST);
  const body = `<div class="band"><span>Quarry Trust HSA</span><span>2025 Annual Account Statement</span></div>
<table class="who"><tr><td>Account holder<br><b>Marisol Fenwick-Adeyemi</b><br>88 Larkspur Ct<br>Boulder, CO 80304</td>
<td>Account number<br><b>HSA-0007 3381 925</b><br>Coverage type<br><b>Family</b></td>
<td>Statement period<br><b>01/01/2025 – 12/31/2025</b><br>Custodian<br><b>Quarry Trust Company, N.A.</b></td></tr></table>
<div class="cols"><div>
<h2>Contributions and distributions by month</h2>
<table class="grid"><tr><th>Month</th><th class="amt">Payroll<br>(pre-tax)</th><th class="amt">Employer</th><th class="amt">Total<br>contributed</th><th class="amt">Distributions</th></tr>
${rows}
<tr class="tot"><td>Total</td><td class="amt">${m(sum(PAYROLL))}</td><td class="amt">${m(sum(EMPLOYER))}</td><td class="amt">${m(contributions)}</td><td class="amt">${m(sum(DIST))}</td></tr></table>
</div><div class="side">
<h2>Account summary</h2>
<table class="sum"><tr><td>Beginning balance 01/01/2025</td><td class="amt">$${m(begin)}</td></tr>
<tr><td>Contributions</td><td class="amt">+${m(contributions)}</td></tr>
<tr><td>Interest earned</td><td class="amt">+${m(interest)}</td></tr>
<tr><td>Distributions</td><td class="amt">−${m(sum(DIST))}</td></tr>
<tr class="tot"><td>Ending balance 12/31/2025</td><td class="amt">$${m(end)}</td></tr></table>
<h2>For your tax return</h2>
<table class="sum"><tr><td>Contributions made for 2025 (Form 5498-SA box 2)</td><td class="amt">$${m(contributions)}</td></tr>
<tr><td>Gross distributions (Form 1099-SA box 1)</td><td class="amt">$${m(sum(DIST))}</td></tr>
<tr><td>Fair market value 12/31/2025</td><td class="amt">$${m(end)}</td></tr></table>
<p class="note">2025 family contribution limit: $8,550. Contributions for 2025 may be made until April 15, 2026.</p>
</div></div>
<p class="fine">Employer contributions are reported on your Form W-2, box 12, code W, together with your payroll contributions. Keep receipts for every distribution; Quarry Trust does not decide whether an expense is a qualified medical expense. This statement is not a tax form. ${esc('Questions: 1-877-555-0148 or hsa@quarrytrust.example')}</p>`;
  return page({
    title: 'HSA annual statement', font, size: '8.5pt', body, css: `
  .band { display: flex; justify-content: space-between; border-bottom: 3pt solid #7a4b1e; font-size: 13pt; font-weight: bold; padding-bottom: 4pt; }
  .who { width: 100%; margin: 10pt 0; } .who td { width: 33%; color: #555; line-height: 1.4; } .who b { color: #000; }
  .cols { display: flex; gap: 18pt; } .side { flex: 1; }
  h2 { font-size: 9.5pt; background: #f1e7dc; padding: 2pt 4pt; margin: 8pt 0 4pt; }
  .grid th { font-size: 7.5pt; border-bottom: 1px solid #7a4b1e; padding: 2pt 6pt; vertical-align: bottom; } .grid td { padding: 1.5pt 6pt; }
  .grid tr:nth-child(even) td { background: #faf6f1; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .sum { width: 100%; } .sum td { padding: 2pt 4pt; }
  .note, .fine { font-size: 7.5pt; color: #444; } .fine { margin-top: 16pt; border-top: 1px solid #bbb; padding-top: 4pt; }`,
  });
}

export default {
  name: 'hsa-annual-contribution-statement-month-grid-p4',
  font: 'Nimbus Sans',
  features: 'health savings account year-end statement: holder, account and period in three columns; month grid of payroll, employer, total contributed and distributions with a totals row; account summary beside it (beginning balance, contributions, interest, distributions, ending balance); tax-form box amounts; contribution limit in a sentence',
  content,
  layout,
};
