// A claim summary turned on its side: one column a claim ("Claim 1",
// "Claim 2"), the rows labels (claim number, patient, provider, date of
// service, amount billed, member savings, plan paid, check/EFT number, paid
// to, you pay). Each claim is one row's worth of figures, no service lines.
// The processed date is labelled once above; mm-dd-yyyy dates.
import { date, money, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const claim = (claimNo, patient, practice, checkNo, payee, day, billed, discount, paid, owe) => ({
  header: { claim: claimNo, patient, practice, checkNo, payee },
  lines: [{ date: day, billed, discount, paid, owe }],
});

const content = {
  kind: 'eob',
  header: { plan: 'BlueHeron Community Health Plan', member: 'Rosalind Achterberg', memberId: 'BHC-62-004417', group: 'ST-11590', processedDate: '2025-08-14' },
  claims: [
    claim('BH250804-1172', 'Rosalind Achterberg', 'Maple Hollow Eye Care', 'EFT 00883154', 'Maple Hollow Eye Care', '2025-07-28', 228.00, 79.80, 98.20, 50.00),
    claim('BH250806-0945', 'Pieter Achterberg', 'Orchard Street Urology', 'CHK 4471906', 'Rosalind Achterberg', '2025-07-31', 1480.00, 611.36, 694.91, 173.73),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rowOf = (label, value, cls = '') => `<tr><th>${label}</th>${c.claims.map((item) => `<td class="${cls}">${value(item)}</td>`).join('')}</tr>`;
  const first = (item) => item.lines[0];
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div>2200 Heron Parkway, Suite 400 · Madison, WI 53703</div></div>
<div class="t">Your Claims at a Glance</div>
<div class="pairs"><span>Subscriber: <b>${esc(h.member)}</b></span> &nbsp;|&nbsp; <span>ID #: <b>${esc(h.memberId)}</b></span> &nbsp;|&nbsp; <span>Employer Group: <b>${esc(h.group)}</b></span> &nbsp;|&nbsp; <span>Processed: <b>${date(h.processedDate, 'mdy-dash')}</b></span></div>
<table class="grid"><tr><th></th>${c.claims.map((_, i) => `<th class="amt">Claim ${i + 1}</th>`).join('')}</tr>
${rowOf('Claim number', (item) => esc(item.header.claim), 'amt')}
${rowOf('Patient', (item) => esc(item.header.patient), 'amt')}
${rowOf('Provider', (item) => esc(item.header.practice), 'amt')}
${rowOf('Date of service', (item) => date(first(item).date, 'mdy-dash'), 'amt')}
${rowOf('Amount billed', (item) => m(first(item).billed), 'amt')}
${rowOf('Member savings', (item) => m(first(item).discount), 'amt')}
${rowOf('Plan paid', (item) => m(first(item).paid), 'amt')}
${rowOf('Check/EFT number', (item) => esc(item.header.checkNo), 'amt')}
${rowOf('Paid to', (item) => esc(item.header.payee), 'amt')}
${rowOf('You pay', (item) => `<b>${m(first(item).owe)}</b>`, 'amt')}
</table>
<p>We sent payment for Claim 2 to you. If you already paid Orchard Street Urology, the ${m(first(c.claims[1]).paid)} we sent you is yours to keep; if not, please pay them.</p>
<p class="fine">Questions? Call 1-866-555-0147 (TTY 711). This is not a bill.</p>`;
  return page({
    title: 'Your Claims at a Glance', font, size: '9.5pt', margin: '0.75in 0.9in', body, css: `
  .lh { text-align: center; border-bottom: 1px solid #2e7d32; padding-bottom: 4pt; } .plan { font-size: 16pt; font-weight: bold; color: #2e7d32; }
  .t { font-size: 13pt; font-weight: bold; margin: 12pt 0 4pt; } .pairs { margin-bottom: 10pt; font-size: 8.5pt; } .pairs span { white-space: nowrap; }
  .grid { width: 85%; } .grid th { text-align: left; padding: 3pt 8pt; background: #f1f8e9; } .grid td { padding: 3pt 8pt; border-bottom: 0.5px solid #999; }
  .grid tr:first-child th { background: #2e7d32; color: #fff; text-align: right; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'eob-claims-as-columns',
  font: 'Nimbus Sans',
  features: 'claim summary turned on its side: two claims as columns "Claim 1" / "Claim 2", the rows labelled (claim number, patient, provider, date of service, amount billed, member savings, plan paid, check/EFT number, paid to, you pay); processed date in a line of pairs apart by bars; mm-dd-yyyy; a paid amount in a sentence',
  content,
  layout,
};
