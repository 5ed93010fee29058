// A portal-style bill from an allergy and asthma clinic in which each charge
// is a block of labels one above the other (Date of Service, Procedure,
// Charge, Plan discount, Paid by plan, You owe), two blocks to a row, instead
// of a table; an account summary and a pay-by line at the top; "Jan 5, 2025"
// dates.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-03-11', code: '95004', desc: 'Percutaneous allergy skin tests', qty: 40, charge: 520.00, adjustment: 201.60, insPaid: 254.72 },
  { date: '2025-03-11', code: '95024', desc: 'Intradermal allergy tests', qty: 12, charge: 264.00, adjustment: 98.40, insPaid: 132.48 },
  { date: '2025-03-11', code: '99204', desc: 'New patient office visit', qty: 1, charge: 348.00, adjustment: 121.80, insPaid: 180.96 },
  { date: '2025-04-02', code: '95165', desc: 'Allergen immunotherapy preparation', qty: 10, charge: 410.00, adjustment: 164.00, insPaid: 196.80 },
  { date: '2025-04-02', code: '95117', desc: 'Allergen injections, 2 or more', qty: 1, charge: 46.00, adjustment: 14.50, insPaid: 25.20 },
];
const owe = items.map((item) => cents(item.charge - item.adjustment - item.insPaid));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Allergy & Asthma Associates',
    practiceAddress: ['62 Quarry Ridge Road', 'Boulder, CO 80301'],
    practicePhone: '303-555-0195',
    patient: 'Imogen Castellanos-Reid',
    account: 'SAA-018844',
    statementDate: '2025-05-09',
    dueDate: '2025-06-01',
    insurance: 'Front Range Health Cooperative',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const block = (item, i) => `<div class="blk"><table>
<tr><td class="k">Date of Service</td><td>${date(item.date, 'mon')}</td></tr>
<tr><td class="k">Procedure</td><td>${esc(item.code)} ${esc(item.desc)}</td></tr>
<tr><td class="k">Quantity</td><td>${item.qty}</td></tr>
<tr><td class="k">Charge</td><td>${m(item.charge)}</td></tr>
<tr><td class="k">Plan discount</td><td>${m(item.adjustment)}</td></tr>
<tr><td class="k">Paid by plan</td><td>${m(item.insPaid)}</td></tr>
<tr><td class="k b">You owe</td><td class="b">${m(owe[i])}</td></tr></table></div>`;
  const body = `<div class="top"><div><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>${esc(h.practicePhone)}</div></div>
<div class="pay"><div>Amount due</div><div class="big">${m(h.balanceDue)}</div><div>Pay by ${date(h.dueDate, 'mon')}</div></div></div>
<table class="facts"><tr><td>Patient name</td><td>${esc(h.patient)}</td></tr><tr><td>Account number</td><td>${esc(h.account)}</td></tr>
<tr><td>Statement date</td><td>${date(h.statementDate, 'mon')}</td></tr><tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table>
<h2>Your charges</h2>
<div class="grid">${items.map(block).join('\n')}</div>
<h2>Account summary</h2>
<table class="facts"><tr><td>Total charges</td><td>${m(h.totalCharges)}</td></tr><tr><td>Plan discounts</td><td>${m(h.totalAdjustments)}</td></tr>
<tr><td>Paid by your plan</td><td>${m(h.totalInsPaid)}</td></tr><tr><td><b>Amount due</b></td><td><b>${m(h.balanceDue)}</b></td></tr></table>`;
  return page({
    title: 'Your bill', font, size: '9pt', margin: '0.6in 0.7in', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #2a6; padding-bottom: 8pt; } .nm { font-size: 14pt; font-weight: bold; }
  .pay { text-align: right; } .big { font-size: 18pt; font-weight: bold; }
  .facts { margin: 8pt 0; } .facts td { padding: 1.5pt 12pt 1.5pt 0; } h2 { font-size: 11pt; margin: 12pt 0 6pt; color: #175; }
  .grid { display: flex; flex-wrap: wrap; gap: 10pt; } .blk { width: 48%; border: 1px solid #9c9; border-radius: 4pt; padding: 6pt; }
  .blk td { padding: 1pt 6pt 1pt 0; } .k { color: #444; width: 36%; } .b { font-weight: bold; }`,
  });
}

export default {
  name: 'stacked-charge-label-blocks',
  font: 'URW Gothic',
  features: 'no table: each charge a bordered block of labels over one another (Date of Service, Procedure with code and description, Quantity, Charge, Plan discount, Paid by plan, You owe), two blocks side by side; amount due box at the top right; facts as labels beside values; account summary list; "Mar 11, 2025" dates',
  content,
  layout,
};
