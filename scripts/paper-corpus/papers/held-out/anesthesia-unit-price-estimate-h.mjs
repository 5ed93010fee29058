// An anesthesia group's bill for a knee surgery by a care team: ASA units,
// minutes and total units, the price of a unit and the amount; the plan's
// estimate in a column and a previous balance, pending insurance and the
// estimate again as labels under the table; the amount due is nothing yet.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const price = 74.50;
const row = (item) => ({ ...item, charge: cents(item.qty * price), estimate: cents(item.qty * price * 0.38) });
const items = [
  row({ date: '2025-11-12', doctor: 'Jonah Whitcombe, MD', code: '01402', modifiers: 'QY', desc: 'Anesth total knee arthroplasty', asa: 7, minutes: 96, qty: 13.4 }),
  row({ date: '2025-11-12', doctor: 'Serena Okoye, CRNA', code: '01402', modifiers: 'QX', desc: 'Anesth total knee arthroplasty', asa: 7, minutes: 96, qty: 13.4 }),
  row({ date: '2025-11-12', doctor: 'Jonah Whitcombe, MD', code: '64447', modifiers: '', desc: 'Femoral nerve block, single injection', asa: 0, minutes: 0, qty: 3 }),
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Granite Peak Anesthesiology',
    practiceAddress: ['1120 Foothill Road', 'Reno, NV 89511'],
    practicePhone: '(775) 555-0129',
    patient: 'Magnus Feldstrom',
    account: '00418827',
    statementDate: '2025-12-01',
    insurance: 'Sierra Basin Health',
    totalCharges: sum(items, 'charge'),
    balanceDue: 0,
  },
  lines: items.map(({ estimate, asa, minutes, ...item }) => ({ ...item, modifiers: item.modifiers || undefined })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const body = `<div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))} · ${esc(h.practicePhone)}</div>
<hr>
<table class="who"><tr><td>Patient Name</td><td>Account</td><td>Bill Date</td><td>Insurance</td></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.statementDate, 'dmony')}</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Service<br>Date</th><th>Anesthesia<br>Clinician</th><th>Procedure</th><th>Modifier</th><th>Description</th><th class="amt">ASA<br>Units</th>
<th class="amt">Minutes</th><th class="amt">Total<br>Units</th><th class="amt">Unit<br>Price</th><th class="amt">Amount</th><th class="amt">Insurance<br>Estimate</th></tr>
${items.map((item) => `<tr><td class="nowrap">${date(item.date, 'dmony')}</td><td>${esc(item.doctor)}</td><td>${item.code}</td><td>${item.modifiers}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.asa || ''}</td><td class="amt">${item.minutes || ''}</td><td class="amt">${item.qty.toFixed(1)}</td><td class="amt">${m(price)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.estimate)}</td></tr>`).join('\n')}
</table>
<div class="labels"><div>Previous Balance: ${m(0)}</div><div>Current Charges: ${m(h.totalCharges)}</div>
<div>Pending Insurance: ${m(h.totalCharges)}</div><div>Insurance Estimate: ${m(sum(items, 'estimate'))}</div><div><b>Patient Amount Due: ${m(h.balanceDue)}</b></div></div>
<p class="fine">Anesthesia time of 96 minutes is billed as 6.4 time units of 15 minutes. We have billed ${esc(h.insurance)} ${m(h.totalCharges)}; their estimated payment of ${m(sum(items, 'estimate'))} is not final.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '7.5pt', body, css: `
  .name { font-size: 12pt; font-weight: bold; } .who { width: 100%; margin-bottom: 8pt; } .who tr:first-child td { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 2pt; }
  .labels { margin-top: 10pt; text-align: right; } .fine { font-size: 7pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'anesthesia-unit-price-estimate-h',
  font: 'DejaVu Sans',
  features: 'anesthesia care team (MD QY and CRNA QX rows of one case, a nerve block); ASA units, minutes, total units with a decimal, unit price and amount; an insurance estimate column; previous balance, pending insurance, estimate and a $0 due as labels with colons; estimate in a sentence; DD-Mon-YY',
  content,
  layout,
};
