// An ambulance service's bill: the trip's pickup and destination, HCPCS codes
// with an origin/destination modifier, decimal mileage units beside a Unit
// Price column (which is no charge), and credits in the same Amount column in
// parentheses.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const TRIP = '2024-11-30';
const items = [
  { date: TRIP, code: 'A0427', modifiers: 'RH', desc: 'ALS1 emergency transport, base rate', qty: 1, price: 1450.00, charge: 1450.00 },
  { date: TRIP, code: 'A0425', modifiers: 'RH', desc: 'Ground mileage, per statute mile', qty: 12.4, price: 22.50, charge: 279.00 },
  { date: TRIP, code: 'A0398', desc: 'ALS routine disposable supplies', qty: 1, price: 95.00, charge: 95.00 },
  { date: '2025-01-09', desc: 'Insurance payment - Mesa Verde Health Plan', insPaid: 1104.62 },
  { date: '2025-01-09', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 412.38 },
];
const lineItems = items.map(({ price: unitPrice, ...item }) => item);

const content = {
  kind: 'statement',
  header: {
    practice: 'Tri-Valley Ambulance Authority',
    practiceAddress: ['7 Firehouse Sq', 'Durango, CO 81301'],
    practicePhone: '(970) 555-0121',
    npi: '1437285910',
    patient: 'Wilhelmina Castellanos',
    account: 'TRIP 24-118832',
    statementDate: '2025-01-21',
    dueDate: '2025-02-20',
    insurance: 'Mesa Verde Health Plan',
    visitFrom: TRIP,
    ...statementTotals(lineItems),
  },
  lines: lineItems,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = items.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date)}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${item.price ? m(item.price) : ''}</td>`
      + `<td class="amt">${credit ? money(credit, { comma: true, credit: 'paren' }, true) : m(item.charge)}</td></tr>`;
  });
  const body = `<table class="top"><tr><td class="name">${esc(h.practice)}</td><td class="r">INVOICE</td></tr>
<tr><td>${lines(h.practiceAddress)}<div>Billing ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div></td>
<td class="r"><div>Invoice date ${date(h.statementDate)}</div><div>Payment due ${date(h.dueDate)}</div><div>${esc(h.account)}</div></td></tr></table>
<table class="trip"><tr><th>Patient</th><th>Date of Transport</th><th>Pickup</th><th>Destination</th><th>Insurance</th></tr>
<tr><td>${esc(h.patient)}</td><td>${date(h.visitFrom)}</td><td>Residence, 88 Animas View Dr</td><td>Mercy Regional Medical Center ED</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Service Date</th><th>HCPCS</th><th>Modifier</th><th>Description</th><th class="amt">Units</th><th class="amt">Unit Price</th><th class="amt">Amount</th></tr>
${rows.join('\n')}</table>
<table class="sum"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${money(h.totalInsPaid, { comma: true, credit: 'paren' }, true)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'paren' }, true)}</td></tr>
<tr><td>Patient payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Amount due</td><td class="amt">${money(h.balanceDue, { dollar: true, comma: true })}</td></tr></table>
<p class="fine">Mileage is billed per loaded mile, rounded to the tenth. Modifier RH: from a residence to a hospital.</p>`;
  return page({
    title: 'Invoice', font, size: '9.5pt', body, css: `
  .top { width: 100%; } .name { font-size: 16pt; font-weight: bold; } .r { text-align: right; } .top tr:first-child .r { font-size: 16pt; color: #a00; }
  .trip { width: 100%; margin: 12pt 0; } .trip th { background: #a00; color: #fff; padding: 3pt; } .trip td { padding: 3pt; border: 1px solid #ccc; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #a00; padding: 3pt; } .items td { padding: 3pt; }
  .sum { margin: 12pt 0 0 auto; } .sum td { padding: 2pt 0 2pt 30pt; } .due td { font-weight: bold; font-size: 11pt; }
  .fine { font-size: 8pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'ambulance-mileage',
  font: 'Liberation Sans',
  features: 'an ambulance invoice: pickup and destination; HCPCS with the RH modifier; decimal mileage units; a Unit Price column beside Amount; credits in parentheses in the Amount column; trip number as account',
  content,
  layout,
};
