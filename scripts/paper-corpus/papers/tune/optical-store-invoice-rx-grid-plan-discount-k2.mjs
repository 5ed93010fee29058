// An optical store's invoice for a pair of glasses: the prescription grid
// (sphere, cylinder, axis, add; numbers that are no amounts), then frame,
// lenses and coatings by item code with the retail price, the vision plan's
// benefit and the store's discount in columns and what the customer pays; the
// deposit taken at the order in a payments table under the totals, and the
// balance due when the glasses are picked up.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { code: 'V2020', desc: 'Frame - Brookline BK-214 Tortoise 52-18-140', qty: 1, charge: 189.00, insPaid: 130.00, adjustment: 11.80 },
  { code: 'V2781', desc: 'Lens, progressive, polycarbonate', qty: 2, charge: 320.00, insPaid: 110.00, adjustment: 42.00 },
  { code: 'V2750', desc: 'Anti-reflective coating, premium', qty: 2, charge: 110.00, insPaid: 0, adjustment: 22.00 },
  { code: 'V2760', desc: 'Scratch-resistant coating', qty: 2, charge: 30.00, insPaid: 30.00, adjustment: 0 },
  { code: '92015', desc: 'Refraction', qty: 1, charge: 45.00, insPaid: 0, adjustment: 0 },
  { date: '2025-05-03', desc: 'Deposit - VISA ending 2290', patientPaid: 150.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'ClearSight Optical',
    practiceAddress: ['Maple Grove Commons', '7840 Main Street N', 'Maple Grove, MN 55369'],
    practicePhone: '763-555-0127',
    doctor: 'Anneliese Forsberg, OD',
    patient: 'Raymond Kowalczyk',
    account: 'C-0093381',
    statementDate: '2025-05-03',
    visitFrom: '2025-05-03',
    insurance: 'VisionPath Select',
    ...totals,
  },
  lines: items,
  order: { invoice: 'INV 2025-04417', ready: '2025-05-14' },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const sold = c.lines.filter((item) => item.charge !== undefined);
  const payments = c.lines.filter((item) => item.patientPaid !== undefined);
  const yours = (item) => cents(item.charge - item.insPaid - item.adjustment);
  const portion = cents(h.totalCharges - h.totalInsPaid - h.totalAdjustments);
  const body = `<div class="head"><div class="store">${esc(h.practice)}</div><div class="addr">${lines(h.practiceAddress)}<div>Tel ${esc(h.practicePhone)}</div></div>
<div class="title">INVOICE<br><span>${esc(c.order.invoice)}</span></div></div>
<table class="facts"><tr><td><b>Customer</b><br>${esc(h.patient)}<br>Customer # ${esc(h.account)}</td>
<td><b>Order</b><br>Date of Service: ${date(h.visitFrom, 'mon')}<br>Invoice Date: ${date(h.statementDate, 'mon')}<br>Promised: ${date(c.order.ready, 'mon')}</td>
<td><b>Coverage</b><br>${esc(h.insurance)}<br>Auth 55-310294<br>Examining Doctor: ${esc(h.doctor)}</td></tr></table>
<table class="rx"><tr><th>Rx</th><th>Sphere</th><th>Cylinder</th><th>Axis</th><th>Add</th><th>PD</th></tr>
<tr><td>OD</td><td>-2.25</td><td>-0.75</td><td>090</td><td>+2.00</td><td>32.0</td></tr>
<tr><td>OS</td><td>-2.50</td><td>-0.50</td><td>085</td><td>+2.00</td><td>31.5</td></tr></table>
<table class="items"><tr><th>Item</th><th>Description</th><th class="amt">Qty</th><th class="amt">Retail</th><th class="amt">Plan<br>Benefit</th><th class="amt">Store<br>Discount</th><th class="amt">You Pay</th></tr>
${sold.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(yours(item))}</td></tr>`).join('\n')}
<tr class="tot"><td></td><td>Totals</td><td></td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(portion)}</td></tr></table>
<div class="lower"><div class="pays"><b>Payments Received</b>
<table><tr><th>Date</th><th>Method</th><th class="amt">Amount</th></tr>
${payments.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.patientPaid)}</td></tr>`).join('')}</table></div>
<table class="sum"><tr><td>Retail Total</td><td class="amt">$${m(h.totalCharges)}</td></tr>
<tr><td>Less Plan Benefit</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Less Store Discount (20% off overage)</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your Portion</td><td class="amt">$${m(portion)}</td></tr>
<tr><td>Less Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Due at Pickup</td><td class="amt">$${m(h.balanceDue)}</td></tr></table></div>
<p class="fine">Plan benefits are estimates until your plan confirms them. Custom lenses are made to your prescription and cannot be returned; frames may be exchanged within 30 days. Non-adapt guarantee on progressive lenses for 60 days from pickup. Thank you for choosing ${esc(h.practice)}!</p>`;
  return page({
    title: 'Invoice', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; border-bottom: 3px solid #222; padding-bottom: 6pt; }
  .store { font-size: 17pt; letter-spacing: 1pt; } .title { font-size: 14pt; font-weight: bold; text-align: right; } .title span { font-size: 9pt; font-weight: normal; }
  .facts { width: 100%; margin: 8pt 0; } .facts td { width: 33%; padding-right: 8pt; }
  .rx { margin-bottom: 10pt; } .rx th, .rx td { border: 1px solid #888; padding: 1pt 8pt; text-align: center; } .rx th { background: #eee; }
  .items { width: 100%; } .items th { background: #222; color: #fff; padding: 3pt 4pt; vertical-align: bottom; } .items td { padding: 3pt 4pt; border-bottom: 0.5px solid #ccc; }
  .items .tot td { font-weight: bold; border-top: 1.5px solid #222; border-bottom: none; }
  .lower { display: flex; justify-content: space-between; margin-top: 10pt; } .pays table td, .pays table th { padding: 1pt 6pt; }
  .sum td { padding: 1pt 6pt; } .sum .due td { font-weight: bold; font-size: 10pt; border-top: 1.5px solid #222; }
  .fine { font-size: 7pt; margin-top: 14pt; color: #444; }`,
  });
}

export default {
  name: 'optical-store-invoice-rx-grid-plan-discount-k2',
  font: 'URW Gothic',
  features: 'optical store invoice: prescription grid of signed numbers that are no amounts; frame, lens and coating rows by V code with Retail, Plan Benefit, Store Discount and You Pay columns and a totals row; the examining doctor; a deposit in a payments table below; "Less" summary to a balance due at pickup; Mon D, YYYY',
  content,
  layout,
};
