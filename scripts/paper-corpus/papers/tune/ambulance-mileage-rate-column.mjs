// A ground ambulance service's bill for one transport: the base rate, the
// loaded miles as units with a Rate Per Unit column beside the charge, the
// plan's payment and its contractual allowance as credit rows in one
// signed Amount column, and the trip's facts (pickup, destination, loaded
// miles) as labels above the table.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-03-14', code: 'A0427', desc: 'ALS emergency transport, level 1', qty: 1, rate: 1180.00, charge: 1180.00 },
  { date: '2025-03-14', code: 'A0425', desc: 'Ground mileage, per statute mile', qty: 17, rate: 24.50, charge: 416.50 },
  { date: '2025-03-14', code: 'A0398', desc: 'ALS routine disposable supplies', qty: 1, rate: 85.00, charge: 85.00 },
  { date: '2025-04-22', desc: 'Payment - Cascade Crest Health Plan', insPaid: 912.36 },
  { date: '2025-04-22', desc: 'Contractual allowance - Cascade Crest Health Plan', adjLabel: 'Contractual allowance - Cascade Crest Health Plan', adjustment: 540.91 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Tamarack County Ambulance Service',
    practiceAddress: ['61 Firehouse Lane', 'Bend, OR 97701'],
    practicePhone: '(541) 555-0177',
    patient: 'Ottoline Brandvold',
    account: 'TCA-25-03318',
    statementDate: '2025-05-06',
    insurance: 'Cascade Crest Health Plan',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.qty ? item.qty.toFixed(1) : ''}</td><td class="amt">${item.rate ? m(item.rate) : ''}</td>`
    + `<td class="amt">${m(item.charge || -(item.insPaid || item.adjustment))}</td></tr>`).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)}</div></div>
<div class="right"><div class="title">PATIENT BILL</div><div>Bill Date: ${date(h.statementDate, 'mdyy')}</div><div>Run No.: ${esc(h.account)}</div></div></div>
<table class="facts"><tr><td>Patient:</td><td>${esc(h.patient)}</td><td>Primary Insurance:</td><td>${esc(h.insurance)}</td></tr>
<tr><td>Pickup:</td><td>4417 Ridgeview Court, Bend</td><td>Destination:</td><td>St. Aldric Medical Center</td></tr>
<tr><td>Loaded Miles:</td><td>17.0</td><td>Level of Service:</td><td>ALS 1 Emergency</td></tr></table>
<table class="items"><tr><th>Date</th><th>HCPCS</th><th>Description</th><th class="amt">Units</th><th class="amt">Rate Per Unit</th><th class="amt">Amount</th></tr>
${rows}</table>
<div class="due"><span>Please Pay:</span> <b>$${m(h.balanceDue)}</b></div>
<p class="fine">Mileage is billed per statute mile from the pickup to the destination, at $24.50 a mile. Questions about this bill? Call us weekdays.</p>`;
  return page({
    title: 'Ambulance Bill', font, size: '8.8pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; } .title { font-size: 13pt; font-weight: bold; }
  .right { text-align: right; } .facts { margin: 10pt 0; } .facts td { padding: 1pt 8pt 1pt 0; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .due { text-align: right; margin-top: 10pt; font-size: 11pt; } .fine { font-size: 7.5pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'ambulance-mileage-rate-column',
  font: 'P052',
  features: 'ground ambulance bill: units with a decimal (17.0 loaded miles) and a Rate Per Unit column before one signed Amount column; the plan payment and a contractual allowance as minus rows; trip facts (pickup, destination, loaded miles) as a label grid; "Please Pay" for the balance; a per-mile rate in the fine print; two-digit years',
  content,
  layout,
};
