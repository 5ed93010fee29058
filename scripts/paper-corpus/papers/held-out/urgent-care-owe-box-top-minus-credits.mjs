// An urgent-care center's bill with a "What you owe" box across the top (the
// amount and the date to pay by, before anything else), the visit's facts in
// a row of small labelled cells, and one activity table in which charges are
// plain amounts and the insurance payment, the adjustment and the copay
// paid at the front desk are rows with a leading minus.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const DOS = '2025-08-16';
const items = [
  { date: DOS, code: '99214', modifiers: '25', desc: 'Urgent care visit, established, moderate', charge: 268.00 },
  { date: DOS, code: '12002', desc: 'Simple repair of wound, 2.6 to 7.5 cm', charge: 395.00 },
  { date: DOS, code: '90715', desc: 'Tdap vaccine, 7 yrs and older, IM', charge: 92.00 },
  { date: DOS, code: '90471', desc: 'Immunization administration, one vaccine', charge: 38.00 },
  { date: DOS, code: 'A6402', desc: 'Sterile gauze pad, per pad', qty: 4, charge: 12.00 },
  { date: DOS, desc: 'Copay - Visa ending 4471', patientPaid: 75.00 },
  { date: '2025-09-03', desc: 'Payment - Cascade Health Alliance', insPaid: 288.41 },
  { date: '2025-09-03', desc: 'Contractual adjustment - Cascade Health Alliance', adjustment: 326.12 },
];
for (const item of items) if (item.adjustment) item.adjLabel = item.desc;

const content = {
  kind: 'statement',
  header: {
    practice: 'NorthPoint Urgent Care',
    practiceAddress: ['11830 NE 85th St', 'Kirkland, WA 98033'],
    practicePhone: '425-555-0137',
    npi: '1457928360',
    doctor: 'Priya Venkataraman, PA-C',
    patient: 'Elliot Brandvold',
    guarantor: 'Sigrid Brandvold',
    account: 'NPU-7730412',
    statementDate: '2025-09-10',
    dueDate: '2025-10-05',
    insurance: 'Cascade Health Alliance',
    visitFrom: DOS,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const signed = (item) => (item.charge ? money(item.charge) : money(item.insPaid || item.adjustment || item.patientPaid, { credit: 'minus' }, true));
  const credit = (value) => money(value, { dollar: true, credit: 'minus' }, true);
  const body = `<div class="brand"><div class="logo">NorthPoint <span>Urgent Care</span></div><div class="r"><div>Kirkland Clinic</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div></div>
<div class="owe"><div class="cell"><div class="lab">What you owe</div><div class="big">${money(h.balanceDue, { dollar: true })}</div></div>
<div class="cell"><div class="lab">Pay by</div><div class="mid">${date(h.dueDate, 'mon')}</div></div>
<div class="cell wide">Pay online at northpointuc.example/pay or call ${esc(h.practicePhone)}.<br>Your insurance has paid its part. This is your share of the visit.</div></div>
<table class="facts"><tr><td><div class="lab">Patient</div>${esc(h.patient)}</td><td><div class="lab">Guarantor</div>${esc(h.guarantor)}</td>
<td><div class="lab">Account</div>${esc(h.account)}</td><td><div class="lab">Statement date</div>${date(h.statementDate, 'mon')}</td></tr>
<tr><td><div class="lab">Date of service</div>${date(h.visitFrom, 'mon')}</td><td><div class="lab">Seen by</div>${esc(h.doctor)}</td>
<td><div class="lab">Insurance</div>${esc(h.insurance)}</td><td><div class="lab">Clinic NPI</div>${esc(h.npi)}</td></tr></table>
<h3>Visit activity</h3>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th></tr>
${c.lines.map((item) => `<tr class="${item.charge ? '' : 'cr'}"><td>${date(item.date, 'mdy')}</td><td>${esc([item.code, item.modifiers].filter(Boolean).join(' '))}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.qty || ''}</td><td class="amt">${signed(item)}</td></tr>`).join('\n')}
</table>
<table class="sum"><tr><td>Total charges</td><td class="amt">${money(h.totalCharges, { dollar: true })}</td></tr>
<tr><td>Insurance paid</td><td class="amt">${credit(h.totalInsPaid)}</td></tr>
<tr><td>Insurance adjustments</td><td class="amt">${credit(h.totalAdjustments)}</td></tr>
<tr><td>You paid</td><td class="amt">${credit(h.totalPatientPaid)}</td></tr>
<tr class="bal"><td>What you owe</td><td class="amt">${money(h.balanceDue, { dollar: true })}</td></tr></table>
<p class="fine">Need a payment plan? Call us before ${date(h.dueDate, 'mon')}. We offer plans for balances over $50.00 with no interest.
The X-ray taken at your visit was read by Lakeview Radiology, which may send you its own bill.</p>`;
  return page({
    title: 'Billing Statement', font, size: '9pt', body, css: `
  .brand { display: flex; justify-content: space-between; align-items: flex-end; } .logo { font-size: 18pt; font-weight: bold; color: #0b6e4f; } .logo span { color: #e07a1f; }
  .r { text-align: right; font-size: 8pt; }
  .owe { display: flex; border: 2px solid #0b6e4f; border-radius: 6pt; margin: 10pt 0; }
  .owe .cell { padding: 6pt 12pt; border-right: 1px solid #0b6e4f; } .owe .wide { border: none; font-size: 8.5pt; }
  .lab { font-size: 7pt; text-transform: uppercase; color: #555; } .big { font-size: 20pt; font-weight: bold; } .mid { font-size: 13pt; font-weight: bold; }
  .facts { width: 100%; } .facts td { padding: 3pt 6pt 4pt 0; width: 25%; }
  h3 { font-size: 10.5pt; border-bottom: 1.5px solid #0b6e4f; margin: 10pt 0 2pt; }
  .items { width: 100%; } .items th { font-size: 8pt; color: #555; border-bottom: 0.5px solid #999; padding: 2pt 3pt; } .items td { padding: 3pt; border-bottom: 0.5px solid #ddd; }
  .cr td { color: #0b6e4f; }
  .sum { margin: 8pt 0 0 auto; } .sum td { padding: 1.5pt 0 1.5pt 30pt; } .sum .bal td { font-weight: bold; border-top: 1px solid #000; font-size: 10pt; }
  .fine { font-size: 7.5pt; margin-top: 14pt; color: #444; }`,
  });
}

export default {
  name: 'urgent-care-owe-box-top-minus-credits',
  font: 'Nimbus Sans',
  features: '"What you owe" box with the amount and pay-by date at the top; visit facts as small upper-case labels over values in a grid; one Amount column with charges and credits as rows with a leading minus (insurance payment, contractual adjustment, copay); modifier after the code with a space; a qty on one row; summary with "You paid"; "Aug 16, 2025" dates in the header, MM/DD/YYYY in the table',
  content,
  layout,
};
