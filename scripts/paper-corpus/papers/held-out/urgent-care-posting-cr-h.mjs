// An urgent care's statement whose table prints a posting date before the
// service date, a transaction code, the description, and one Amount column
// where credits carry CR; the insurer's payment, a write-off and the
// patient's card payment as lines; the account's facts as a row of labels
// over values across the top; the balance in a box.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { posted: '2025-07-08', date: '2025-07-07', code: '99204', desc: 'New patient visit, moderate', charge: 265.00 },
  { posted: '2025-07-08', date: '2025-07-07', code: '87880', desc: 'Rapid strep test', charge: 42.00 },
  { posted: '2025-07-08', date: '2025-07-07', code: '96372', desc: 'Injection, intramuscular', charge: 58.00 },
  { posted: '2025-07-08', date: '2025-07-07', code: 'J0696', desc: 'Ceftriaxone 250 mg', charge: 31.50 },
  { posted: '2025-07-29', date: '2025-07-29', desc: 'Payment - Harborlight Health Plan', insPaid: 188.64 },
  { posted: '2025-07-29', date: '2025-07-29', desc: 'Write-off per plan contract', adjLabel: 'Write-off per plan contract', adjustment: 117.26 },
  { posted: '2025-08-04', date: '2025-08-04', desc: 'Patient payment - card', patientPaid: 40.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Tidewater Walk-In Clinic',
    practiceAddress: ['355 Harbor Street', 'Norfolk, VA 23510'],
    practicePhone: '(757) 555-0123',
    patient: 'Evander Quist',
    account: 'TW-220931',
    statementDate: '2025-08-12',
    dueDate: '2025-09-01',
    insurance: 'Harborlight Health Plan',
    ...statementTotals(items),
  },
  lines: items.map(({ posted, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const amount = (item) => (item.charge ? m(item.charge) : money(item.insPaid || item.adjustment || item.patientPaid, { comma: true, credit: 'cr' }, true));
  const body = `<div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))} · ${esc(h.practicePhone)}</div>
<div class="t">Patient Statement</div>
<table class="grid"><tr><th>Patient</th><th>Account</th><th>Statement Date</th><th>Due Date</th><th>Insurance</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.statementDate, 'mon')}</td><td>${date(h.dueDate, 'mon')}</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Posted</th><th>Service Date</th><th>Trans Code</th><th>Description</th><th class="amt">Amount</th></tr>
${c.lines.map((item, i) => `<tr><td>${date(items[i].posted, 'mdyy')}</td><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code || (item.insPaid ? 'INSPMT' : item.adjustment ? 'ADJ' : 'PTPMT'))}</td><td>${esc(item.desc)}</td><td class="amt">${amount(item)}</td></tr>`).join('\n')}
</table>
<div class="box">Total Charges ${m(h.totalCharges)} &nbsp; Insurance Payments ${m(h.totalInsPaid)} CR &nbsp; Adjustments ${m(h.totalAdjustments)} CR &nbsp; Your Payments ${m(h.totalPatientPaid)} CR
<div class="due">Balance Due: $${m(h.balanceDue)}</div></div>
<p class="note">CR marks a credit to your account. Thank you for choosing us for your care.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .name { font-size: 15pt; font-weight: bold; } .t { font-size: 12pt; font-weight: bold; margin: 10pt 0 6pt; }
  .grid { width: 100%; } .grid th { font-size: 7.5pt; color: #444; padding: 0 6pt 0 0; } .grid td { padding: 0 6pt 8pt 0; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .box { border: 1px solid #000; padding: 6pt; margin-top: 12pt; } .due { font-weight: bold; font-size: 11pt; margin-top: 4pt; } .note { font-size: 8pt; }`,
  });
}

export default {
  name: 'urgent-care-posting-cr-h',
  font: 'DejaVu Sans',
  features: 'urgent care statement: Posted before Service Date, transaction codes (INSPMT, ADJ, PTPMT for credits), one Amount column with CR credits; facts as a row of labels over values; totals run together on one line in a box; Mon D, YYYY and MM/DD/YY',
  content,
  layout,
};
