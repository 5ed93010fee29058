// A dental plan's EOB: Tooth and Surface columns before the procedure code,
// D codes, Submitted / Approved / Plan Pays % / Plan Pays / Patient Pays
// headings, the treating dentist and the office, and the annual maximum and
// deductible in sentences.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-05-06';
const raw = [
  eobLine({ tooth: '', surface: '', percent: 100, date: DAY, code: 'D0120', desc: 'Periodic oral evaluation', billed: 68.00, allowed: 46.00 }),
  eobLine({ tooth: '', surface: '', percent: 100, date: DAY, code: 'D1110', desc: 'Prophylaxis - adult', billed: 118.00, allowed: 84.00 }),
  eobLine({ tooth: '', surface: '', percent: 100, date: DAY, code: 'D0274', desc: 'Bitewings - four radiographic images', billed: 96.00, allowed: 62.00 }),
  eobLine({ tooth: '14', surface: 'MOD', percent: 80, date: DAY, code: 'D2393', desc: 'Resin-based composite - three surfaces, posterior', billed: 285.00, allowed: 168.00, deductible: 50.00, coinsurance: 23.60 }),
  eobLine({ tooth: '30', surface: 'O', percent: 80, date: DAY, code: 'D2391', desc: 'Resin-based composite - one surface, posterior', billed: 175.00, allowed: 112.00, coinsurance: 22.40 }),
];
const shown = raw.map(({ percent, ...item }) => item);
const serviceLines = printedAmounts(shown, ['billed', 'allowed', 'deductible', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Bright Harbor Dental Benefits',
    member: 'Teresa Vukovich',
    memberId: 'BHD 772 019 44',
    group: '30917-A',
    processedDate: '2025-05-22',
  },
  claims: [{
    header: {
      claim: 'D2514200387',
      patient: 'Teresa Vukovich',
      practice: 'Lakeside Family Dental',
      doctor: 'Camille Ortega, DDS',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = c.header;
  const claim = c.claims[0].header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = raw.map((item) => `<tr><td>${esc(item.tooth)}</td><td>${esc(item.surface)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>`
    + `<td>${date(item.date, 'mdyy')}</td><td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.deductible)}</td>`
    + `<td class="amt">${item.percent}%</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`);
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="title">Dental Explanation of Benefits</div>
<table class="two"><tr><td><b>Subscriber:</b> ${esc(h.member)}<br><b>Subscriber ID:</b> ${esc(h.memberId)}<br><b>Group:</b> ${esc(h.group)}</td>
<td><b>Patient:</b> ${esc(claim.patient)}<br><b>Claim #:</b> ${esc(claim.claim)}<br><b>Processed:</b> ${date(h.processedDate, 'mdyy')}</td>
<td><b>Treating Dentist:</b> ${esc(claim.doctor)}<br><b>Office:</b> ${esc(claim.practice)}<br>1450 Lakeshore Dr, Suite 3</td></tr></table>
<table class="items"><tr><th>Tooth</th><th>Surface</th><th>Procedure</th><th>Description</th><th>Date</th><th class="amt">Submitted</th>
<th class="amt">Approved</th><th class="amt">Deductible</th><th class="amt">Plan Pays %</th><th class="amt">Plan Pays</th><th class="amt">Patient Pays</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="5">Claim Totals</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td><td class="amt">${m(50)}</td>
<td></td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td></tr></table>
<p>Annual maximum: this year the plan has paid $1,126.00 of your $1,500.00 annual maximum, leaving $374.00.</p>
<p>Deductible: $50.00 of your $50.00 annual deductible has been met.</p>
<p class="fine">Approved amounts are the fees your in-network dentist has agreed to accept. Plan Pays % is the share of the approved
amount your plan covers after the deductible.</p>`;
  return page({
    title: 'Dental Explanation of Benefits', font, size: '8.5pt', body, css: `
  .plan { font-size: 15pt; font-weight: bold; } .title { font-size: 12pt; margin-bottom: 10pt; border-bottom: 2px solid #000; }
  .two { width: 100%; margin-bottom: 12pt; } .two td { padding-right: 14pt; line-height: 1.45; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt 2pt; vertical-align: bottom; } .items td { padding: 4pt 2pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-eob-tooth-surface',
  font: 'P052',
  features: 'dental EOB: Tooth and Surface columns first, D codes, Submitted / Approved / Plan Pays % / Plan Pays / Patient Pays; three identity columns (subscriber, patient and claim, dentist and office); annual maximum and deductible in sentences; MM/DD/YY',
  content,
  layout,
};
