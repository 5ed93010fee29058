// An emergency-physician group's bill for one visit to a hospital's
// emergency room: it says it is not the hospital's bill, names the
// emergency physician, lists the professional charges with the insurance's
// estimated payment and what is pending, carries a balance forward from an
// earlier visit as a row, a payment made at the last visit, and puts more
// amounts in sentences than in boxes.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const forward = 85.00;
const items = [
  { date: '2025-03-09', code: '99284', desc: 'Emergency dept visit, moderate severity', charge: 1120.00 },
  { date: '2025-03-09', code: '12002', desc: 'Simple repair of wound, 2.6-7.5 cm', charge: 468.00 },
  { date: '2025-03-09', code: '93010', desc: 'Electrocardiogram interpretation', charge: 74.00 },
  { date: '2025-03-21', desc: 'Patient payment - thank you', patientPaid: 85.00 },
];
const estimate = [612.40, 220.10, 31.50];
const totals = statementTotals(items, forward);

const content = {
  kind: 'statement',
  header: {
    practice: 'Bayfront Emergency Physicians',
    practiceAddress: ['PO Box 90321', 'Pensacola, FL 32513'],
    practicePhone: '1-850-555-0163',
    doctor: 'Rosalind Achebe, MD',
    patient: 'Theodore Marchetti',
    account: 'BEP-3390147',
    statementDate: '2025-04-02',
    insurance: 'Gulf Coast Health Alliance',
    visitFrom: '2025-03-09',
    totalCharges: totals.totalCharges,
    totalPatientPaid: totals.totalPatientPaid,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const pending = cents(h.totalCharges);
  const estTotal = cents(estimate.reduce((a, b) => a + b, 0));
  const charges = c.lines.filter((item) => item.charge);
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing questions: ${esc(h.practicePhone)}</div></div>
<div class="right"><div>Statement Date: ${date(h.statementDate, 'mon')}</div><div>Account Number: ${esc(h.account)}</div><div>Patient: ${esc(h.patient)}</div></div></div>
<div class="notice">THIS IS NOT A BILL FROM THE HOSPITAL. The hospital will bill you separately for its facility charges. This bill is for the
professional services of your emergency physician.</div>
<table class="facts"><tr><td>Emergency Physician:</td><td>${esc(h.doctor)}</td><td>Date of Service:</td><td>${date(h.visitFrom, 'mdy')}</td></tr>
<tr><td>Facility:</td><td>Bayfront Regional Hospital</td><td>Insurance Billed:</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Date</th><th>CPT</th><th>Description</th><th class="amt">Charges</th><th class="amt">Estimated<br>Insurance</th><th class="amt">Insurance<br>Pending</th></tr>
<tr><td>${date('2025-01-17', 'mdy')}</td><td></td><td>Balance forward from prior visit</td><td class="amt">${m(forward)}</td><td></td><td></td></tr>
${c.lines.map((item) => (item.charge
    ? `<tr><td>${date(item.date, 'mdy')}</td><td>${item.code}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(estimate[charges.indexOf(item)])}</td><td class="amt">${m(item.charge)}</td></tr>`
    : `<tr><td>${date(item.date, 'mdy')}</td><td></td><td>${esc(item.desc)}</td><td class="amt">${money(item.patientPaid, { comma: true, dollar: true, credit: 'minus' }, true)}</td><td></td><td></td></tr>`)).join('\n')}
</table>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${money(h.totalPatientPaid, { comma: true, dollar: true, credit: 'minus' }, true)}</td></tr>
<tr><td>Amount Pending Insurance</td><td class="amt">${m(pending)}</td></tr>
<tr><td>Estimated Insurance Payment</td><td class="amt">${m(estTotal)}</td></tr></table>
<p>We sent your claim to ${esc(h.insurance)} on 03/14/2025. Nothing is due from you until they answer. If they pay about ${m(estTotal)}, your share would be about ${m(cents(pending - estTotal))}.
A previous balance of ${m(forward)} was paid on 03/21/2025.</p>`;
  return page({
    title: 'Emergency Physician Bill', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; } .right { text-align: right; }
  .notice { border: 2px solid #000; padding: 5pt; margin: 10pt 0; font-weight: bold; }
  .facts td { padding: 1pt 6pt 1pt 0; } .items { width: 100%; margin-top: 8pt; } .items th { background: #e4e4e4; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 8pt; }`,
  });
}

export default {
  name: 'emergency-physicians-estimate-z',
  font: 'Liberation Sans',
  features: 'emergency-physician group bill: "not a bill from the hospital" notice; the emergency physician and the facility labelled; insurance billed; estimated insurance and insurance pending columns beside the charges; a balance forward row; a patient payment row with a leading minus; summary with amount pending and estimated payment; nothing due stated in a sentence; amounts in sentences; Mon D, YYYY and MM/DD/YYYY',
  content,
  layout,
};
