// A dental plan's EOB in a fee-schedule layout: the date first, the
// procedure code with its tooth and surfaces in one cell ("D2392 #19 MO"),
// "Dentist's Fee", "Max Plan Fee" and "Amount Over Max" columns, the plan's
// coverage level in percent, "Plan Benefit" and "Patient Payment", and the
// year's benefit maximum used and remaining under the table as a grid.
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-10-14';
const raw = [
  eobLine({ date: DAY, code: 'D0150', where: '', percent: 100, desc: 'Comprehensive oral evaluation', billed: 112.00, allowed: 71.00 }),
  eobLine({ date: DAY, code: 'D0210', where: '', percent: 100, desc: 'Intraoral complete series of images', billed: 165.00, allowed: 104.00 }),
  eobLine({ date: DAY, code: 'D2392', where: '#19 MO', percent: 80, desc: 'Resin composite, two surfaces, posterior', billed: 240.00, allowed: 151.00, deductible: 25.00, coinsurance: 25.20 }),
  eobLine({ date: DAY, code: 'D2740', where: '#3', percent: 50, desc: 'Crown, porcelain/ceramic', billed: 1320.00, allowed: 812.00, coinsurance: 406.00 }),
];
const serviceLines = printedAmounts(raw.map(({ where, percent, ...item }) => item), ['billed', 'allowed', 'discount', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Granite Peak Dental Plan',
    member: 'Leopold Nakashima',
    memberId: 'GPD-3390-1827',
    group: 'DN-40221',
    processedDate: '2025-10-29',
  },
  claims: [{
    header: {
      claim: '25302-118904',
      patient: 'Leopold Nakashima',
      practice: 'Summit Smiles Dental Group',
      doctor: 'Adaeze Okoro, DMD',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = items.map((item, i) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}${raw[i].where ? ` ${esc(raw[i].where)}` : ''}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.discount)}</td><td class="amt">${raw[i].percent}%</td>`
    + `<td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`);
  const used = cents(claim.totalPaid + 214.00);
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div>Explanation of Dental Benefits</div></div>
<table class="facts"><tr><td>Subscriber:</td><td>${esc(h.member)}</td><td>Claim No.:</td><td>${esc(claim.claim)}</td></tr>
<tr><td>Subscriber ID:</td><td>${esc(h.memberId)}</td><td>Date Processed:</td><td>${date(h.processedDate, 'mdy')}</td></tr>
<tr><td>Group No.:</td><td>${esc(h.group)}</td><td>Patient:</td><td>${esc(claim.patient)}</td></tr>
<tr><td>Dental Office:</td><td>${esc(claim.practice)}</td><td>Treating Dentist:</td><td>${esc(claim.doctor)}</td></tr></table>
<table class="items"><tr><th>Date</th><th>Procedure / Tooth</th><th>Description</th><th class="amt">Dentist's<br>Fee</th><th class="amt">Max Plan<br>Fee</th>
<th class="amt">Amount<br>Over Max</th><th class="amt">Coverage<br>Level</th><th class="amt">Plan<br>Benefit</th><th class="amt">Patient<br>Payment</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="3">Claim Totals</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td><td></td><td></td>
<td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td></tr></table>
<table class="max"><tr><th></th><th>Annual Maximum</th><th>Used to Date</th><th>Remaining</th></tr>
<tr><td>2025 benefits</td><td>$1,500.00</td><td>${m(used)}</td><td>${m(cents(1500 - used))}</td></tr></table>
<p class="fine">Patient Payment includes your $25.00 deductible. Amount Over Max is the part of the dentist's fee above the plan's fee; a network dentist may not bill it to you.</p>`;
  return page({
    title: 'Explanation of Dental Benefits', font, size: '8.4pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 2px solid #000; margin-bottom: 8pt; } .plan { font-size: 15pt; font-weight: bold; }
  .facts td { padding: 1pt 8pt 1pt 0; } .facts td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .max { margin-top: 12pt; } .max td, .max th { border: 0.5px solid #888; padding: 2pt 8pt; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'dental-eob-fee-schedule-columns',
  font: 'DejaVu Serif',
  features: 'dental EOB: date first, procedure code with tooth and surfaces in one cell, Dentist\'s Fee / Max Plan Fee / Amount Over Max / Coverage Level % / Plan Benefit / Patient Payment; facts as a label grid of two pairs a row; annual maximum used and remaining as a grid under the table; deductible in a sentence',
  content,
  layout,
};
