// A large group practice's statement: the charges grouped by the
// clinic that gave them, a Provider column on every charge, the insurance's
// payment and the contractual allowance posted as indented rows under the
// charge they pay, with their amounts in a Credits column of their own and no
// sign; messages from the billing office between the rows; a summary box and
// a tear-off stub at the bottom.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { clinic: 'Internal Medicine - Oak Street', date: '2025-02-11', doctor: 'Priya Venkataraman, MD', code: '99214', modifiers: '25', desc: 'Office visit, established, moderate', charge: 245.00 },
  { clinic: 'Internal Medicine - Oak Street', date: '2025-02-11', doctor: 'Priya Venkataraman, MD', code: '20610', desc: 'Injection, major joint', charge: 188.00 },
  { clinic: 'Internal Medicine - Oak Street', date: '2025-02-11', doctor: 'Priya Venkataraman, MD', code: 'J1030', desc: 'Methylprednisolone acetate 40 mg', qty: 1, charge: 22.50 },
  { clinic: 'Internal Medicine - Oak Street', date: '2025-03-06', desc: 'Prairie Mutual payment', insPaid: 281.36 },
  { clinic: 'Internal Medicine - Oak Street', date: '2025-03-06', desc: 'Contractual allowance', adjLabel: 'Contractual allowance', adjustment: 104.14 },
  { clinic: 'Cardiology - Westfield Pavilion', date: '2025-02-19', doctor: 'Marcus Oyelaran, MD', code: '93000', desc: 'Electrocardiogram, complete', charge: 96.00 },
  { clinic: 'Cardiology - Westfield Pavilion', date: '2025-02-19', doctor: 'Marcus Oyelaran, MD', code: '93306', desc: 'Echocardiogram, transthoracic, complete', charge: 1140.00 },
  { clinic: 'Cardiology - Westfield Pavilion', date: '2025-02-19', doctor: 'Helen Zabrowski, PA-C', code: '99203', desc: 'New patient visit, low', charge: 210.00 },
  { clinic: 'Cardiology - Westfield Pavilion', date: '2025-03-12', desc: 'Prairie Mutual payment', insPaid: 612.08 },
  { clinic: 'Cardiology - Westfield Pavilion', date: '2025-03-12', desc: 'Contractual allowance', adjLabel: 'Contractual allowance', adjustment: 541.92 },
  { clinic: 'Cardiology - Westfield Pavilion', date: '2025-03-20', desc: 'Payment - online, thank you', patientPaid: 100.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Valley Medical Group',
    practiceAddress: ['2200 Oak Street', 'Cedar Rapids, IA 52402'],
    practicePhone: '(319) 555-0188',
    guarantor: 'Dolores A. Whitcombe',
    patient: 'Dolores A. Whitcombe',
    account: '00418-2276',
    statementDate: '2025-03-27',
    dueDate: '2025-04-21',
    insurance: 'Prairie Mutual Health PPO',
    ...totals,
  },
  lines: items.map(({ clinic, ...item }) => (item.charge ? { ...item, qty: item.qty ?? 1 } : item)),
  clinics: items.map((item) => item.clinic),
  messages: {
    'Internal Medicine - Oak Street': 'Claim sent to Prairie Mutual Health PPO on 02/13/2025. Your plan applied $64.00 to your deductible.',
    'Cardiology - Westfield Pavilion': 'Insurance has processed these charges. The remaining balance is your responsibility.',
  },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = [];
  let clinic = '';
  c.lines.forEach((item, i) => {
    if (c.clinics[i] !== clinic) {
      if (clinic) rows.push(`<tr class="msg"><td></td><td colspan="6">${esc(c.messages[clinic])}</td></tr>`);
      clinic = c.clinics[i];
      rows.push(`<tr class="group"><td colspan="7">${esc(clinic)}</td></tr>`);
    }
    if (item.charge !== undefined) {
      const code = item.modifiers ? `${item.code}-${item.modifiers}` : item.code;
      rows.push(`<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.doctor)}</td><td>${esc(code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td><td></td></tr>`);
    } else {
      const credit = item.insPaid ?? item.adjustment ?? item.patientPaid;
      rows.push(`<tr class="credit"><td>${date(item.date, 'mdy')}</td><td></td><td></td><td class="sub">${esc(item.desc)}</td><td></td><td></td><td class="amt">${m(credit)}</td></tr>`);
    }
  });
  rows.push(`<tr class="msg"><td></td><td colspan="6">${esc(c.messages[clinic])}</td></tr>`);
  const stub = `<div class="cut">Please detach and return this portion with your payment</div>
<table class="stub"><tr><td><b>${esc(h.practice)}</b><br>PO Box 1940<br>Cedar Rapids, IA 52406-1940</td>
<td><table class="stubgrid"><tr><th>Account No.</th><th>Statement Date</th><th>Pay By</th><th>Amount Due</th></tr>
<tr><td>${esc(h.account)}</td><td>${date(h.statementDate, 'mdy')}</td><td>${date(h.dueDate, 'mdy')}</td><td>$${m(h.balanceDue)}</td></tr></table>
<div class="paid">Amount Enclosed $ ____________</div></td></tr></table>`;
  const body = `<div class="head"><div><div class="logo">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)} · Mon-Fri 8-5</div></div>
<table class="box"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr><tr><td>Account No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Please Pay By</td><td>${date(h.dueDate, 'mdy')}</td></tr><tr class="due"><td>Amount Due</td><td>$${m(h.balanceDue)}</td></tr></table></div>
<table class="who"><tr><td><span>Responsible Party</span><br>${esc(h.guarantor)}<br>5811 Linden Ct NE<br>Cedar Rapids, IA 52402</td>
<td><span>Patient</span><br>${esc(h.patient)}</td><td><span>Primary Insurance</span><br>${esc(h.insurance)}<br>ID PMH448120937</td></tr></table>
<table class="items"><thead><tr><th>Date</th><th>Provider</th><th>Code</th><th>Description of Service</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Credits</th></tr></thead>
<tbody>${rows.join('\n')}</tbody></table>
<table class="summary"><tr><th colspan="2">Account Summary</th></tr>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Amount Due</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="fine">Credits are payments and adjustments posted to your account. Pay online at cedarvalleymg.example/pay or call ${esc(h.practicePhone)}. If you have questions about a charge from a clinic listed above, please call the billing office, not the clinic.</p>
${stub}`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; } .logo { font-size: 15pt; font-weight: bold; color: #1d4e7a; }
  .box { border: 1px solid #1d4e7a; } .box td { padding: 2pt 6pt; } .box .due td { font-weight: bold; background: #dfe8f1; }
  .who { width: 100%; margin: 10pt 0; } .who td { width: 33%; padding-right: 10pt; } .who span { font-size: 7pt; color: #555; text-transform: uppercase; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #1d4e7a; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .group td { font-weight: bold; padding-top: 7pt; border-bottom: 0.5px solid #999; }
  .credit td { color: #333; } .sub { padding-left: 16pt !important; font-style: italic; }
  .msg td { font-size: 7.5pt; font-style: italic; padding: 1pt 4pt 4pt; color: #444; }
  .summary { margin: 10pt 0 0 auto; border: 1px solid #999; } .summary th { background: #dfe8f1; text-align: center; padding: 2pt; } .summary td { padding: 1pt 8pt; }
  .summary .due td { font-weight: bold; border-top: 1px solid #999; }
  .fine { font-size: 7pt; margin-top: 10pt; }
  .cut { border-top: 1px dashed #000; margin-top: 18pt; padding-top: 2pt; font-size: 7pt; text-align: center; }
  .stub { width: 100%; margin-top: 6pt; } .stubgrid th { font-size: 7pt; padding: 1pt 6pt; } .stubgrid td { padding: 1pt 6pt; border: 1px solid #999; } .paid { margin-top: 6pt; }`,
  });
}

export default {
  name: 'group-practice-clinic-groups-credit-sublines-k2',
  font: 'Nimbus Sans',
  features: 'group practice of many clinics: charges grouped under clinic rows; Provider column per charge; code and modifier joined; insurance payment and contractual allowance as indented rows under the charges with their amounts in an unsigned Credits column; billing-office messages after each group; summary box; tear-off stub at the bottom; MM/DD/YYYY',
  content,
  layout,
};
