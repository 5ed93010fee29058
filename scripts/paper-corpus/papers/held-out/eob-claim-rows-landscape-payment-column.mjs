// A plan's benefits summary in landscape: one table whose rows are whole
// claims (the service date and provider first, the claim ID third), a Not
// Covered column, deductible and coinsurance apart, the payment number per
// claim; the processed date printed once above the table; deductible progress
// and "your share" in sentences under it.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PRINTED = ['billed', 'notCovered', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const claim = (header, line) => ({ header, lines: printedAmounts([eobLine(line)], PRINTED) });

const content = {
  kind: 'eob',
  header: {
    plan: 'Granite Harbor Health Insurance',
    member: 'Theodora Vasquez-Lind',
    memberId: 'GHH-605118-02',
    group: '0077314',
    processedDate: '2025-09-12',
  },
  claims: [
    claim({ claim: 'C25-3390187', patient: 'Theodora Vasquez-Lind', practice: 'Harborview Imaging Associates', checkNo: 'EFT 40098812', payee: 'Harborview Imaging Associates' },
      { date: '2025-08-22', billed: 1840.00, allowed: 1120.40, deductible: 500.00, coinsurance: 124.08 }),
    claim({ claim: 'C25-3391554', patient: 'Milo Vasquez-Lind', practice: 'Northshore Pediatric Group', checkNo: 'EFT 40098977', payee: 'Northshore Pediatric Group' },
      { date: '2025-08-29', billed: 275.00, allowed: 168.20, notCovered: 45.00, coinsurance: 33.64 }),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.map(({ header: cl, lines: [line] }) => `<tr><td class="nowrap">${date(line.date, 'short')}</td><td>${esc(cl.practice)}</td>`
    + `<td class="nowrap">${esc(cl.claim)}</td><td>${esc(cl.patient)}</td>${PRINTED.map((key) => `<td class="amt">${m(line[key])}</td>`).join('')}`
    + `<td class="nowrap">${esc(cl.checkNo)}</td></tr>`);
  const all = c.claims.map((item) => item.lines[0]);
  const body = `<table class="mast"><tr><td><div class="plan">${esc(h.plan)}</div><div>Member Services 1-866-555-0172 · PO Box 9120, Manchester, NH 03108</div></td>
<td class="r"><div class="t">Explanation of Benefits</div><div>THIS IS NOT A BILL</div></td></tr></table>
<table class="who"><tr><td>Primary member</td><td>${esc(h.member)}</td><td>Member ID</td><td>${esc(h.memberId)}</td><td>Group no.</td><td>${esc(h.group)}</td>
<td>Date processed</td><td>${date(h.processedDate, 'short')}</td></tr></table>
<h2>Claims processed</h2>
<table class="claims"><tr><th>Service<br>Date</th><th>Provider</th><th>Claim ID</th><th>Patient</th><th class="amt">Billed</th><th class="amt">Not<br>Covered</th>
<th class="amt">Allowed</th><th class="amt">Deductible</th><th class="amt">Co-<br>insurance</th><th class="amt">Paid by<br>Plan</th><th class="amt">Your<br>Share</th><th>Payment #</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="4">Totals</td>${PRINTED.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}<td></td></tr></table>
<div class="notes"><p>Your share of $${m(sum(all, 'owe'))} includes $500.00 applied to your deductible and $45.00 for a service your plan does not cover
(vision screening, age 6 and over).</p>
<p>Deductible met: $1,250.00 of $1,500.00 for the family this plan year. Out-of-pocket maximum met: $1,407.72 of $6,000.00.</p>
<p>Payments were sent to the providers named. If you disagree, you may appeal within 180 days of the date processed.</p></div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', margin: '0.5in', paper: 'Letter landscape', body, css: `
  .mast { width: 100%; border-bottom: 3px double #000; } .plan { font-size: 16pt; font-weight: bold; } .r { text-align: right; } .t { font-size: 14pt; }
  .who { margin: 8pt 0; } .who td { padding: 2pt 10pt 2pt 0; } .who td:nth-child(odd) { font-style: italic; color: #444; }
  h2 { font-size: 11pt; margin: 10pt 0 4pt; }
  .claims { width: 100%; } .claims th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; }
  .claims td { padding: 4pt 3pt; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .notes { margin-top: 12pt; font-size: 8pt; border: 1px solid #999; padding: 4pt 8pt; }`,
  });
}

export default {
  name: 'eob-claim-rows-landscape-payment-column',
  font: 'P052',
  features: 'EOB in landscape whose claims table holds two claims as rows: service date and provider before the claim ID, Not Covered, deductible and coinsurance apart, a payment number per claim; processed date once in the member row; your share and deductible progress in sentences; M/D/YY',
  content,
  layout,
};
