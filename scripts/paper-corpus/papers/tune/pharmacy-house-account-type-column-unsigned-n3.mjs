// An independent pharmacy's monthly charge-account statement for a family:
// prescriptions charged to the house account with the Rx number and the
// family member, and the family's payments and the prompt-pay discount in
// the same unsigned Amount column, told apart only by the Type column's word
// and by the balance going down. Statement facts sit in a right-hand strip;
// a tear-off remittance slip closes the page.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const previous = 64.15;
const items = [
  { date: '2025-08-01', type: 'PAYMENT', desc: 'Payment received - check 2291', patientPaid: 64.15 },
  { date: '2025-08-04', type: 'CHARGE', rx: '6044172', who: 'RUTH', desc: 'Atorvastatin 20 mg tablet', qty: 90, charge: 12.50 },
  { date: '2025-08-04', type: 'CHARGE', rx: '6044173', who: 'RUTH', desc: 'Lisinopril 10 mg tablet', qty: 90, charge: 9.75 },
  { date: '2025-08-11', type: 'CHARGE', rx: '6045518', who: 'ELLIS', desc: 'Amoxicillin 400 mg/5 mL susp 100 mL', qty: 1, charge: 15.00 },
  { date: '2025-08-11', type: 'CHARGE', rx: 'OTC', who: 'ELLIS', desc: 'Oral syringe 10 mL', qty: 2, charge: 1.98 },
  { date: '2025-08-19', type: 'CHARGE', rx: '6047036', who: 'GEORGE', desc: 'Fluticasone 50 mcg nasal spray', qty: 1, charge: 20.00 },
  { date: '2025-08-19', type: 'CHARGE', rx: '6047037', who: 'GEORGE', desc: 'Blood glucose test strips', qty: 100, charge: 35.00 },
  { date: '2025-08-22', type: 'PAYMENT', desc: 'Payment received - cash', patientPaid: 40.00 },
  { date: '2025-08-29', type: 'CHARGE', rx: '6048810', who: 'RUTH', desc: 'Metformin ER 500 mg tablet', qty: 60, charge: 6.40 },
  { date: '2025-08-31', type: 'ADJUST', desc: 'Prompt pay discount 2%', adjustment: 1.28, adjLabel: 'Prompt pay discount 2%' },
];
const balances = runningBalances(items, previous);
const totals = statementTotals(items, previous);

const content = {
  kind: 'statement',
  header: {
    practice: 'Hollister Corner Pharmacy',
    practiceAddress: ['318 Main Street', 'Hollister, MO 65672'],
    practicePhone: '(417) 555-0126',
    guarantor: 'George Lindqvist',
    account: 'H-2207',
    statementDate: '2025-08-31',
    dueDate: '2025-09-20',
    totalCharges: totals.totalCharges,
    totalPatientPaid: totals.totalPatientPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ type, rx, who, ...row }) => row),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = items.map((item, i) => `<tr><td>${date(item.date, 'mdy')}</td><td>${item.type}</td><td>${esc(item.rx || '')}</td><td>${esc(item.who || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${m(item.charge || item.patientPaid || item.adjustment)}</td><td class="amt">${m(balances[i])}</td></tr>`).join('\n');
  const body = `<div class="wrap"><div class="main">
<div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])} &bull; ${esc(h.practiceAddress[1])} &bull; ${esc(h.practicePhone)}</div>
<div class="title">CHARGE ACCOUNT STATEMENT</div>
<div class="addr">${esc(h.guarantor)}<br>1904 Cedar Bend Rd<br>Hollister, MO 65672</div>
</div><div class="side">
<div class="lab">Account</div><div>${esc(h.account)}</div>
<div class="lab">Closing Date</div><div>${date(h.statementDate, 'mdy')}</div>
<div class="lab">Payment Due</div><div>${date(h.dueDate, 'mdy')}</div>
<div class="lab">New Balance</div><div class="big">$${m(h.balanceDue)}</div>
<div class="lab">Authorized</div><div>GEORGE, RUTH, ELLIS</div>
</div></div>
<table class="act"><thead><tr><th>Date</th><th>Type</th><th>Rx #</th><th>For</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th><th class="amt">Balance</th></tr></thead>
<tbody><tr><td>${date('2025-07-31', 'mdy')}</td><td></td><td></td><td></td><td>BALANCE FROM LAST STATEMENT</td><td></td><td></td><td class="amt">${m(previous)}</td></tr>
${rows}</tbody></table>
<table class="tot"><tr><th>Previous Balance</th><th>Purchases</th><th>Payments</th><th>Discounts</th><th>New Balance</th></tr>
<tr><td>${m(previous)}</td><td>${m(h.totalCharges)}</td><td>${m(h.totalPatientPaid)}</td><td>${m(h.totalAdjustments)}</td><td><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="msg">Pay the new balance in full by the due date to receive a 2% discount on next month's statement. Prescription receipts for
your insurance or flexible spending account are available at the counter. Flu shots are here - no appointment needed.</p>
<div class="slip"><div>Please return this portion with your payment. Make checks payable to ${esc(h.practice)}.</div>
<table><tr><td>Account ${esc(h.account)}</td><td>${esc(h.guarantor)}</td><td>Due ${date(h.dueDate, 'mdy')}</td><td>New Balance $${m(h.balanceDue)}</td><td>Amount Paid $________</td></tr></table></div>`;
  return page({
    title: 'Charge Account Statement', font, size: '8.5pt', body, css: `
  .wrap { display: flex; justify-content: space-between; } .name { font-size: 15pt; font-weight: bold; color: #0b4f2e; }
  .title { margin-top: 8pt; font-weight: bold; letter-spacing: 1pt; } .addr { margin: 14pt 0 10pt 0.3in; }
  .side { width: 1.9in; background: #e8f1ec; padding: 6pt 8pt; } .lab { font-size: 7pt; color: #333; margin-top: 3pt; } .big { font-size: 12pt; font-weight: bold; }
  .act { width: 100%; margin-top: 6pt; } .act th { background: #0b4f2e; color: #fff; padding: 2pt 4pt; } .act td { padding: 2pt 4pt; border-bottom: 1px solid #dde; }
  .tot { width: 100%; margin-top: 10pt; } .tot th { font-size: 7.5pt; border-bottom: 1px solid #000; text-align: right; padding: 2pt 4pt; } .tot td { text-align: right; padding: 2pt 4pt; }
  .msg { margin-top: 10pt; } .slip { margin-top: 24pt; border-top: 1px dashed #000; padding-top: 6pt; } .slip td { padding: 4pt 10pt 0 0; }`,
  });
}

export default {
  name: 'pharmacy-house-account-type-column-unsigned-n3',
  font: 'Liberation Sans',
  features: 'independent pharmacy charge-account statement for a family: Type column (CHARGE, PAYMENT, ADJUST) with charges, payments and a prompt-pay discount all unsigned in one Amount column; Rx # and For (family member) columns; no codes; Qty; running balance; balance from last statement row; account facts in a tinted right strip; totals as headed cells (Purchases, Payments, Discounts); remittance slip; MM/DD/YYYY',
  content,
  layout,
};
