// An anesthesia group's statement whose every row carries its own charge, the
// plan's payment, the adjustment and the balance left (credits as columns, not
// lines): the anesthesiologist and the CRNA each bill their part of one case
// with their modifiers in a column after the code, base and time units
// before the charge; the patient and the guarantor in a box at the right.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const row = (item) => ({ ...item, balance: cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0)) });
const items = [
  row({ date: '2025-08-19', doctor: 'Mateo Villanueva, MD', code: '00790', modifiers: 'QK', desc: 'Anesth upper abdomen laparoscopic', base: 7, time: 6.2, charge: 1486.00, insPaid: 588.16, adjustment: 750.77 }),
  row({ date: '2025-08-19', doctor: 'Hollis Brandt, CRNA', code: '00790', modifiers: 'QX', desc: 'Anesth upper abdomen laparoscopic', base: 7, time: 6.2, charge: 1486.00, insPaid: 588.16, adjustment: 750.77 }),
  row({ date: '2025-08-19', doctor: 'Mateo Villanueva, MD', code: '64488', modifiers: '59', desc: 'TAP block bilateral by injection', base: 0, time: 0, charge: 612.00, insPaid: 211.50, adjustment: 347.63 }),
  row({ date: '2025-09-05', doctor: 'Mateo Villanueva, MD', code: '01810', modifiers: 'AA', desc: 'Anesth forearm wrist hand procedure', base: 3, time: 3.4, charge: 704.00, insPaid: 0, adjustment: 0 }),
];
const lineOf = ({ base, time, balance, ...item }) => item;

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Ridge Anesthesia Associates',
    practiceAddress: ['PO Box 6618', 'Boise, ID 83707'],
    practicePhone: '(208) 555-0171',
    patient: 'Cordelia Ashworth',
    guarantor: 'Nathaniel Ashworth',
    account: 'SRA-0088213',
    statementDate: '2025-10-06',
    dueDate: '2025-10-31',
    insurance: 'Snake River Health Cooperative',
    totalCharges: sum(items, 'charge'),
    totalInsPaid: sum(items, 'insPaid'),
    totalAdjustments: sum(items, 'adjustment'),
    balanceDue: sum(items, 'balance'),
  },
  lines: items.map(lineOf),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '0.00');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Questions: ${esc(h.practicePhone)}</div></div>
<div class="box"><div>Statement Date <b>${date(h.statementDate, 'short')}</b></div><div>Account No. <b>${esc(h.account)}</b></div>
<div>Patient <b>${esc(h.patient)}</b></div><div>Guarantor <b>${esc(h.guarantor)}</b></div><div>Insurance <b>${esc(h.insurance)}</b></div>
<div>Pay By <b>${date(h.dueDate, 'short')}</b></div></div></div>
<table class="items"><tr><th>Date</th><th>Anesthesia Provider</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Base<br>Units</th>
<th class="amt">Time<br>Units</th><th class="amt">Charge</th><th class="amt">Ins Paid</th><th class="amt">Adjustment</th><th class="amt">Balance</th></tr>
${items.map((item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.doctor)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers)}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.base || ''}</td><td class="amt">${item.time ? item.time.toFixed(1) : ''}</td><td class="amt">${m(item.charge)}</td>`
    + `<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.balance)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="7">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td>
<td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<div class="due">Amount Due: $${m(h.balanceDue)}</div>
<p class="note">The 09/05/25 service was sent to ${esc(h.insurance)} on 09/09/25 and is waiting for its answer. QK: medical direction of 2-4 cases · QX: CRNA with medical direction · AA: personally performed.</p>`;
  return page({
    title: 'Statement', font, size: '7.8pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 13pt; font-weight: bold; }
  .box { border: 1.5px solid #000; padding: 5pt 8pt; } .box div { display: flex; justify-content: space-between; gap: 18pt; }
  .items { width: 100%; } .items th { background: #ddd; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 0.5px solid #ccc; }
  .tot td { font-weight: bold; } .due { text-align: right; font-size: 11pt; font-weight: bold; margin-top: 8pt; } .note { font-size: 7pt; }`,
  });
}

export default {
  name: 'anesthesia-team-row-credits-y',
  font: 'Nimbus Roman',
  features: 'anesthesia statement whose rows each carry charge, insurance paid, adjustment and balance (credits as columns); anesthesiologist and CRNA each a row of one case, modifiers in a Mod column; base and time units; a provider column before the code; a row with 0.00 paid; patient, guarantor, account and dates in a box at the right with label left and value right; Account Totals row; M/D/YY',
  content,
  layout,
};
