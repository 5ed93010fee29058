// A pharmacy's receipt: prescriptions with their prices, the plan's share, a
// copay paid at the counter and a total, none of it a bill, an EOB or a
// letter.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const rows = [['RX 6620419', 'Amoxicillin 500 mg cap #30', '18.40', '8.40', '10.00'], ['RX 6620420', 'Ibuprofen 600 mg tab #20', '9.95', '0.00', '9.95']];
  const body = `<div class="store">Lakeshore Pharmacy #0417</div><div>1220 Lakeshore Blvd, Duluth, MN 55802 · (218) 555-0146</div>
<p>Date: 07/14/2025 3:42 PM · Register 2 · Clerk KM</p>
<table class="rx"><tr><th>Rx Number</th><th>Drug</th><th>Price</th><th>Plan Paid</th><th>You Pay</th></tr>
${rows.map((row) => `<tr>${row.map((cell, i) => `<td class="${i > 1 ? 'amt' : ''}">${esc(cell)}</td>`).join('')}</tr>`).join('')}</table>
<p>Subtotal 19.95 · Tax 0.00 · Total 19.95 · VISA ****4411 19.95</p>
<p>Patient: Gerald Ostrowski · Prescriber: Dr. A. Lindgren</p>
<p>Keep this receipt for your records. Questions about your medicine? Ask your pharmacist.</p>`;
  return page({ title: 'Receipt', font, size: '9pt', body, css: `.store { font-size: 14pt; font-weight: bold; } .rx td, .rx th { padding: 2pt 8pt; }` });
}

export default {
  name: 'pharmacy-receipt-x',
  font: 'DejaVu Sans',
  features: 'pharmacy receipt: prescriptions with price, plan paid and what the patient pays, a total and a card payment, the patient and prescriber',
  content,
  layout,
};
