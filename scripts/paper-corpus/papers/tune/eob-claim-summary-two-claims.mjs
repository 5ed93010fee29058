// A claims summary statement: one table whose rows are whole claims (two
// patients, two practices, each with its own processed date), no service
// lines, and a totals row across the claims. The statement's own date is not
// a claim's processed date.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const claim = (number, patient, practice, processed, day, billed, discount, paid, owe) => ({
  header: { claim: number, patient, practice, processedDate: processed },
  lines: [{ date: day, billed, discount, paid, owe }],
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Prairie Sky Health Insurance Company',
    member: 'Gregory Pratt',
    memberId: 'PSK 40291-7734',
    group: 'GR-118204',
  },
  claims: [
    claim('2025091400231', 'Owen Pratt', 'Bellwether Urgent Care', '2025-04-02', '2025-03-28', 310.00, 142.75, 92.25, 75.00),
    claim('2025099100874', 'Nadia Pratt', 'Sunfield Dermatology Associates', '2025-04-09', '2025-04-01', 460.00, 198.40, 209.28, 52.32),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = c.claims.map(({ header: claim, lines: [line] }) => `<tr><td>${esc(claim.claim)}</td><td>${esc(claim.patient)}</td><td>${esc(claim.practice)}</td>`
    + `<td>${date(line.date, 'mdy')}</td><td>${date(claim.processedDate, 'mdy')}</td><td class="amt">${m(line.billed)}</td><td class="amt">${m(line.discount)}</td>`
    + `<td class="amt">${m(line.paid)}</td><td class="amt">${m(line.owe)}</td></tr>`);
  const all = c.claims.map((item) => item.lines[0]);
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>PO Box 30017, Lincoln, NE 68503</div></div>
<div class="r"><div class="t">Claims Summary Statement</div><div>This is not a bill</div><div>Statement date: ${date('2025-04-15', 'month')}</div></div></div>
<table class="mem"><tr><td>Subscriber</td><td>${esc(h.member)}</td></tr><tr><td>Subscriber ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td></tr></table>
<p>Here are the claims we processed for your family since your last statement.</p>
<table class="sum"><tr><th>Claim Number</th><th>Patient</th><th>Provider</th><th>Date of Service</th><th>Processed</th>
<th class="amt">Amount Billed</th><th class="amt">Plan Discount</th><th class="amt">Plan Paid</th><th class="amt">Your Responsibility</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="5">Totals for this statement</td><td class="amt">${m(sum(all, 'billed'))}</td><td class="amt">${m(sum(all, 'discount'))}</td>
<td class="amt">${m(sum(all, 'paid'))}</td><td class="amt">${m(sum(all, 'owe'))}</td></tr></table>
<p>You saved ${m(cents(sum(all, 'discount')))} by using providers in our network. Amounts under Your Responsibility may be billed to you by each provider.</p>
<p class="fine">For the lines of each claim, sign in to your account or call 1-877-555-0166.</p>`;
  return page({
    title: 'Claims Summary Statement', font, size: '9pt', body, css: `
  .head { display: flex; justify-content: space-between; } .plan { font-size: 15pt; font-weight: bold; color: #6a1b9a; }
  .r { text-align: right; } .t { font-size: 13pt; font-weight: bold; }
  .mem { margin: 12pt 0; } .mem td { padding: 1pt 12pt 1pt 0; } .mem td:first-child { font-weight: bold; }
  .sum { width: 100%; } .sum th { background: #ede7f6; padding: 4pt 3pt; vertical-align: bottom; } .sum td { padding: 4pt 3pt; border-bottom: 1px solid #ccc; }
  .tot td { font-weight: bold; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'eob-claim-summary-two-claims',
  font: 'Liberation Sans',
  features: 'claims summary table: one row a claim, two claims of two patients and practices, no service lines; each claim\'s processed date in a column; a statement date that is no processed date; totals row across claims; amounts in a sentence',
  content,
  layout,
};
