// A hospital's statement on legal paper printed as a posting ledger over two
// pages: posting date and service date both printed, description before the
// revenue code and CPT, one Amount column where credits carry CR, and a
// running balance; the heading and account line again on page 2; "Sep 3,
// 2025" dates; the patient box on the right beside the account summary.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const services = [
  ['0121', '', 'Semi-private room, surgical', 1, 2385.00], ['0250', '', 'Pharmacy', 1, 48.20], ['0301', '80053', 'Comprehensive metabolic panel', 1, 188.00],
  ['0305', '85025', 'Blood count, complete w/ diff', 1, 79.00], ['0360', '27447', 'Total knee arthroplasty', 1, 14620.00], ['0278', 'C1776', 'Joint device, implantable', 1, 6890.00],
  ['0370', '', 'Anesthesia services', 1, 1875.00], ['0710', '', 'Recovery room', 1, 1120.00], ['0636', 'J2704', 'Propofol injection 10 mg', 12, 4.35],
  ['0636', 'J0171', 'Adrenalin epinephrine 0.1 mg', 2, 16.80], ['0272', '', 'Sterile supplies', 5, 52.40], ['0258', '', 'IV solutions', 3, 58.00],
  ['0320', '73560', 'X-ray knee 1-2 views', 1, 284.00], ['0121', '', 'Semi-private room, surgical', 1, 2385.00], ['0420', '97161', 'Physical therapy evaluation', 1, 312.00],
  ['0420', '97116', 'Gait training therapy', 2, 118.00], ['0250', '', 'Pharmacy', 1, 31.65], ['0636', 'J1100', 'Dexamethasone sodium phos 1 mg', 8, 5.20],
  ['0301', '80048', 'Basic metabolic panel', 1, 112.00], ['0270', '', 'Medical/surgical supplies', 2, 27.75], ['0121', '', 'Semi-private room, surgical', 1, 2385.00],
  ['0420', '97110', 'Therapeutic exercise', 2, 104.00], ['0424', '', 'PT evaluation/re-eval', 1, 160.00], ['0250', '', 'Pharmacy', 1, 19.90],
  ['0636', 'J1885', 'Ketorolac tromethamine 15 mg', 2, 11.70], ['0305', '85018', 'Hemoglobin', 1, 36.00], ['0274', 'E0114', 'Crutches underarm pair', 1, 96.00],
  ['0942', '', 'Education and training', 1, 75.00], ['0250', '', 'Pharmacy', 1, 14.25], ['0270', '', 'Medical/surgical supplies', 1, 27.75],
  ['0121', '', 'Semi-private room, surgical', 1, 2385.00], ['0420', '97530', 'Therapeutic activities', 2, 121.00], ['0301', '80048', 'Basic metabolic panel', 1, 112.00],
];
const days = ['2025-09-03', '2025-09-04', '2025-09-05', '2025-09-06', '2025-09-07', '2025-09-08'];
const stay = [...services, ...services.slice(13, 33)];
const posted = '2025-09-09';
const items = [
  ...stay.map(([rev, cpt, desc, qty, price], i) => ({ date: days[Math.floor(i * 6 / stay.length)], rev, code: cpt || rev, desc, qty, charge: cents(qty * price) })),
  { date: '2025-10-02', desc: 'Payment - Cascadia Shared Health', insPaid: 21384.10 },
  { date: '2025-10-02', desc: 'Contractual adjustment - Cascadia', adjLabel: 'Contractual adjustment - Cascadia', adjustment: 19956.42 },
  { date: '2025-10-20', desc: 'Payment - thank you (check 1182)', patientPaid: 600.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Cascade Falls Community Hospital',
    practiceAddress: ['300 Riverbend Road', 'Bend, OR 97701'],
    practicePhone: '(541) 555-0190',
    patient: 'Marguerite Oyelaran',
    account: '4471093-02',
    statementDate: '2025-10-28',
    insurance: 'Cascadia Shared Health',
    visitFrom: days[0],
    visitTo: days[5],
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(c.lines);
  const m = (value) => money(value, { comma: true, credit: 'cr' }, value < 0);
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const row = (item, i) => `<tr><td>${date(item.charge ? posted : item.date, 'mon')}</td><td>${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td>`
    + `<td>${esc(item.charge ? item.rev : '')}</td><td>${esc(item.charge && item.code !== item.rev ? item.code : '')}</td><td class="amt">${item.qty ?? ''}</td>`
    + `<td class="amt">${item.charge ? m(item.charge) : cr(credit(item))}</td><td class="amt">${m(balances[i])}</td></tr>`;
  const body = `<table class="hdr"><thead><tr><td colspan="8"><div class="band"><b>${esc(h.practice)}</b> &middot; Patient Statement &middot; Account ${esc(h.account)}</div></td></tr>
<tr><th>Posted</th><th>Service</th><th>Description</th><th>Rev Code</th><th>CPT</th><th class="amt">Units</th><th class="amt">Amount</th><th class="amt">Balance</th></tr></thead>
<tbody><tr><td colspan="8"><div class="top"><div>${lines(h.practiceAddress)}<div>Questions? Call ${esc(h.practicePhone)}</div>
<table class="sum"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mon')}</td></tr><tr><td>Admit Date</td><td>${date(h.visitFrom, 'mon')}</td></tr>
<tr><td>Discharge Date</td><td>${date(h.visitTo, 'mon')}</td></tr><tr><td>Insurance Billed</td><td>${esc(h.insurance)}</td></tr></table></div>
<div class="pt"><div class="cap">Patient</div><div class="pn">${esc(h.patient)}</div><div>61 Juniper Hollow Ln</div><div>Redmond, OR 97756</div></div></div></td></tr>
${c.lines.map(row).join('\n')}
<tr class="t"><td colspan="6">Total Charges</td><td class="amt">${m(h.totalCharges)}</td><td></td></tr>
<tr class="t"><td colspan="6">Total Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td><td></td></tr>
<tr class="t"><td colspan="6">Total Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td><td></td></tr>
<tr class="t"><td colspan="6">Total Patient Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td><td></td></tr>
<tr class="t due"><td colspan="6">PLEASE PAY THIS AMOUNT</td><td class="amt">$${m(h.balanceDue)}</td><td></td></tr></tbody></table>
<p class="note">CR = credit. Charges were posted to your account on the date shown under "Posted".</p>`;
  return page({
    title: 'Patient Statement', font, size: '9.5pt', paper: 'Legal', margin: '0.5in 0.45in', body, css: `
  .hdr { width: 100%; } .band { background: #222; color: #fff; padding: 4pt 6pt; font-size: 9.5pt; margin-bottom: 4pt; }
  .hdr th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .hdr td { padding: 3.6pt 4pt; }
  .top { display: flex; justify-content: space-between; margin: 6pt 0 10pt; } .sum td { padding: 1pt 12pt 1pt 0; }
  .pt { border: 1px solid #000; border-radius: 5pt; padding: 6pt 12pt; width: 190pt; } .cap { font-size: 7pt; text-transform: uppercase; } .pn { font-weight: bold; }
  .t td { font-weight: bold; } .due td { font-size: 10pt; border-top: 1px solid #000; } .note { font-size: 7pt; }`,
  });
}

export default {
  name: 'hospital-posting-ledger-cr-balance-legal',
  font: 'Liberation Serif',
  features: 'legal-size hospital statement over two pages as a posting ledger; posted and service dates; description before Rev Code and CPT, many lines with a revenue code only; one Amount column with CR credits; running balance; heading repeated on page 2; "Sep 3, 2025" dates; patient box on the right',
  content,
  layout,
};
