// An allergy clinic's activity statement that prints its claim filings as
// dated rows with the amount sent in the Charges column ("Claim filed to
// Osprey Bay 02/12/25  $486.00"), beside the charges themselves; the plan's
// payment and adjustment then as credits in parentheses in one Activity
// column, a running balance, and the amount due in a box at the top right.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-02-11', code: '95004', desc: 'Percutaneous allergy tests', qty: 40, charge: 360.00 },
  { date: '2025-02-11', code: '99204', modifiers: '25', desc: 'New patient visit, moderate', charge: 126.00 },
  { date: '2025-03-06', desc: 'Osprey Bay payment', insPaid: 214.30 },
  { date: '2025-03-06', desc: 'Osprey Bay contractual write-off', adjLabel: 'Osprey Bay contractual write-off', adjustment: 201.70 },
];
const filed = { date: '2025-02-12', desc: 'Claim filed to Osprey Bay', amount: 486.00 };
const printed = [items[0], items[1], filed, items[2], items[3]];
const balances = runningBalances(printed.map((item) => (item === filed ? {} : item)));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Hollow Allergy & Asthma',
    practiceAddress: ['48 Mill Pond Road', 'Concord, NH 03301'],
    practicePhone: '(603) 555-0109',
    patient: 'Bartholomew Ngata',
    account: '58-1173',
    statementDate: '2025-03-14',
    insurance: 'Osprey Bay',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true, credit: 'paren' });
  const rows = printed.map((item, i) => {
    const amount = item === filed ? m(filed.amount) : item.charge ? m(item.charge) : m(-(item.insPaid || item.adjustment));
    return `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code ? item.code + (item.modifiers ? `-${item.modifiers}` : '') : '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${item.qty || ''}</td><td class="amt">${amount}</td><td class="amt">${m(balances[i])}</td></tr>`;
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="box"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Amount Due</td><td><b>${m(h.balanceDue)}</b></td></tr></table></div>
<div>Patient: ${esc(h.patient)} &nbsp;&nbsp; Insurance: ${esc(h.insurance)}</div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Units</th><th class="amt">Activity</th><th class="amt">Balance</th></tr>
${rows}</table>`;
  return page({
    title: 'Statement', font, size: '8.8pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 10pt; } .name { font-size: 14pt; font-weight: bold; }
  .box td { border: 1px solid #000; padding: 2pt 8pt; } .items { width: 100%; margin-top: 10pt; } .items th { border-bottom: 1px solid #000; padding: 3pt; }
  .items td { padding: 3pt; }`,
  });
}

export default {
  name: 'allergy-clinic-claim-filed-rows',
  font: 'C059',
  features: 'activity statement: a dated "Claim filed to <plan>" row carrying the amount sent in the same Activity column as charges and credits; the plan named without any plan word; credits in parentheses naming the plan; units column; running balance; amount due in a box at the top right',
  content,
  layout,
};
