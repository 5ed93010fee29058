// A government health program's quarterly notice: claims grouped under each
// provider's name with its claim number and the date the claim was received,
// each line with its own date, the code in parentheses, a Non-Covered column
// the provider may not bill, and "Maximum You May Be Billed" as what the
// member owes.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const line = (day, code, desc, billed, allowed, notCovered, paid, owe) => ({ date: day, code, desc, billed, allowed, notCovered, paid, owe });
const providers = [
  { practice: 'Ridgeline Orthopaedic Surgeons', claim: '31-25301-004-772', received: '2025-07-30', lines: [
    line('2025-07-22', '99204', 'New patient office visit', 310.00, 167.09, 0.00, 133.67, 33.42),
    line('2025-07-22', '73562', 'X-ray of knee, 3 views', 120.00, 36.31, 0.00, 29.05, 7.26),
    line('2025-07-22', 'L1833', 'Knee brace, adjustable, prefabricated', 140.00, 0.00, 140.00, 0.00, 0.00),
  ] },
  { practice: 'Clearwater Physical Therapy', claim: '31-25322-118-093', received: '2025-08-20', lines: [
    line('2025-08-04', '97161', 'Physical therapy evaluation', 195.00, 101.85, 0.00, 81.48, 20.37),
    line('2025-08-11', '97110', 'Therapeutic exercises', 96.00, 29.56, 0.00, 23.65, 5.91),
    line('2025-08-18', '97110', 'Therapeutic exercises', 96.00, 29.56, 0.00, 23.65, 5.91),
  ] },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Keystone Senior Care Program',
    member: 'Eleanor Vasquez-Whitley',
    memberId: '7PQ3-WN8-RT45',
  },
  claims: providers.map((provider) => ({
    header: { practice: provider.practice, claim: provider.claim, ...claimTotals(provider.lines) },
    lines: provider.lines,
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const AMOUNTS = ['billed', 'allowed', 'notCovered', 'paid', 'owe'];
  const sections = c.claims.map(({ header: claim, lines: items }, i) => `<div class="pv">${esc(claim.practice)}</div>
<div class="cl">Claim number ${esc(claim.claim)} &middot; Received ${date(providers[i].received, 'month')}</div>
<table class="items"><tr><th>Date</th><th>Service Provided &amp; Billing Code</th><th class="amt">Amount<br>Charged</th><th class="amt">Approved<br>Amount</th>
<th class="amt">Non-<br>Covered</th><th class="amt">Program Paid<br>Provider</th><th class="amt">Maximum You<br>May Be Billed</th></tr>
${items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.desc)} (${esc(item.code)})</td>${amountCells(item, AMOUNTS, m)}</tr>`).join('\n')}
<tr class="tot"><td></td><td>Claim total</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}</tr></table>`);
  const body = `<div class="top"><div class="prog">${esc(h.plan)}</div><div class="q">Quarterly Notice for July 1 &ndash; September 30, 2025</div></div>
<table class="idn"><tr><td>Name</td><td>${esc(h.member)}</td></tr><tr><td>Program ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Date of this notice</td><td>${date('2025-10-03', 'month')}</td></tr></table>
<div class="nb">This is not a bill. Compare it with the bills and receipts you get from your providers.</div>
<h3>Part B Medical Services</h3>
${sections.join('\n')}
<p class="fine">Non-covered: the program does not pay for a knee brace bought from a supplier that is not enrolled. Because the supplier did not
tell you in writing beforehand, the supplier may not bill you for it.</p>`;
  return page({
    title: 'Quarterly Notice', font, size: '8.5pt', body, css: `
  .top { border-bottom: 4px solid #1b5e20; padding-bottom: 4pt; } .prog { font-size: 15pt; font-weight: bold; color: #1b5e20; } .q { font-size: 10pt; }
  .idn { margin: 8pt 0; } .idn td { padding: 1pt 12pt 1pt 0; } .idn td:first-child { font-weight: bold; }
  .nb { border-left: 4px solid #1b5e20; padding-left: 6pt; margin: 8pt 0; }
  .pv { font-weight: bold; font-size: 10pt; margin-top: 12pt; } .cl { margin-bottom: 3pt; }
  .items { width: 100%; } .items th { background: #e8f5e9; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 0.5px solid #aaa; }
  .tot td { font-weight: bold; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'senior-program-notice-dated-lines',
  font: 'DejaVu Sans',
  features: 'government-program quarterly notice grouped by provider (two claims), each line with its own date; a claim received date that is no processed date; the code in parentheses; a Non-Covered column the provider may not bill (owes $0.00); "Maximum You May Be Billed"; a notice date; "July 30, 2025" and MM/DD/YYYY dates',
  content,
  layout,
};
