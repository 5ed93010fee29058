// A medical equipment supplier's rental bill: one line a month with its
// rental period as From and To columns and the month of the rental ("4 of
// 13"), the HCPCS code and its two modifiers apart, supplies bought outright,
// the plan's payment, the adjustment and the patient's payment as columns
// beside each charge, and a remittance coupon beside the summary.
import { addDays, date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const rent = (from, month, charge, insPaid, adjustment, patientPaid) => ({ date: from, code: 'E0601', modifiers: 'RR KX', desc: 'CPAP device, monthly rental', qty: 1, charge, insPaid, adjustment, patientPaid, month });
const items = [
  rent('2025-06-01', 4, 165.00, 82.40, 61.99, 20.61),
  rent('2025-07-01', 5, 165.00, 82.40, 61.99, 20.61),
  rent('2025-08-01', 6, 165.00, 82.40, 61.99),
  { date: '2025-08-01', code: 'A7030', modifiers: 'NU', desc: 'Full face mask', qty: 1, charge: 189.00, insPaid: 108.18, adjustment: 53.78 },
  { date: '2025-08-01', code: 'A7038', modifiers: 'NU', desc: 'Disposable filter', qty: 6, charge: 36.00, insPaid: 12.96, adjustment: 19.80 },
];
const lineItems = items.map(({ month, ...item }) => Object.fromEntries(Object.entries(item).filter(([, value]) => value !== undefined)));

const content = {
  kind: 'statement',
  header: {
    practice: 'Cascade Home Medical Supply',
    practiceAddress: ['2217 Pacific Hwy E', 'Fife, WA 98424'],
    practicePhone: '(253) 555-0175',
    patient: 'Winifred Oyelaran',
    account: '60-118342',
    statementDate: '2025-09-05',
    dueDate: '2025-09-25',
    insurance: 'Evergreen Medicare Advantage PPO',
    ...statementTotals(lineItems),
  },
  lines: lineItems,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const monthEnd = (iso) => addDays(`${iso.slice(0, 5)}${String(Number(iso.slice(5, 7)) + 1).padStart(2, '0')}-01`, -1);
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${item.month ? date(monthEnd(item.date), 'mdyy') : ''}</td><td>${item.month ? `${item.month} of 13` : 'Purchase'}</td>`
    + `<td>${esc(item.code)}</td><td>${esc(item.modifiers)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td>`
    + `<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td></tr>`);
  const body = `<table class="hd"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></td>
<td class="coupon"><div class="cap">REMITTANCE COUPON</div><table>
<tr><td>Customer</td><td>${esc(h.patient)}</td></tr><tr><td>Customer No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Invoice Date</td><td>${date(h.statementDate, 'mdy')}</td></tr><tr><td>Pay By</td><td>${date(h.dueDate, 'mdy')}</td></tr>
<tr><td><b>Balance</b></td><td><b>$${m(h.balanceDue)}</b></td></tr><tr><td>Amount Paid</td><td>$________</td></tr></table></td></tr></table>
<div class="ins">Billed to: ${esc(h.insurance)} &nbsp; | &nbsp; Equipment: ResMed AirSense 11, serial 23191447102</div>
<table class="r">
<tr><th>From</th><th>To</th><th>Rental<br>Month</th><th>HCPCS</th><th>Mods</th><th>Item Description</th><th class="amt">Qty</th><th class="amt">Charge</th><th class="amt">Ins<br>Paid</th><th class="amt">Adjust</th><th class="amt">Pt<br>Paid</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="7">Account totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
</table>
<p>Balance due from you: <b>$${m(h.balanceDue)}</b>. Capped rental: after month 13 the device becomes yours.</p>`;
  return page({
    title: 'Rental Invoice', font, size: '8.5pt', body, css: `
  .hd { width: 100%; } .name { font-size: 15pt; font-style: italic; font-weight: bold; }
  .coupon { border: 1px dashed #000; padding: 4pt 8pt; width: 2.9in; } .coupon td { padding: 0 6pt 0 0; } .cap { font-weight: bold; letter-spacing: 2px; font-size: 8pt; }
  .ins { margin: 10pt 0; padding: 3pt; border-top: 1px solid #000; border-bottom: 1px solid #000; }
  .r { width: 100%; } .r th { vertical-align: bottom; padding: 2pt 3pt; background: #eee; } .r td { padding: 2pt 3pt; }
  .tot td { font-weight: bold; border-top: 1.5px solid #000; }`,
  });
}

export default {
  name: 'dme-rental-monthly',
  font: 'C059',
  features: 'monthly rental lines with From and To columns and "4 of 13" rental month; two modifiers in one cell; purchases among rentals; insurance paid, adjustment and patient paid as columns beside each charge, blanks where none; remittance coupon as a label table in the top right; balance in a sentence',
  content,
  layout,
};
