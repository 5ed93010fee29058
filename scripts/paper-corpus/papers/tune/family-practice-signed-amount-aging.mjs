// A family practice's statement with its remit stub on top ("Amount
// Enclosed" left blank to fill in), a balance forward, and one signed Amount
// column holding charges and credits ("-$92.40"), a running balance beside
// it; aging buckets (Current / 31-60 / 61-90 / Over 90) under the table.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const start = 64.10;
const items = [
  { date: '2025-07-08', code: '99214', modifiers: '25', desc: 'Office visit, established, moderate', charge: 228.00 },
  { date: '2025-07-08', code: '20610', modifiers: 'RT', desc: 'Arthrocentesis major joint', charge: 196.00 },
  { date: '2025-07-08', code: 'J1030', desc: 'Methylprednisolone 40 mg inj', qty: 1, charge: 18.50 },
  { date: '2025-07-08', desc: 'Copay - Mastercard', patientPaid: 30.00 },
  { date: '2025-08-01', desc: 'Payment - Great Lakes Health Plan', insPaid: 241.36 },
  { date: '2025-08-01', desc: 'Contractual Adjustment', adjLabel: 'Contractual Adjustment', adjustment: 111.04 },
  { date: '2025-08-14', code: '99213', desc: 'Office visit, established, low', charge: 146.00 },
];
const balances = runningBalances(items, start);
const totals = statementTotals(items, start);

const content = {
  kind: 'statement',
  header: {
    practice: 'Maplecrest Family Medicine',
    practiceAddress: ['880 Orchard Lane, Suite 2', 'Traverse City, MI 49684'],
    practicePhone: '(231) 555-0192',
    patient: 'Lucinda Farraday',
    account: '00418827',
    statementDate: '2025-08-20',
    dueDate: '2025-09-10',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const signed = (item) => money(item.charge ?? -(item.insPaid || item.patientPaid || item.adjustment), { dollar: true });
  const bal = (value) => money(value, { dollar: true });
  const aging = [h.balanceDue - 146.00, 146.00, 0, 0];
  const body = `<div class="stub"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}</div>
<table class="remit"><tr><td>Statement Date</td><td>Account #</td><td>Pay This Amount</td><td>Amount Enclosed</td></tr>
<tr><td>${date(h.statementDate, 'mdy')}</td><td>${esc(h.account)}</td><td>${bal(h.balanceDue)}</td><td>$ ________</td></tr></table>
<div class="cut">Please detach and return the top portion with your payment. Make checks payable to ${esc(h.practice)}.</div></div>
<div class="addr"><div>${esc(h.patient)}</div><div>41 Birch Hollow Road</div><div>Traverse City, MI 49686</div></div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th><th class="amt">Balance</th></tr>
<tr><td>${date('2025-07-01', 'mdy')}</td><td></td><td>Balance Forward</td><td></td><td></td><td class="amt">${bal(start)}</td></tr>
${items.map((item, i) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code ? item.code + (item.modifiers ? `-${item.modifiers}` : '') : '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${esc(item.qty || '')}</td><td class="amt">${signed(item)}</td><td class="amt">${bal(balances[i])}</td></tr>`).join('\n')}
</table>
<table class="aging"><tr><th>Current</th><th>31-60 Days</th><th>61-90 Days</th><th>Over 90 Days</th><th>Amount Due</th></tr>
<tr>${aging.map((value) => `<td class="amt">${bal(value)}</td>`).join('')}<td class="amt"><b>${bal(h.balanceDue)}</b></td></tr></table>
<p>Please pay by ${date(h.dueDate, 'mdy')}. Questions about this bill? Call ${esc(h.practicePhone)}.</p>`;
  return page({
    title: 'Statement', font, size: '8.6pt', body, css: `
  .stub { border-bottom: 1.5px dashed #000; padding-bottom: 8pt; margin-bottom: 10pt; display: flex; flex-wrap: wrap; justify-content: space-between; }
  .name { font-size: 13pt; font-weight: bold; } .remit td { border: 1px solid #000; padding: 3pt 6pt; } .cut { width: 100%; font-size: 7pt; margin-top: 6pt; }
  .addr { margin: 6pt 0 14pt; } .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .aging { margin-top: 12pt; } .aging th, .aging td { border: 1px solid #000; padding: 3pt 10pt; }`,
  });
}

export default {
  name: 'family-practice-signed-amount-aging',
  font: 'URW Gothic',
  features: 'remit stub on top with an empty Amount Enclosed box and Pay This Amount; balance forward row; one signed Amount column holding charges and credits as -$; running Balance; code column holding modifiers (99214-25); aging buckets table with Amount Due',
  content,
  layout,
};
