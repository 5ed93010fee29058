// An orthopedic group's statement whose remit stub on top is a grid of
// headings over one row of values (Statement Date, Account No., Pay This
// Amount, Show Amount Paid Here), the patient's name and address in a box
// at the right under it, and the services in a table of Charges and
// Payments/Adjustments below, without a totals row.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-05-02', code: '99214', desc: 'Office visit, established, moderate', charge: 248.00 },
  { date: '2025-05-02', code: '73030', modifiers: 'RT', desc: 'X-ray shoulder, two views', charge: 132.00 },
  { date: '2025-05-02', code: '20610', modifiers: 'RT', desc: 'Injection, major joint', charge: 214.00 },
  { date: '2025-06-03', desc: 'Insurance payment - Juniper Valley Health', insPaid: 288.75 },
  { date: '2025-06-03', desc: 'Contractual adjustment - Juniper Valley Health', adjLabel: 'Contractual adjustment - Juniper Valley Health', adjustment: 213.45 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Ironwood Orthopedic Group',
    practiceAddress: ['3400 Canyon Ridge Parkway', 'Boise, ID 83706'],
    practicePhone: '(208) 555-0193',
    patient: 'Marguerite Castellano',
    account: 'IOG-552817',
    statementDate: '2025-06-12',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const credit = (item) => item.insPaid || item.adjustment;
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code ? item.code + (item.modifiers ? `-${item.modifiers}` : '') : '')}</td>`
    + `<td>${esc(item.desc)}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit(item) ? m(-credit(item)) : ''}</td></tr>`).join('\n');
  const body = `<div class="stub"><div class="name">${esc(h.practice)}</div>
<table class="grid"><tr><th>Statement Date</th><th>Account No.</th><th>Pay This Amount</th><th>Show Amount Paid Here</th></tr>
<tr><td>${date(h.statementDate, 'mdy')}</td><td>${esc(h.account)}</td><td>${m(h.balanceDue)}</td><td>$</td></tr></table>
<div class="cols"><div>Make checks payable to:<br>${esc(h.practice)}<br>${lines(h.practiceAddress)}</div>
<div class="pbox"><div>${esc(h.patient)}</div><div>907 Harrison Boulevard</div><div>Boise, ID 83702</div></div></div></div>
<div class="cut">▲ Detach and return the top portion with your payment ▲</div>
<div>Questions? Call ${esc(h.practicePhone)}</div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Payments/Adjustments</th></tr>
${rows}</table>`;
  return page({
    title: 'Statement', font, size: '8.8pt', body, css: `
  .name { font-size: 14pt; font-weight: bold; margin-bottom: 6pt; } .grid th, .grid td { border: 1px solid #000; padding: 3pt 8pt; }
  .cols { display: flex; justify-content: space-between; margin-top: 8pt; } .pbox { border: 1px solid #000; padding: 6pt 14pt; }
  .cut { border-top: 1.5px dashed #000; margin: 12pt 0 8pt; font-size: 7pt; text-align: center; }
  .items { width: 100%; margin-top: 8pt; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }`,
  });
}

export default {
  name: 'orthopedic-stub-grid-top',
  font: 'Nimbus Sans',
  features: 'remit stub on top as a grid of headings over one row (Statement Date, Account No., Pay This Amount, Show Amount Paid Here with only $), the patient in a box at the right; services with Charges and Payments/Adjustments (credits as -$) and no totals row; modifiers joined to codes',
  content,
  layout,
};
