// A vision plan's member statement in the plain-language style: three tiles
// with the claim's charge, the plan's payment and your share at the top,
// then one row per benefit (exam, lenses, frame, lens options) with the
// plan's discount, the allowance, the copay and what went over the
// allowance, and a table of when each benefit can be used again.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-03-11';
const AMOUNTS = ['billed', 'discount', 'allowed', 'copay', 'notCovered', 'paid', 'owe'];
const serviceLines = printedAmounts([
  eobLine({ date: DAY, benefit: 'Exam', code: '92014', desc: 'Comprehensive eye exam, established patient', billed: 165.00, allowed: 60.00, copay: 10.00 }),
  eobLine({ date: DAY, benefit: 'Lenses', code: 'V2103', desc: 'Single vision lenses, spherocylinder (pair)', billed: 140.00, allowed: 55.00, copay: 25.00 }),
  eobLine({ date: DAY, benefit: 'Frame', code: 'V2020', desc: 'Frame, "Halden 52" titanium', billed: 245.00, allowed: 150.00, notCovered: 95.00, reasonCodes: 'V14' }),
  eobLine({ date: DAY, benefit: 'Lens option', code: 'V2750', desc: 'Anti-reflective coating, standard (pair)', billed: 120.00, allowed: 0.00, notCovered: 45.00, reasonCodes: 'V31' }),
  eobLine({ date: DAY, benefit: 'Other service', code: '92250', desc: 'Retinal imaging, optional screening', billed: 39.00, allowed: 0.00, notCovered: 39.00, reasonCodes: 'V22' }),
], AMOUNTS);

const REMARKS = [
  ['V14', 'The frame cost more than your frame allowance. You pay the amount over the allowance.'],
  ['V22', 'Optional retinal imaging is not a covered benefit. You pay the network fee.'],
  ['V31', 'Lens options are not covered. You pay the network member price shown under Over Allowance.'],
];

const content = {
  kind: 'eob',
  header: {
    appealAddress: 'Clearwell Vision Plan, Member Appeals, 220 Lantern Way, Dayton, OH 45402',
    plan: 'Clearwell Vision Plan',
    member: 'Dorothea K. Vance',
    memberId: 'CWV-50718826',
    group: 'CW-3301',
    processedDate: '2025-03-26',
  },
  claims: [{
    header: {
      claim: 'V250711093',
      patient: 'Dorothea K. Vance',
      practice: 'Northgate Eye Studio',
      doctor: 'Leona Petrakis, OD',
      npi: '1932048817',
      network: 'In network',
      payee: 'Northgate Eye Studio',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(serviceLines),
    },
    lines: serviceLines.map(({ benefit, ...line }) => line),
  }],
  benefits: serviceLines.map((line) => line.benefit),
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true });
  const tot = sums(items, AMOUNTS);
  const rows = items.map((item, i) => `<tr><td><b>${esc(c.benefits[i])}</b><br><span class="sm">${esc(item.desc)}</span></td><td>${esc(item.code)}</td><td class="nowrap">${date(item.date, 'mon')}</td>
${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
  const body = `<div class="band"><span class="logo">${esc(h.plan)}</span><span>Your Vision Benefits Statement</span></div>
<table class="who"><tr>
<td><div class="lb">Member</div>${esc(h.member)}<br>ID ${esc(h.memberId)}<br>Group ${esc(h.group)} · Kestrel County Schools</td>
<td><div class="lb">Patient</div>${esc(claim.patient)} (self)<br>Claim ${esc(claim.claim)}<br>Processed ${date(h.processedDate, 'mon')}</td>
<td><div class="lb">Eye care provider</div>${esc(claim.doctor)}<br>${esc(claim.practice)} · ${esc(claim.network)}<br>NPI ${esc(claim.npi)}</td>
</tr></table>
<p>This is not a bill. Here is how your visit on ${date(DAY, 'month')} was covered.</p>
<div class="tiles">
<div><span>Provider charged</span><b>${m(claim.totalBilled)}</b></div>
<div><span>Your plan paid</span><b>${m(claim.totalPaid)}</b></div>
<div class="you"><span>Your responsibility</span><b>${m(claim.totalOwe)}</b></div>
</div>
<table class="items">
<thead><tr><th>Benefit</th><th>Code</th><th>Date</th><th class="amt">Provider<br>Charge</th><th class="amt">Plan<br>Discount</th><th class="amt">Plan<br>Allowance</th><th class="amt">Copay</th>
<th class="amt">Over<br>Allowance</th><th class="amt">Plan<br>Paid</th><th class="amt">You<br>Pay</th><th>Note</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="3">Total</td>${AMOUNTS.map((key) => `<td class="amt">${m(tot[key])}</td>`).join('')}<td></td></tr></tbody></table>
<p>We sent ${m(claim.totalPaid)} to ${esc(claim.payee)}. If you paid the provider at your visit, your payment counts toward the ${m(claim.totalOwe)} shown above.</p>
<div class="two">
<div><h3>What the notes mean</h3>${REMARKS.map(([code, text]) => `<p><b>${esc(code)}</b> ${esc(text)}</p>`).join('')}</div>
<div><h3>When you can use your benefits again</h3>
<table class="elig"><tr><th>Benefit</th><th>Last used</th><th>Next eligible</th></tr>
<tr><td>Eye exam</td><td>${date(DAY, 'mdy')}</td><td>01/01/2026</td></tr>
<tr><td>Lenses</td><td>${date(DAY, 'mdy')}</td><td>01/01/2026</td></tr>
<tr><td>Frame (every other year)</td><td>${date(DAY, 'mdy')}</td><td>01/01/2027</td></tr>
<tr><td>Contact lenses (instead of glasses)</td><td>—</td><td>01/01/2026</td></tr></table></div>
</div>
<p class="fine">Questions about this statement? Call 1-888-555-0120, Monday–Friday, 8 a.m. to 8 p.m. If you disagree with how we processed this claim, you may ask for a review within 180 days of the processed date. Write to Clearwell Vision Plan, Member Appeals, 220 Lantern Way, Dayton, OH 45402.</p>`;
  return page({
    title: 'Vision Benefits Statement', font, size: '8.5pt', body, css: `
  .band { display: flex; justify-content: space-between; align-items: baseline; background: #0b4f6c; color: #fff; padding: 6pt 8pt; }
  .logo { font-size: 15pt; font-weight: bold; }
  .who { width: 100%; margin: 8pt 0 4pt; } .who td { width: 33%; padding-right: 8pt; line-height: 1.35; } .lb { font-size: 7.5pt; text-transform: uppercase; color: #0b4f6c; font-weight: bold; }
  .tiles { display: flex; gap: 10pt; margin: 8pt 0; } .tiles div { flex: 1; border: 1px solid #0b4f6c; border-radius: 5pt; padding: 6pt; }
  .tiles span { display: block; font-size: 8pt; } .tiles b { font-size: 15pt; } .tiles .you { background: #e3f0f5; }
  .items { width: 100%; } .items th { background: #e3f0f5; vertical-align: bottom; padding: 3pt; font-size: 8pt; } .items td { padding: 3pt; border-bottom: 1px solid #c9d9e0; }
  .sm { font-size: 8pt; } .tot td { font-weight: bold; border-top: 1.5px solid #0b4f6c; border-bottom: none; }
  .two { display: flex; gap: 18pt; } .two > div { flex: 1; } h3 { font-size: 9.5pt; color: #0b4f6c; margin: 8pt 0 3pt; } .two p { margin: 2pt 0; }
  .elig th { border-bottom: 1px solid #0b4f6c; padding: 2pt 6pt 2pt 0; } .elig td { padding: 2pt 6pt 2pt 0; }
  .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'vision-allowance-tiles-k4',
  font: 'Nimbus Sans',
  features: 'vision plan statement: three tiles (charged, plan paid, your responsibility); one row per benefit (exam, lenses, frame, lens options) with the description under it; Provider Charge / Plan Discount / Plan Allowance / Copay / Over Allowance / Plan Paid / You Pay; member, patient and eye-care provider in three columns; next-eligible dates; "Mar 11, 2025" dates',
  content,
  layout,
};
