// A multi-specialty physician group's statement: a remit coupon across the
// top with its facts in a row of boxes, the patient in a box on the right
// under it (the group's name and address at the left), visit rows with the
// rendering provider after the description, payments and adjustments as rows
// of their own in parentheses, and M/D/YY dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const OKAFOR = 'Chidi Okafor, DO';
const LUNDGREN = 'Ingrid Lundgren, NP';
const items = [
  { date: '2025-05-06', code: '99214', desc: 'Est patient office visit, mod complexity', doctor: OKAFOR, charge: 245.00 },
  { date: '2025-05-06', code: '82962', desc: 'Glucose, blood by monitoring device', doctor: OKAFOR, charge: 18.00 },
  { date: '2025-05-06', code: '83036', desc: 'Hemoglobin A1C', doctor: OKAFOR, charge: 52.00 },
  { date: '2025-05-29', desc: 'Ins Pmt - Prairie Heartland Health', insPaid: 168.44 },
  { date: '2025-05-29', desc: 'Contractual Adj - Prairie Heartland', adjLabel: 'Contractual Adj - Prairie Heartland', adjustment: 101.56 },
  { date: '2025-06-10', code: '99213', desc: 'Est patient office visit, low complexity', doctor: LUNDGREN, charge: 172.00 },
  { date: '2025-06-10', code: '90715', desc: 'Tdap vaccine, 7 yrs or older, IM', doctor: LUNDGREN, charge: 68.00 },
  { date: '2025-06-10', code: '90471', desc: 'Immunization administration, 1 vaccine', doctor: LUNDGREN, charge: 31.00 },
  { date: '2025-06-10', desc: 'Copay - Visa ending 4471', patientPaid: 25.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Prairie Oaks Medical Partners',
    practiceAddress: ['1930 Cottonwood Blvd', 'Lincoln, NE 68516'],
    practicePhone: '402-555-0112',
    patient: 'Harriet Vosburgh',
    account: '0061552',
    statementDate: '2025-07-01',
    dueDate: '2025-07-21',
    insurance: 'Prairie Heartland Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const paren = (value) => money(value, { comma: true, credit: 'paren' }, true);
  const row = (item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td>${esc(item.doctor || '')}</td>`
      + `<td class="amt">${credit ? paren(credit) : m(item.charge)}</td></tr>`;
  };
  const body = `<div class="coupon"><div class="cl"><b>${esc(h.practice)}</b><br>Remit to: PO Box 82291, Lincoln, NE 68501<br>
<span class="small">Return this coupon with your check. Write your account number on the check.</span></div>
<table class="boxes"><tr><th>Account No.</th><th>Statement Date</th><th>Due Date</th><th>Amount Due</th><th>Amount Paid</th></tr>
<tr><td>${esc(h.account)}</td><td>${date(h.statementDate, 'short')}</td><td>${date(h.dueDate, 'short')}</td><td><b>$${m(h.balanceDue)}</b></td><td>$</td></tr></table></div>
<div class="tear">fold and tear along this line</div>
<div class="mid"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)}</div>
<div class="ins">Insurance on file: ${esc(h.insurance)}</div></div>
<div class="patient"><div class="cap">Patient Name and Address</div><div>${esc(h.patient)}</div><div>702 Bluestem Ave</div><div>Lincoln, NE 68502</div></div></div>
<table class="items"><thead><tr><th>Date</th><th>Proc</th><th>Service Description</th><th>Rendering Provider</th><th class="amt">Amount</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}</tbody></table>
<div class="totals"><span>Charges ${m(h.totalCharges)}</span><span>Insurance Payments ${paren(h.totalInsPaid)}</span>
<span>Adjustments ${paren(h.totalAdjustments)}</span><span>Patient Payments ${paren(h.totalPatientPaid)}</span><span class="due">Amount Due $${m(h.balanceDue)}</span></div>
<p class="msg">Your insurance has paid its share of your May visit. The June visit was billed to your plan on 6/12/25.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', margin: '0.45in 0.55in', body, css: `
  .coupon { display: flex; justify-content: space-between; align-items: flex-start; } .small { font-size: 7pt; }
  .boxes th, .boxes td { border: 1px solid #000; padding: 2pt 6pt; text-align: center; } .boxes th { font-size: 7pt; }
  .tear { border-top: 1px dashed #000; text-align: center; font-size: 6.5pt; margin: 10pt 0; }
  .mid { display: flex; justify-content: space-between; margin-bottom: 10pt; } .name { font-size: 14pt; } .ins { margin-top: 6pt; }
  .patient { border: 2px solid #000; padding: 6pt 10pt; width: 200pt; } .cap { font-size: 7pt; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .totals { display: flex; justify-content: space-between; border-top: 1px solid #000; margin-top: 6pt; padding-top: 4pt; } .due { font-weight: bold; }
  .msg { font-style: italic; }`,
  });
}

export default {
  name: 'physician-group-coupon-boxes-credit-rows-paren',
  font: 'Nimbus Roman',
  features: 'remit coupon on top with its facts in a row of bordered boxes; patient in a box at the right under the tear line; rendering provider after the description; payments, a copay and an adjustment as rows in parentheses in one Amount column; totals in one line across; M/D/YY dates',
  content,
  layout,
};
