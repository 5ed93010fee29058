// A family practice's guarantor statement for a household: one table for
// the whole family with a PATIENT column, lines of three people interleaved
// by date; capital headings wrapped over two lines; charges and credits in
// two columns, the plan's payments, contractual adjustments and a check as
// rows of their own naming the patient they apply to; the account facts as
// right-aligned labels; the balance by person and the overdue part in
// sentences; "February 3, 2026" dates; "$" on the amount due only.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const rows = [
  ['Mateo', { date: '2026-01-05', code: '99393', desc: 'Well child exam, 5-11 years', charge: 215.00 }],
  ['Mateo', { date: '2026-01-05', code: '90686', desc: 'Influenza vaccine, quadrivalent', charge: 42.00 }],
  ['Mateo', { date: '2026-01-05', code: '90460', desc: 'Vaccine admin w/ counseling', charge: 31.00 }],
  ['Lucia', { date: '2026-01-14', code: '99213', desc: 'Office visit, established, low', charge: 158.00 }],
  ['Lucia', { date: '2026-01-14', code: '87880', desc: 'Strep A antigen, rapid', charge: 38.00 }],
  ['Mateo', { date: '2026-01-29', desc: 'Hearthstone Health remittance', insPaid: 201.60 }],
  ['Mateo', { date: '2026-01-29', desc: 'Hearthstone contractual', adjustment: 86.40 }],
  ['Irene', { date: '2026-02-03', code: '99395', desc: 'Preventive visit, 18-39 years', charge: 295.00 }],
  ['Irene', { date: '2026-02-03', code: '36415', desc: 'Routine venipuncture', charge: 22.00 }],
  ['Lucia', { date: '2026-02-06', desc: 'Hearthstone Health remittance', insPaid: 88.25 }],
  ['Lucia', { date: '2026-02-06', desc: 'Hearthstone contractual', adjustment: 67.75 }],
  ['Lucia', { date: '2026-02-10', desc: 'Payment received - check 1184', patientPaid: 40.00 }],
];
rows.forEach(([, item]) => { if (item.adjustment) item.adjLabel = item.desc; });
const items = rows.map(([, item]) => item);
const FAMILY = { Mateo: 'Mateo Castellanos', Lucia: 'Lucia Castellanos', Irene: 'Irene Castellanos' };

const content = {
  kind: 'statement',
  header: {
    practice: 'Juniper Hollow Family Medicine',
    practiceAddress: ['2750 Old Taos Highway', 'Santa Fe, NM 87505'],
    practicePhone: '505-555-0131',
    guarantor: 'Irene Castellanos',
    account: 'G-0046612',
    statementDate: '2026-02-16',
    dueDate: '2026-03-10',
    insurance: 'Hearthstone Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const row = ([who, item]) => `<tr${item.charge ? '' : ' class="cr"'}><td>${date(item.date, 'month')}</td><td>${esc(FAMILY[who])}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`;
  const label = (name, value) => `<tr><td class="lab">${name}</td><td>${esc(value)}</td></tr>`;
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div><div>Business Office ${esc(h.practicePhone)}</div></div>
<table class="labs">${label('Responsible Party', h.guarantor)}${label('Family Account', h.account)}${label('Statement Date', date(h.statementDate, 'month'))}
${label('Insurance', h.insurance)}${label('Please Pay By', date(h.dueDate, 'month'))}${label('Amount Due', money(h.balanceDue, { dollar: true }))}</table></div>
<h2>FAMILY ACCOUNT ACTIVITY</h2>
<table class="act"><thead><tr><th>DATE OF<br>SERVICE</th><th>PATIENT</th><th>CPT<br>CODE</th><th>SERVICE OR<br>TRANSACTION</th><th class="amt">CHARGE<br>AMOUNT</th><th class="amt">PAYMENTS/<br>CREDITS</th></tr></thead>
<tbody>${rows.map(row).join('\n')}</tbody>
<tfoot><tr><td colspan="4">TOTAL ACTIVITY</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid)}</td></tr></tfoot></table>
<table class="sum">${label('Charges', m(h.totalCharges))}${label('Insurance Payments', m(h.totalInsPaid))}${label('Contractual Adjustments', m(h.totalAdjustments))}${label('Family Payments', m(h.totalPatientPaid))}${label('Amount Due', money(h.balanceDue, { dollar: true }))}</table>
<p>By person: Mateo Castellanos 0.00, Lucia Castellanos 0.00, Irene Castellanos ${m(h.balanceDue)}. Irene's visit of ${date('2026-02-03', 'month')} is with ${esc(h.insurance)}; if the plan has not paid within 45 days, the balance becomes yours.</p>`;
  return page({
    title: 'Family Statement', font, size: '9pt', paper: 'Letter', margin: '0.6in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 14pt; font-weight: bold; }
  .labs td, .sum td { padding: 1pt 5pt; } .labs .lab, .sum .lab { text-align: right; font-weight: bold; } h2 { font-size: 10pt; margin: 14pt 0 4pt; letter-spacing: 1pt; }
  .act { width: 100%; } .act th { border-top: 1.5px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; font-size: 8pt; vertical-align: bottom; } .act td { padding: 3pt 4pt; }
  .cr td { color: #333; font-style: italic; } tfoot td { border-top: 1px solid #000; font-weight: bold; } .sum { margin: 10pt 0 0 auto; } .sum td:last-child { text-align: right; }`,
  });
}

export default {
  name: 'family-guarantor-patient-column-caps-credit-rows',
  font: 'URW Bookman',
  features: 'family-practice guarantor statement for a household: one table with a PATIENT column and three people interleaved by date; capital headings over two lines; CHARGE AMOUNT and PAYMENTS/CREDITS columns with the plan remittances, contractual adjustments and a check as rows naming their patient; a TOTAL ACTIVITY row of all credits together; right-aligned labels (Responsible Party, Family Account); balance by person in a sentence; "February 3, 2026" dates; "$" on the amount due only',
  content,
  layout,
};
