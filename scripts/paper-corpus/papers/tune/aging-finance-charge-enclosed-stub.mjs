// A rural clinic's past-due statement: Charges and Credits columns, the
// insurance payment, contractual adjustment and a patient payment as rows, a
// monthly finance charge and a late fee as lines that bill, aging buckets
// (Current, 31-60, 61-90, Over 90) under the table, and a remit stub at the
// bottom with an "Amount Enclosed $____" box; MM-DD-YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-06-14', code: '99215', desc: 'Office visit, established, high', charge: 310.00 },
  { date: '2025-06-14', code: '93000', desc: 'Electrocardiogram, complete', charge: 78.00 },
  { date: '2025-06-14', code: '36415', desc: 'Venipuncture', charge: 22.00 },
  { date: '2025-07-20', desc: 'Insurance payment - Cornerstone Rural Health Plan', insPaid: 212.40 },
  { date: '2025-07-20', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 97.60 },
  { date: '2025-08-15', desc: 'Patient payment - check 1187', patientPaid: 25.00 },
  { date: '2025-09-15', desc: 'Finance charge 1.5% per month on past-due balance', charge: 1.13 },
  { date: '2025-09-15', desc: 'Late payment fee', charge: 15.00 },
  { date: '2025-10-02', code: '99213', desc: 'Office visit, established, low', charge: 165.00 },
  { date: '2025-10-15', desc: 'Finance charge 1.5% per month on past-due balance', charge: 1.14 },
];
const totals = statementTotals(items);
const aging = [['Current', 166.14], ['31-60 Days', 16.13], ['61-90 Days', 0], ['Over 90 Days', 75.00]];

const content = {
  kind: 'statement',
  header: {
    practice: 'Bitterroot Valley Clinic',
    practiceAddress: ['118 N Fourth Street', 'Hamilton, MT 59840'],
    practicePhone: '406-555-0152',
    patient: 'Wendell A. Pruitt',
    account: '61-04472',
    statementDate: '2025-10-15',
    dueDate: '2025-10-31',
    insurance: 'Cornerstone Rural Health Plan',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const bal = runningBalances(c.lines);
  const body = `<table class="mast"><tr><td><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div><div>Tel. ${esc(h.practicePhone)}</div></td>
<td class="r"><div class="t">STATEMENT</div><div class="past">PAST DUE</div></td></tr></table>
<table class="facts"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Statement Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr>
<tr><td>Account</td><td>${esc(h.account)}</td><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr>
${c.lines.map((item, i) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid || item.adjustment || item.patientPaid)}</td><td class="amt">${money(bal[i], { comma: true })}</td></tr>`).join('\n')}
</table>
<table class="aging"><tr>${aging.map(([head]) => `<th>${head}</th>`).join('')}<th>Total Due</th></tr>
<tr>${aging.map(([, value]) => `<td>${money(value)}</td>`).join('')}<td><b>${money(h.balanceDue)}</b></td></tr></table>
<p class="warn">Your account is past due. A finance charge of 1.5% per month is added to balances over 30 days, and a late fee of $15.00 to balances over 60 days. Please pay the Total Due by ${date(h.dueDate, 'mdy-dash')} or call us to set up a payment plan.</p>
<div class="stub"><table class="sw"><tr><td><div>Make checks payable to:</div><div><b>${esc(h.practice)}</b></div><div>${esc(h.practiceAddress.join(', '))}</div>
<div class="sp">${esc(h.patient)}</div><div>PO Box 211, Darby, MT 59829</div></td>
<td><table class="rb"><tr><td>Account No.</td><td>${esc(h.account)}</td></tr><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr>
<tr><td>Total Due</td><td>${money(h.balanceDue)}</td></tr><tr><td>Amount Enclosed</td><td>$__________</td></tr></table></td></tr></table></div>`;
  return page({
    title: 'Statement', font, size: '8.4pt', margin: '0.5in 0.6in', body, css: `
  .mast { width: 100%; } .nm { font-size: 13pt; font-weight: bold; } .r { text-align: right; } .t { font-size: 15pt; letter-spacing: 2pt; } .past { color: #b00; font-weight: bold; }
  .facts { width: 100%; margin: 8pt 0; border: 1px solid #000; } .facts td { padding: 2pt 5pt; } .facts td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .aging { margin: 10pt 0; width: 100%; border: 1px solid #000; } .aging th, .aging td { border: 1px solid #000; padding: 3pt; text-align: center; }
  .warn { font-size: 7.6pt; } .stub { border-top: 2px dashed #000; margin-top: 26pt; padding-top: 10pt; } .sw { width: 100%; } .sp { margin-top: 10pt; }
  .rb { margin-left: auto; } .rb td { border: 1px solid #000; padding: 3pt 8pt; }`,
  });
}

export default {
  name: 'aging-finance-charge-enclosed-stub',
  font: 'DejaVu Serif',
  features: 'past-due statement: Charges, Credits and running Balance columns; insurance payment, adjustment and patient check as rows; finance-charge and late-fee lines that bill with no code; aging buckets with Total Due; remit stub at the bottom with Amount Enclosed $____; a label grid of four columns; MM-DD-YYYY',
  content,
  layout,
};
