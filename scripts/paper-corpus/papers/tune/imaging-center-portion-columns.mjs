// An imaging center's bill that splits each exam's amount into the
// patient's and the plan's portions before the total charge ("Patient
// Amount", "Insurance Amount", "Total Amount"), an "Outstanding" column of
// what is left, a payment taken at the desk as a row of its own, and a summary
// block beside the table with Previous Balance and Amount Enclosed.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const exams = [
  { date: '2025-09-03', code: '73721', modifiers: 'LT', desc: 'MRI knee without contrast', charge: 1650.00, patient: 412.50, plan: 1237.50 },
  { date: '2025-09-03', code: '73560', modifiers: 'LT', desc: 'X-ray knee, one or two views', charge: 148.00, patient: 37.00, plan: 111.00 },
  { date: '2025-09-17', code: '76856', desc: 'Ultrasound pelvis complete', charge: 520.00, patient: 130.00, plan: 390.00 },
];
const desk = { date: '2025-09-03', desc: 'Patient payment - debit card', patientPaid: 100.00 };
const items = [...exams.map(({ patient, plan, ...item }) => item), desk];
const previous = 0;

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeshore Imaging Center',
    practiceAddress: ['455 Commerce Parkway', 'Racine, WI 53406'],
    practicePhone: '(262) 555-0184',
    patient: 'Marisol Eberhardt',
    account: 'LIC-3308714',
    statementDate: '2025-10-01',
    totalCharges: sum(exams, 'charge'),
    balanceDue: cents(previous + sum(exams, 'patient') - desk.patientPaid),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = exams.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}${item.modifiers ? ` ${esc(item.modifiers)}` : ''}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.patient)}</td><td class="amt">${m(item.plan)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.patient)}</td></tr>`);
  rows.push(`<tr><td>${date(desk.date, 'mdy')}</td><td></td><td>${esc(desk.desc)}</td><td class="amt">${money(-desk.patientPaid, { dollar: true, credit: 'paren' })}</td><td></td><td></td>`
    + `<td class="amt">${money(-desk.patientPaid, { dollar: true, credit: 'paren' })}</td></tr>`);
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)}</div></div>
<table class="side"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Previous Balance</td><td>${m(previous)}</td></tr><tr><td>New Charges</td><td>${m(h.totalCharges)}</td></tr>
<tr><td>Amount Due</td><td><b>${m(h.balanceDue)}</b></td></tr><tr><td>Amount Enclosed</td><td>$ ________</td></tr></table></div>
<div class="pt">Patient: <b>${esc(h.patient)}</b></div>
<table class="items"><tr><th>Exam Date</th><th>CPT</th><th>Exam</th><th class="amt">Patient Amount</th><th class="amt">Insurance Amount</th><th class="amt">Total Amount</th><th class="amt">Outstanding</th></tr>
${rows.join('\n')}
</table>
<p class="fine">Insurance Amount is what your plan is expected to pay under its contract with us; if it pays less, the difference may be billed to you.</p>`;
  return page({
    title: 'Imaging Bill', font, size: '8.8pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 10pt; } .name { font-size: 14pt; font-weight: bold; }
  .side td { border: 1px solid #555; padding: 2pt 8pt; } .pt { margin: 8pt 0; }
  .items { width: 100%; } .items th { background: #e8eef4; padding: 3pt; } .items td { padding: 3pt; border-bottom: 0.5px solid #bbb; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'imaging-center-portion-columns',
  font: 'P052',
  features: 'imaging bill: Patient Amount and Insurance Amount (portions) before Total Amount, an Outstanding column; a desk payment as its own row in parentheses under Patient Amount and Outstanding; summary block beside with Previous Balance 0, New Charges, Amount Due and an empty Amount Enclosed; modifiers after the code with a blank',
  content,
  layout,
};
