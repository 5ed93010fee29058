// A dental plan's benefit statement: procedure code first with the tooth
// and surfaces after it, a frequency limit that denies a cleaning and a
// bitewing series (remark codes explained with the date last paid), the
// plan's coinsurance percent beside its payment, and a boxed benefit-year
// summary of the annual maximum and deductible at the top right.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-06-17';
const AMOUNTS = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const serviceLines = [
  eobLine({ date: DAY, code: 'D0120', desc: 'Periodic oral evaluation', billed: 68.00, allowed: 41.00, pct: 100 }),
  eobLine({ date: DAY, code: 'D1110', desc: 'Prophylaxis - adult', billed: 124.00, allowed: 0.00, notCovered: 124.00, pct: 0, reasonCodes: 'F12' }),
  eobLine({ date: DAY, code: 'D0274', desc: 'Bitewings - four radiographic images', billed: 92.00, allowed: 0.00, notCovered: 92.00, pct: 0, reasonCodes: 'F36' }),
  eobLine({ date: DAY, code: 'D2392', tooth: '19', surface: 'MO', desc: 'Resin-based composite - two surfaces, posterior', billed: 245.00, allowed: 152.00, deductible: 50.00, coinsurance: 20.40, pct: 80, reasonCodes: 'D01' }),
  eobLine({ date: DAY, code: 'D2740', tooth: '30', desc: 'Crown - porcelain/ceramic', billed: 1385.00, allowed: 912.00, coinsurance: 456.00, pct: 50, reasonCodes: 'M50' }),
];

const REMARKS = [
  ['F12', 'Frequency limitation: prophylaxis is a benefit twice per benefit year. Benefits were paid for services on 01/08/2025 and 04/22/2025.'],
  ['F36', 'Frequency limitation: bitewing images are a benefit once in 12 months. Benefits were paid for this service on 01/08/2025.'],
  ['D01', 'Your annual deductible was applied to this procedure.'],
  ['M50', 'Major services are paid at 50% of the maximum allowable charge. Crowns are a benefit once in 5 years per tooth.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Harbor Crest Dental PPO',
    member: 'Matthias E. Lindqvist',
    memberId: 'HCD412203958',
    group: '0078841-002',
    processedDate: '2025-06-27',
  },
  claims: [{
    header: {
      claim: '25178DN004417',
      patient: 'Annika Lindqvist',
      practice: 'Seaview Family Dentistry',
      doctor: 'Tomasz Wierzbicki, DDS',
      npi: '1457920386',
      network: 'In network',
      checkNo: '0006619274',
      payee: 'Seaview Family Dentistry',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(serviceLines),
    },
    lines: printedAmounts(serviceLines.map(({ pct, ...line }) => line), AMOUNTS),
  }],
  pct: serviceLines.map((line) => line.pct),
  year: { maximum: 1500.00, usedBefore: 388.00, deductible: 50.00 },
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value);
  const d = (iso) => date(iso, 'mdy-dash');
  const used = c.year.usedBefore + claim.totalPaid;
  const rows = items.map((item, i) => `<tr><td>${i + 1}</td><td class="nowrap">${d(item.date)}</td><td>${esc(item.code)}</td><td class="c">${esc(item.tooth || '')}</td><td class="c">${esc(item.surface || '')}</td>
<td>${esc(item.desc)}</td>${['billed', 'allowed', 'notCovered', 'deductible'].map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}
<td class="c">${c.pct[i]}%</td>${['paid', 'coinsurance', 'owe'].map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td class="c">${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
  const tot = sums(items, AMOUNTS);
  const body = `<div class="head">
<div><div class="logo">${esc(h.plan)}</div><div>Dental Benefits Statement</div><div class="small">PO Box 6120 · Portland, ME 04104 · 1-800-555-0163</div></div>
<div class="yr"><div class="yh">Benefit Year 2025 — ${esc(claim.patient)}</div>
<table><tr><td>Annual maximum</td><td class="amt">$${m(c.year.maximum)}</td></tr>
<tr><td>Paid before this claim</td><td class="amt">$${m(c.year.usedBefore)}</td></tr>
<tr><td>Paid on this claim</td><td class="amt">$${m(claim.totalPaid)}</td></tr>
<tr class="rem"><td>Remaining maximum</td><td class="amt">$${m(c.year.maximum - used)}</td></tr>
<tr><td>Deductible satisfied</td><td class="amt">$${m(c.year.deductible)} of $${m(c.year.deductible)}</td></tr></table></div>
</div>
<table class="ids">
<tr><th>Subscriber</th><th>Subscriber ID</th><th>Group</th><th>Patient</th><th>Relationship</th></tr>
<tr><td>${esc(h.member)}</td><td>${esc(h.memberId)}</td><td>${esc(h.group)}</td><td>${esc(claim.patient)}</td><td>Child</td></tr>
<tr><th>Treating Dentist</th><th>Dentist NPI</th><th>Office</th><th>Claim Number</th><th>Date Processed</th></tr>
<tr><td>${esc(claim.doctor)}</td><td>${esc(claim.npi)}</td><td>${esc(claim.practice)}</td><td>${esc(claim.claim)}</td><td>${d(h.processedDate)}</td></tr>
</table>
<p class="net">Participating dentist (${esc(claim.network)}). The dentist has agreed not to charge you more than the maximum allowable charge.</p>
<table class="items">
<thead><tr><th>Ln</th><th>Date of<br>Service</th><th>Proc<br>Code</th><th class="c">Tooth</th><th class="c">Surf</th><th>Description</th><th class="amt">Submitted<br>Charge</th><th class="amt">Maximum<br>Allowable</th>
<th class="amt">Not<br>Payable</th><th class="amt">Deduct-<br>ible</th><th class="c">Ben<br>%</th><th class="amt">Plan<br>Benefit</th><th class="amt">Patient<br>Coins</th><th class="amt">Patient<br>Total</th><th class="c">Rmk</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="6">Claim totals</td>${['billed', 'allowed', 'notCovered', 'deductible'].map((key) => `<td class="amt">${m(tot[key])}</td>`).join('')}<td></td>
${['paid', 'coinsurance', 'owe'].map((key) => `<td class="amt">${m(tot[key])}</td>`).join('')}<td></td></tr></tbody></table>
<div class="pay">Benefit payment of $${m(claim.totalPaid)} issued to ${esc(claim.payee)} · Check No. ${esc(claim.checkNo)}</div>
<div class="rmk"><b>Remark Codes</b>
${REMARKS.map(([code, text]) => `<div><span>${esc(code)}</span>${esc(text)}</div>`).join('\n')}</div>
<p class="small">This is not a bill. Patient Total is the amount you may owe the dentist for this claim, less anything you paid at the time of the visit. Questions? Call Member Services at 1-800-555-0163. You may ask for a review of this decision within 180 days of the date processed.</p>`;
  return page({
    title: 'Dental Benefits Statement', font, size: '8pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .logo { font-size: 16pt; font-weight: bold; letter-spacing: 0.5pt; }
  .yr { border: 1.5px solid #000; width: 205pt; } .yh { background: #000; color: #fff; padding: 2pt 4pt; font-weight: bold; }
  .yr table { width: 100%; } .yr td { padding: 1pt 4pt; } .rem td { font-weight: bold; border-top: 1px solid #000; }
  .ids { width: 100%; margin-top: 10pt; border: 1px solid #666; } .ids th { background: #e4e4e4; font-size: 7pt; padding: 2pt 4pt; } .ids td { padding: 2pt 4pt 5pt; }
  .net { margin: 6pt 0; }
  .items { width: 100%; } .items th { border-top: 1.5px solid #000; border-bottom: 1.5px solid #000; vertical-align: bottom; padding: 2pt; font-size: 7pt; } .items td { padding: 3pt 2pt; border-bottom: 1px solid #ccc; }
  .c { text-align: center; } .tot td { font-weight: bold; border-bottom: 1.5px solid #000; }
  .pay { margin: 8pt 0; font-weight: bold; } .rmk div { margin: 2pt 0; } .rmk span { display: inline-block; width: 30pt; font-weight: bold; }
  .small { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'dental-frequency-limits-max-box-k4',
  font: 'URW Gothic',
  features: 'dental EOB: line number, procedure code, then Tooth and Surf; two lines denied by frequency limits as Not Payable; Ben % beside Plan Benefit; Patient Coins and Patient Total; boxed benefit-year maximum and deductible at the top right; subscriber and dentist in a shaded-heading grid; payment and check in a sentence; MM-DD-YYYY',
  content,
  layout,
};
