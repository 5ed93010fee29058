// A dental plan's EOB: the tooth and its surfaces in the first columns, the
// ADA code after the date, a coverage percentage beside the allowance, the
// dentist's and the patient's facts in two boxes side by side, and the annual
// maximum's progress in a sentence below.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-11-04';
const coverage = [100, 100, 80, 80, 50];
const raw = [
  { tooth: '', surface: '', ...eobLine({ date: DAY, code: 'D0120', desc: 'Periodic oral evaluation', billed: 68.00, allowed: 44.00 }) },
  { tooth: '', surface: '', ...eobLine({ date: DAY, code: 'D1110', desc: 'Prophylaxis - adult', billed: 112.00, allowed: 79.00 }) },
  { tooth: '14', surface: 'MOD', ...eobLine({ date: DAY, code: 'D2393', desc: 'Resin composite, three surfaces, posterior', billed: 295.00, allowed: 186.00, deductible: 50.00, coinsurance: 27.20 }) },
  { tooth: '19', surface: 'DO', ...eobLine({ date: DAY, code: 'D2392', desc: 'Resin composite, two surfaces, posterior', billed: 240.00, allowed: 152.00, coinsurance: 30.40 }) },
  { tooth: '30', surface: '', ...eobLine({ date: DAY, code: 'D2740', desc: 'Crown - porcelain/ceramic', billed: 1385.00, allowed: 902.00, coinsurance: 451.00 }) },
];
const serviceLines = printedAmounts(raw, ['billed', 'allowed', 'deductible', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Beacon Dental Benefits',
    member: 'Priyanka Raghunathan',
    memberId: 'BDB 5502 9917',
    group: 'SCH-2204',
    processedDate: '2025-11-20',
  },
  claims: [{
    header: {
      claim: 'D2511-20-44719',
      patient: 'Priyanka Raghunathan',
      practice: 'Harborlight Family Dentistry',
      doctor: 'Dr. Samuel Okonkwo, DDS',
      network: 'In network',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = items.map((item, i) => `<tr><td>${esc(item.tooth)}</td><td>${esc(item.surface)}</td><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${coverage[i]}%</td><td class="amt">${m(item.deductible)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`);
  const deductible = items.reduce((n, item) => n + item.deductible, 0);
  const body = `<div class="mast"><span class="plan">${esc(h.plan)}</span><span class="eob">Dental Explanation of Benefits</span></div>
<table class="two"><tr>
<td><div class="cap">Subscriber and Patient</div>Subscriber: ${esc(h.member)}<br>Subscriber ID: ${esc(h.memberId)}<br>Group: ${esc(h.group)}<br>Patient: ${esc(claim.patient)}</td>
<td><div class="cap">Treating Dentist</div>${esc(claim.doctor)}<br>${esc(claim.practice)}<br>${esc(claim.network)} (PPO participating)</td>
<td><div class="cap">This Claim</div>Claim No. ${esc(claim.claim)}<br>Date Paid: ${date(h.processedDate, 'mdyy')}</td></tr></table>
<table class="d">
<tr><th>Tooth</th><th>Surf</th><th>Date</th><th>ADA Code</th><th>Procedure</th><th class="amt">Submitted<br>Fee</th><th class="amt">Maximum Plan<br>Allowance</th><th class="amt">Coverage<br>%</th>
<th class="amt">Deductible</th><th class="amt">Benefit<br>Paid</th><th class="amt">Patient<br>Pays</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="5">Totals</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td><td></td><td class="amt">${m(deductible)}</td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td></tr>
</table>
<p>Benefits used toward your $1,500.00 annual maximum: $1,124.80. Remaining for 2025: $375.20. Your $50.00 deductible is now met.</p>
<p class="fine">A participating dentist may not charge you more than the Maximum Plan Allowance for a covered service.</p>`;
  return page({
    title: 'Dental Explanation of Benefits', font, size: '8.5pt', body, css: `
  .mast { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 1px solid #000; padding-bottom: 3pt; }
  .plan { font-size: 16pt; font-weight: bold; } .eob { font-size: 11pt; }
  .two { width: 100%; margin: 10pt 0; } .two td { border: 1px solid #888; padding: 4pt 6pt; width: 33%; } .cap { font-weight: bold; font-size: 7.5pt; text-transform: uppercase; }
  .d { width: 100%; } .d th { vertical-align: bottom; padding: 2pt 3pt; border-bottom: 2px solid #000; } .d td { padding: 2pt 3pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-plan-tooth-first',
  font: 'URW Bookman',
  features: 'dental EOB with Tooth and Surf first, date before ADA code; Maximum Plan Allowance then a Coverage % column; Benefit Paid and Patient Pays; three boxes side by side (subscriber/patient, treating dentist, this claim with "Date Paid"); annual maximum and deductible progress in sentences',
  content,
  layout,
};
