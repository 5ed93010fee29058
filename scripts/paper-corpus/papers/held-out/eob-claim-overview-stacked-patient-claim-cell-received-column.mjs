// A plan's claims overview holding two claims, one row each and no service
// lines: the patient's name over the claim ID in one cell, the provider over
// its network status, a "Received" date that is no processed date (that one is
// printed once in the member box), cost shares split into Ded / Copay / Coins
// columns before Plan Paid, a totals row across claims and sentences of amounts.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const claim = (id, patient, practice, network, received, line) => ({
  header: { claim: id, patient, practice, network },
  received,
  lines: printedAmounts([eobLine(line)], ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe']),
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Lakeshore Benefit Trust',
    member: 'Rosalie Brandvold',
    memberId: 'LBT0077104523',
    group: '0086120-004',
    processedDate: '2025-06-12',
  },
  claims: [
    claim('E25-1603-88217', 'Rosalie Brandvold', 'Northshore Orthopaedic Clinic', 'In network', '2025-05-29',
      { date: '2025-05-20', billed: 684.00, allowed: 291.36, deductible: 150.00, coinsurance: 28.27 }),
    claim('E25-1603-90154', 'Linnea Brandvold', 'Ashby Pediatric Dentistry and Medicine', 'Out of network', '2025-06-03',
      { date: '2025-05-27', billed: 220.00, allowed: 132.00, copay: 40.00, notCovered: 0 }),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdyy');
  const rows = c.claims.map(({ header: k, received, lines: [l] }) => `<tr><td><div class="who">${esc(k.patient)}</div><div class="sub">${esc(k.claim)}</div></td>`
    + `<td><div>${esc(k.practice)}</div><div class="sub">${k.network === 'In network' ? 'In-network' : 'Out-of-network'}</div></td>`
    + `<td>${d(received)}</td><td>${d(l.date)}</td>`
    + ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(l[key])}</td>`).join('') + '</tr>');
  const all = c.claims.map((k) => k.lines[0]);
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div class="doc">CLAIMS OVERVIEW<div class="nb">THIS IS NOT A BILL</div></div></div>
<div class="row">
<div class="left"><p>Rosalie Brandvold<br>5120 Ridgeview Ct<br>Duluth, MN 55803</p></div>
<table class="mbox">
<tr><td>Plan member</td><td>${esc(h.member)}</td></tr>
<tr><td>Member number</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Employer group</td><td>${esc(h.group)}</td></tr>
<tr><td>Date processed</td><td>${date(h.processedDate, 'month')}</td></tr>
</table></div>
<p>We finished processing the claims below for you and your family. Amounts are in dollars.</p>
<table class="sum">
<thead><tr><th>Patient<br>Claim ID</th><th>Provider<br>Network</th><th>Received</th><th>Service<br>Date</th><th class="amt">Provider<br>Billed</th><th class="amt">Plan<br>Allowed</th>
<th class="amt">Ded</th><th class="amt">Copay</th><th class="amt">Coins</th><th class="amt">Plan<br>Paid</th><th class="amt">You<br>Pay</th></tr></thead>
<tbody>
${rows.join('\n')}
<tr class="tot"><td colspan="4">All claims</td>${['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'].map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}</tr>
</tbody></table>
<p>Rosalie has met $650.00 of her $1,500.00 individual deductible this plan year. Ashby Pediatric Dentistry and Medicine is not in your network
and may bill Linnea for more than the $${m(all[1].owe)} shown under You Pay.</p>
<p class="fine">To see each service on these claims, log in at lakeshorebenefit.example or call Member Services at 1-800-555-0181 (TTY 711).</p>`;
  return page({
    title: 'Claims Overview', font, size: '8.5pt', margin: '0.55in', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 4px solid #00695c; padding-bottom: 4pt; }
  .plan { font-size: 17pt; color: #00695c; font-weight: bold; } .doc { text-align: right; font-size: 12pt; font-weight: bold; } .nb { font-size: 8pt; }
  .row { display: flex; justify-content: space-between; margin-top: 10pt; }
  .mbox { border: 1px solid #00695c; } .mbox td { padding: 2pt 8pt; } .mbox td:first-child { color: #00695c; }
  .sum { width: 100%; margin-top: 6pt; } .sum th { background: #e0f2f1; padding: 3pt; vertical-align: bottom; font-size: 7.5pt; }
  .sum td { padding: 4pt 3pt; border-bottom: 1px solid #b2dfdb; } .who { font-weight: bold; } .sub { font-size: 7.5pt; color: #444; }
  .tot td { font-weight: bold; border-top: 1.5px solid #00695c; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'eob-claim-overview-stacked-patient-claim-cell-received-column',
  font: 'P052',
  features: 'claims overview of two claims, one row each: patient over claim ID in one cell, provider over network, a Received date that is no processed date, Ded / Copay / Coins before Plan Paid, totals row across claims; processed date once in the member box; amounts in sentences',
  content,
  layout,
};
