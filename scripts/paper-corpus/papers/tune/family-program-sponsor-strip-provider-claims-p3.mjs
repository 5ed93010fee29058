// A uniformed-services family health program's EOB: a shaded sponsor and
// beneficiary strip, then one claim per provider under a ruled caption, the
// program's payment before the beneficiary's shares, a cost-share total
// column, payment to the provider told under each claim, and the family's
// catastrophic cap in a sentence.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'paid', 'deductible', 'copay', 'coinsurance', 'owe'];

const first = eobClaim({
  claim: '2026-31407-55821-00',
  patient: 'Marisol T. Abernathy',
  practice: 'Harborview Pediatric Associates',
  doctor: 'Anjali Reddy, MD',
  npi: '1457723906',
  network: 'In network',
  payee: 'Harborview Pediatric Associates',
  checkNo: '00418872',
  remarks: 'A1 The allowable charge is the most the program pays for this service. A2 A copayment applies to this visit.',
}, [
  { date: '2026-10-05', code: '99214', desc: 'Office/outpatient visit, established patient', billed: 212.00, allowed: 118.37, copay: 15.00, reasonCodes: 'A1, A2' },
  { date: '2026-10-05', code: '87880', desc: 'Strep A antigen test, rapid', billed: 38.00, allowed: 16.52, reasonCodes: 'A1' },
  { date: '2026-10-05', code: '94640', desc: 'Inhalation treatment, nebulizer', billed: 64.00, allowed: 21.78, reasonCodes: 'A1' },
], AMOUNTS);

const second = eobClaim({
  claim: '2026-31412-08166-00',
  patient: 'Dominic R. Abernathy',
  practice: 'Tidewater Orthopaedic & Sports Medicine',
  doctor: 'Paul Okonkwo, DO',
  npi: '1881046279',
  network: 'Out of network',
  payee: 'Tidewater Orthopaedic & Sports Medicine',
  checkNo: '00418873',
  remarks: 'A1 The allowable charge is the most the program pays for this service. D4 Applied to the outpatient deductible. N8 Out-of-network cost-share of 25% of the allowable charge.',
}, [
  { date: '2026-10-09', code: '99203', desc: 'New patient visit, low complexity', billed: 295.00, allowed: 142.60, deductible: 50.00, coinsurance: 23.15, reasonCodes: 'A1, D4, N8' },
  { date: '2026-10-09', code: '73610', desc: 'X-ray ankle, 3 views', billed: 120.00, allowed: 38.44, coinsurance: 9.61, reasonCodes: 'A1, N8' },
  { date: '2026-10-09', code: 'L4361', desc: 'Walking boot, pneumatic, prefabricated', billed: 180.00, allowed: 96.20, coinsurance: 24.05, reasonCodes: 'A1, N8' },
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    appealAddress: 'Appeals, PO Box 7040, Camden, SC 29021-7040',
    plan: 'Uniformed Family Health Program',
    processedDate: '2026-10-21',
  },
  claims: [first, second],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const columns = [
    { head: 'Date of<br>Service', cls: 'nowrap', value: (item) => date(item.date, 'mdy-dash') },
    { head: 'Service', value: (item) => item.desc },
    { head: 'Proc.', value: (item) => item.code },
    ...amountColumns([['Billed', 'billed'], ['Allowable<br>Charge', 'allowed'], ['Program<br>Paid', 'paid'], ['Deductible', 'deductible'],
      ['Copayment', 'copay'], ['Cost-Share', 'coinsurance'], ['Your Total<br>Share', 'owe']], m),
    { head: 'Rmk', cls: 'nowrap', value: (item) => item.reasonCodes },
  ];
  const claimBlock = (claim, n) => {
    const k = claim.header;
    const tot = sums(claim.lines, AMOUNTS);
    return `<div class="cap"><span>Claim ${n} &nbsp;·&nbsp; ${esc(k.practice)}</span><span>Claim No. ${esc(k.claim)}</span></div>
<div class="facts">Beneficiary: <b>${esc(k.patient)}</b> &nbsp;&nbsp; Rendering provider: ${esc(k.doctor)} &nbsp;&nbsp; NPI ${esc(k.npi)} &nbsp;&nbsp; ${esc(k.network)}</div>
${table(columns, [...claim.lines, { html: `<tr class="tot"><td colspan="3">Claim totals</td>${amountCells(tot, AMOUNTS, m)}<td></td></tr>` }], { cls: 'items' })}
<div class="paid">Payment of ${money(k.totalPaid, { dollar: true })} was issued to ${esc(k.payee)}, check ${esc(k.checkNo)}.</div>
<div class="rmk">${k.remarks.split(/ (?=[A-Z]\d )/).map((text) => `<div>${esc(text)}</div>`).join('')}</div>`;
  };
  const body = `<div class="top"><div><div class="prog">${esc(h.plan)}</div><div>East Region Claims Processor · PO Box 7032 · Camden, SC 29021-7032</div></div>
<div class="title">EXPLANATION OF BENEFITS<br><small>This is not a bill.</small></div></div>
<div class="mail">THE ABERNATHY FAMILY<br>2217 Kestrel Ridge Rd<br>Chesapeake, VA 23322-4418</div>
<table class="strip"><tr><th>Sponsor</th><th>Sponsor ID (last 4)</th><th>Sponsor Status</th><th>Date Processed</th><th>Region</th></tr>
<tr><td>SSgt Raymond J. Abernathy</td><td>XXX-XX-6614</td><td>Active Duty Family Member</td><td>${date(h.processedDate, 'mdy-dash')}</td><td>East</td></tr></table>
${c.claims.map((claim, i) => claimBlock(claim, i + 1)).join('\n')}
<div class="cat">Your family has paid $212.65 toward the fiscal-year catastrophic cap of $1,000.00. Once the cap is met, the program pays the full allowable charge for covered services for the rest of the fiscal year.</div>
<div class="fine">If you disagree with this decision, you may request a reconsideration within 90 days of the date of this notice. Write to Appeals, PO Box 7040, Camden, SC 29021-7040, and include a copy of this EOB.</div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #223; padding-bottom: 4pt; }
  .prog { font-size: 13pt; font-weight: bold; } .title { text-align: right; font-weight: bold; font-size: 11pt; } .title small { font-weight: normal; font-size: 8pt; }
  .mail { margin: 12pt 0 10pt 18pt; }
  .strip { width: 100%; background: #e4e7ee; margin-bottom: 10pt; } .strip th { font-size: 7pt; padding: 3pt 5pt 0; } .strip td { padding: 1pt 5pt 4pt; }
  .cap { display: flex; justify-content: space-between; font-weight: bold; border-top: 1.5px solid #223; border-bottom: 0.5px solid #223; padding: 3pt 0; margin-top: 10pt; }
  .facts { margin: 3pt 0; }
  .items { width: 100%; } .items th { border-bottom: 0.5px solid #777; vertical-align: bottom; padding: 2pt; font-size: 7.5pt; } .items td { padding: 2pt; }
  .tot td { border-top: 0.5px solid #777; font-weight: bold; }
  .paid { margin-top: 3pt; font-style: italic; } .rmk { margin: 3pt 0 0 10pt; font-size: 7.5pt; }
  .cat { margin-top: 14pt; padding: 5pt; border: 0.5px solid #223; } .fine { margin-top: 8pt; font-size: 7pt; }`,
  });
}

export default {
  name: 'family-program-sponsor-strip-provider-claims-p3',
  font: 'DejaVu Serif',
  features: 'uniformed-services family program EOB: shaded sponsor strip (sponsor, masked ID, status, date processed); one claim per provider under a ruled caption with the claim number at the right; beneficiary, rendering provider, NPI and network on one line; Program Paid before Deductible, Copayment, Cost-Share and Your Total Share; remark codes per line; payee and check in an italic sentence; catastrophic cap in a sentence; MM-DD-YYYY',
  content,
  layout,
};
