// An employer plan's EOB of two claims for two members, each claim one row
// of a single claims table without service lines: "Ref #", patient and
// provider stacked in one cell, the service date as "4 March 2025",
// "Submitted", "Plan Discount" printed with a minus, "Not Payable",
// "Eligible Expense", "Benefit Paid" and "Member Liability"; a totals row
// across claims; the payment and deductible figures in sentences under it.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const row = (day, billed, discount, notCovered, owe) => {
  const allowed = cents(billed - discount - notCovered);
  return { date: day, billed, discount, notCovered, allowed, paid: cents(allowed - cents(owe - notCovered)), owe };
};
const claims = [
  { claim: 'RX4-0773215', patient: 'Marisol Fenwick-Abara', practice: 'Bellwether Orthopaedic Associates', line: row('2025-03-04', 612.00, 268.40, 0, 68.72) },
  { claim: 'RX4-0781102', patient: 'Tobias Fenwick-Abara', practice: 'Quarry Lane Pediatric Partners', line: row('2025-03-11', 187.00, 61.15, 22.00, 47.00) },
];

const content = {
  kind: 'eob',
  header: { plan: 'Keystone Trades Benefit Fund', member: 'Marisol Fenwick-Abara', memberId: '418-22-KTB-0917', group: 'LOCAL 1184', processedDate: '2025-03-26' },
  claims: claims.map((c) => ({ header: { claim: c.claim, patient: c.patient, practice: c.practice }, lines: [c.line] })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const lines = c.claims.map((cl) => cl.lines[0]);
  const rows = c.claims.map(({ header: cl, lines: [l] }) => `<tr><td class="nowrap">${esc(cl.claim)}</td><td>${esc(cl.patient)}<div class="sub">${esc(cl.practice)}</div></td>`
    + `<td class="nowrap">${date(l.date, 'dmonth')}</td><td class="amt">${m(l.billed)}</td><td class="amt">-${m(l.discount)}</td><td class="amt">${m(l.notCovered)}</td>`
    + `<td class="amt">${m(l.allowed)}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td></tr>`).join('\n');
  const total = (key) => m(sum(lines, key));
  const body = `<table class="band"><tr><td class="fund">${esc(h.plan)}<div class="addr">Benefit Office &middot; 77 Foundry Street &middot; Scranton, PA 18503</div></td>
<td class="title">BENEFIT STATEMENT<div>This is not a bill</div></td></tr></table>
<table class="ids"><tr><th>Participant</th><th>Participant ID</th><th>Local</th><th>Statement Processed</th></tr>
<tr><td>${esc(h.member)}</td><td>${esc(h.memberId)}</td><td>${esc(h.group)}</td><td>${date(h.processedDate, 'dmonth')}</td></tr></table>
<h3>Claims processed for your family</h3>
<table class="claims"><thead><tr><th>Ref #</th><th>Patient / Provider</th><th>Service Date</th><th class="amt">Submitted</th><th class="amt">Plan<br>Discount</th>
<th class="amt">Not<br>Payable</th><th class="amt">Eligible<br>Expense</th><th class="amt">Benefit<br>Paid</th><th class="amt">Member<br>Liability</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="3">Totals this statement</td><td class="amt">${total('billed')}</td><td class="amt">-${total('discount')}</td><td class="amt">${total('notCovered')}</td>
<td class="amt">${total('allowed')}</td><td class="amt">${total('paid')}</td><td class="amt">${total('owe')}</td></tr></tbody></table>
<p>The Fund paid the providers ${money(sum(lines, 'paid'), { dollar: true })} in all. Of your family deductible of $800.00, $412.50 has been met this plan year;
Member Liability above includes amounts applied to it. The $22.00 shown as Not Payable for Tobias is a supply the Fund does not cover.</p>
<p class="fine">Questions? Call the Benefit Office at 570-555-0144. You may ask for a review of any claim within 180 days of this statement.</p>`;
  return page({
    title: 'Benefit Statement', font, size: '8.6pt', paper: 'Legal', margin: '0.55in 0.7in', body, css: `
  .band { width: 100%; border-bottom: 3px double #000; } .fund { font-size: 14pt; font-weight: bold; } .addr { font-size: 7.5pt; font-weight: normal; }
  .title { text-align: right; font-size: 12pt; font-weight: bold; } .title div { font-size: 8pt; }
  .ids { margin: 10pt 0; width: 100%; } .ids th { font-size: 7pt; text-transform: uppercase; color: #444; padding: 0 8pt 0 0; } .ids td { padding: 1pt 8pt 0 0; }
  h3 { font-size: 10pt; margin: 12pt 0 4pt; } .claims { width: 100%; } .claims th { background: #ddd; padding: 3pt 4pt; vertical-align: bottom; } .claims td { padding: 4pt; border-bottom: 0.5px solid #999; }
  .sub { font-size: 7.4pt; color: #333; } .tot td { font-weight: bold; border-top: 1px solid #000; } .fine { font-size: 7.2pt; }`,
  });
}

export default {
  name: 'eob-claim-rows-eligible-expense-signed-discount',
  font: 'URW Gothic',
  features: 'benefit fund EOB of two claims for two family members as rows of one claims table, no service lines: Ref #, patient over provider in one cell, "4 March 2025" dates, Submitted / Plan Discount with a minus / Not Payable / Eligible Expense / Benefit Paid / Member Liability; totals row across claims; payment and deductible in sentences; legal paper',
  content,
  layout,
};
