// A plan's explanation of benefits whose claim-summary table holds two
// claims, one row each, no service lines: the claim number first, then a
// cell holding the patient over the provider, the service date, and the
// shares in their own columns (Total Charges, Allowed, Deductible, Copay,
// Coinsurance, Plan Paid, Your Share), then a totals row across both claims.
// The processed date is printed once for the whole notice; the member facts
// stand in a right-hand column beside the plan's name.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claim = (number, patient, practice, line) => ({
  header: { claim: number, patient, practice },
  lines: printedAmounts([eobLine(line)], AMOUNTS),
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Tidewater Mutual Health Plan',
    member: 'Bartholomew K. Nakashima',
    memberId: 'TWM884102377',
    group: '0071422-B',
    processedDate: '2025-05-06',
  },
  claims: [
    claim('E25118-004417', 'Bartholomew K. Nakashima', 'Chesapeake Sleep Diagnostics', { date: '2025-04-14', billed: 1280.00, allowed: 742.50, deductible: 400.00, coinsurance: 68.50 }),
    claim('E25121-019382', 'Aiko Nakashima', 'Harborside Pediatric Partners', { date: '2025-04-22', billed: 215.00, allowed: 131.40, copay: 25.00 }),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value ?? 0, { comma: true });
  const rows = c.claims.map(({ header: item, lines: [line] }) => `<tr><td>${esc(item.claim)}</td><td><div>${esc(item.patient)}</div><div class="prov">${esc(item.practice)}</div></td>`
    + `<td>${date(line.date, 'mdyy')}</td>${AMOUNTS.map((key) => `<td class="amt">${m(line[key])}</td>`).join('')}</tr>`);
  const all = c.claims.map((item) => item.lines[0]);
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>Member Services 1-800-555-0139 · TTY 711</div>
<h1>Explanation of Benefits</h1><div class="nb">THIS IS NOT A BILL</div></div>
<table class="mem"><tr><td>Member</td><td>${esc(h.member)}</td></tr><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group No.</td><td>${esc(h.group)}</td></tr><tr><td>Claims Processed</td><td>${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td>Mailed</td><td>${date('2025-05-09', 'mdyy')}</td></tr></table></div>
<h2>Claim Summary</h2>
<table class="sum"><tr><th>Claim No.</th><th>Patient<br><span class="sub">Provider</span></th><th>Service<br>Date</th><th class="amt">Total<br>Charges</th>
<th class="amt">Allowed</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Share</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="3">Totals</td>${AMOUNTS.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}</tr></table>
<p>Your Share is what the provider may bill you. It is the deductible, copay and coinsurance you pay under your plan. Amounts above the allowed amount are discounts your provider agreed to take off.</p>
<div class="acc"><b>Your plan year so far:</b> individual deductible met $1,150.00 of $1,500.00; out-of-pocket maximum met $1,243.50 of $4,000.00.</div>
<p class="fine">To see each service line of these claims, sign in at the member site. You may appeal within 180 days of the date this notice was mailed.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', margin: '0.7in 0.6in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .plan { font-size: 16pt; font-weight: bold; color: #0b5563; }
  h1 { font-size: 14pt; margin: 10pt 0 0; } .nb { font-weight: bold; letter-spacing: 1pt; }
  .mem { border: 1px solid #0b5563; } .mem td { padding: 2pt 6pt; } .mem td:first-child { font-weight: bold; color: #0b5563; }
  h2 { font-size: 11pt; margin: 14pt 0 4pt; border-bottom: 2px solid #0b5563; }
  .sum { width: 100%; } .sum th { padding: 3pt; vertical-align: bottom; border-bottom: 1px solid #0b5563; } .sum td { padding: 4pt 3pt; border-bottom: 1px solid #ccc; }
  .sum td:first-child, .sum td:nth-child(3) { white-space: nowrap; } .sub { font-weight: normal; font-style: italic; } .prov { font-style: italic; } .tot td { font-weight: bold; border-top: 1.5px solid #0b5563; }
  .acc { margin-top: 8pt; padding: 5pt; background: #eef6f7; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'eob-claim-summary-stacked-cells-shares-w',
  font: 'C059',
  features: 'EOB claim-summary table of two claims without service lines: claim number first, a cell of the patient over the provider (heading "Patient / Provider" stacked the same way), service date, Total Charges, Allowed, Deductible, Copay, Coinsurance (0.00 printed), Plan Paid, Your Share; a totals row; processed date once in a boxed member column beside a mailed date; deductible progress in a sentence; MM/DD/YY',
  content,
  layout,
};
