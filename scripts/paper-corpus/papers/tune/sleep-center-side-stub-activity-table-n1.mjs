// A sleep center's statement: the remit stub runs down the right side behind
// a dashed fold, the studies and visits are listed with the place each was
// done, and everything paid or taken off is in an account activity table of
// its own, an insurance, an adjustment and a patient column. Studies still
// with the plan are pending; only the patient's share is due now.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const charges = [
  { date: '2025-06-12', code: '99204', desc: 'New patient consultation', pos: 'Clinic', charge: 340.00 },
  { date: '2025-06-20', code: '95800', desc: 'Home sleep apnea test', pos: 'Home', charge: 690.00 },
  { date: '2025-07-08', code: '95810', desc: 'Polysomnography, attended, 4+ parameters', pos: 'Lab, Rm 2', charge: 2480.00 },
  { date: '2025-07-29', code: '95811', desc: 'Polysomnography with CPAP titration', pos: 'Lab, Rm 4', charge: 2650.00 },
  { date: '2025-08-14', code: '94660', desc: 'CPAP initiation and management', pos: 'Clinic', charge: 145.00 },
];
const credits = [
  { date: '2025-06-12', desc: 'Copay at check-in', patientPaid: 50.00 },
  { date: '2025-07-03', desc: 'Cascadia Health payment', insPaid: 308.60 },
  { date: '2025-07-03', desc: 'Contractual adjustment', adjustment: 628.85, adjLabel: 'Contractual adjustment' },
  { date: '2025-07-31', desc: 'Cascadia Health payment', insPaid: 901.04 },
  { date: '2025-07-31', desc: 'Contractual adjustment', adjustment: 1353.70, adjLabel: 'Contractual adjustment' },
  { date: '2025-08-20', desc: 'Online payment, thank you', patientPaid: 100.00 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);
const pending = cents(2650.00 + 145.00);
const dueNow = cents(totals.balanceDue - pending);

const content = {
  kind: 'statement',
  header: {
    practice: 'Willamette Sleep Disorders Center',
    practiceAddress: ['3390 NW Kearney Street', 'Portland, OR 97210'],
    practicePhone: '503-555-0122',
    doctor: 'Anand Bhatt, MD',
    patient: 'Marisol Quintero-Hale',
    account: 'WSD-58102',
    statementDate: '2025-09-05',
    dueDate: '2025-09-30',
    insurance: 'Cascadia Health',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: dueNow,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true, dollar: true }));
  const chargeRows = c.lines.filter((item) => item.charge).map((item) => `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td>${esc(item.pos)}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n');
  const creditRows = c.lines.filter((item) => !item.charge).map((item) => `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td></tr>`).join('\n');
  const balance = cents(h.totalCharges - h.totalInsPaid - h.totalAdjustments - h.totalPatientPaid);
  const body = `<div class="wrap"><div class="main">
<div class="name">${esc(h.practice)}</div><div>${lines(h.practiceAddress)}</div><div>Questions: ${esc(h.practicePhone)}</div>
<div class="facts"><div><span>Patient</span>${esc(h.patient)}</div><div><span>Account</span>${esc(h.account)}</div><div><span>Statement Date</span>${date(h.statementDate, 'mon')}</div>
<div><span>Sleep Physician</span>${esc(h.doctor)}</div><div><span>Insurance</span>${esc(h.insurance)}</div></div>
<h2>Services</h2>
<table class="t"><thead><tr><th>Service Date</th><th>CPT</th><th>Description</th><th>Location</th><th class="amt">Charge</th></tr></thead><tbody>${chargeRows}
<tr class="tot"><td colspan="4">Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr></tbody></table>
<h2>Account Activity</h2>
<table class="t"><thead><tr><th>Posted</th><th>Description</th><th class="amt">Insurance</th><th class="amt">Adjustment</th><th class="amt">Patient</th></tr></thead><tbody>${creditRows}
<tr class="tot"><td colspan="2">Totals</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td></tr></tbody></table>
<table class="recap"><tr><td>Account Balance</td><td class="amt">${m(balance)}</td></tr>
<tr><td>Pending With Insurance</td><td class="amt">${m(pending)}</td></tr>
<tr class="due"><td>Amount Due Now</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="note">The titration study of Jul 29, 2025 and the CPAP visit of Aug 14, 2025 were billed to ${esc(h.insurance)} on Aug 18, 2025. Your coinsurance for the home test and the lab study comes to ${m(cents(h.balanceDue + 100))}, less your payment of ${m(100)}. Please pay by ${date(h.dueDate, 'mon')}.</p>
</div>
<div class="stub"><div class="cut">&#9986; fold and detach &middot; return this part</div>
<div class="s"><span>Account</span>${esc(h.account)}</div><div class="s"><span>Patient</span>${esc(h.patient)}</div>
<div class="s"><span>Due By</span>${date(h.dueDate, 'mon')}</div><div class="s big"><span>Amount Due Now</span>${m(h.balanceDue)}</div>
<div class="s"><span>Amount Enclosed</span><div class="blank">$</div></div>
<div class="s"><span>Make checks payable to</span>${esc(h.practice)}<br>PO Box 4471<br>Portland, OR 97208-4471</div>
<div class="s card">&#9744; Visa &#9744; MC &#9744; Discover<br>Card no. ______________<br>Exp. ____ &nbsp; CVV ____</div></div></div>`;
  return page({
    title: 'Sleep Center Statement', font, size: '8.5pt', margin: '0.5in', body, css: `
  .wrap { display: flex; gap: 14pt; } .main { flex: 1; } .stub { width: 1.75in; border-left: 1.5px dashed #000; padding-left: 10pt; }
  .name { font-size: 14pt; font-weight: bold; letter-spacing: 0.5pt; }
  .facts { display: grid; grid-template-columns: 1fr 1fr 1fr; gap: 4pt 10pt; margin: 10pt 0; border-top: 2px solid #000; border-bottom: 2px solid #000; padding: 5pt 0; }
  .facts span, .s span { display: block; font-size: 7pt; font-weight: bold; text-transform: uppercase; }
  h2 { font-size: 10pt; margin: 10pt 0 3pt; } .t { width: 100%; } .t th { border-bottom: 1px solid #000; padding: 2pt 4pt; font-style: italic; } .t td { padding: 1.5pt 4pt; }
  .t tbody tr:nth-child(even) td { background: #f0f0f0; } .tot td { border-top: 1px solid #000; font-weight: bold; background: none !important; }
  .recap { margin: 10pt 0 0 auto; border: 1px solid #000; } .recap td { padding: 2pt 8pt; } .recap .due td { font-weight: bold; border-top: 1px solid #000; font-size: 10pt; }
  .note { font-size: 7.5pt; margin-top: 10pt; } .cut { font-size: 7pt; margin-bottom: 8pt; } .s { margin-bottom: 8pt; } .big { font-size: 12pt; font-weight: bold; }
  .blank { border: 1px solid #000; height: 16pt; padding: 2pt; } .card { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'sleep-center-side-stub-activity-table-n1',
  font: 'Liberation Serif',
  features: 'sleep center statement: remit stub down the right side behind a dashed fold (account, patient, due by, amount due now, amount enclosed box, card boxes); identity grid of small capitals between heavy rules with the sleep physician; services table with a Location column and total charges; credits in an Account Activity table of their own with Insurance, Adjustment and Patient columns and totals; recap of account balance, pending with insurance and amount due now; studies pending and coinsurance in a sentence; "Jun 12, 2025" dates',
  content,
  layout,
};
