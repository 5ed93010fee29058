// A medical-equipment supplier's monthly rental invoice, printed as an
// invoice rather than a statement: invoice facts in a ruled block at the top
// right, Bill To (the daughter who pays) and Deliver To (the patient) side by
// side, this month's rentals and one purchase in an item table with the
// rental month as "9/13", then the credits posted this month in a table of
// their own, amounts in parentheses, each naming the invoice it paid. The
// account summary sits in the right column under the invoice facts; a capped
// rental tracker and the plan's share in sentences close the page.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const charges = [
  { date: '2026-03-12', code: 'E0260', modifiers: 'RR, KJ', desc: 'Hospital bed, semi-electric, with mattress and side rails', month: '9/13', period: '03/12/26-04/11/26', qty: 1, unit: 185.00, charge: 185.00 },
  { date: '2026-03-12', code: 'K0001', modifiers: 'RR, KI', desc: 'Standard wheelchair, swing-away footrests', month: '3/13', period: '03/12/26-04/11/26', qty: 1, unit: 68.00, charge: 68.00 },
  { date: '2026-03-20', code: 'E0165', modifiers: 'NU', desc: 'Commode chair, stationary, fixed arms (purchase)', month: 'Sale', period: 'Delivered 03/20/26', qty: 1, unit: 95.00, charge: 95.00 },
];
const credits = [
  { date: '2026-03-18', desc: 'Insurance payment - Keystone Valley ERA 88213047', insPaid: 155.66, applied: 'INV 2026-02-4471' },
  { date: '2026-03-18', desc: 'Contractual adjustment', adjustment: 58.42, adjLabel: 'Contractual adjustment', applied: 'INV 2026-02-4471' },
  { date: '2026-03-25', desc: 'Customer payment - check #2204', patientPaid: 38.92, applied: 'INV 2026-02-4471' },
];
const previous = 253.00;
const items = [...charges, ...credits];
const totals = statementTotals(items, previous);
const pending = 253.00;

const content = {
  kind: 'statement',
  header: {
    practice: 'Susquehanna Home Medical Equipment',
    practiceAddress: ['2250 Canal Basin Road', 'Harrisburg, PA 17110'],
    practicePhone: '(717) 555-0182',
    npi: '1093847562',
    tin: '23-4418906',
    patient: 'Walter J. Hale',
    guarantor: 'Marguerite Hale-Okafor',
    account: 'C-0047731',
    statementDate: '2026-03-31',
    dueDate: '2026-04-30',
    insurance: 'Keystone Valley Senior Choice HMO',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: 95.00,
  },
  lines: items.map(({ month, period, unit, applied, ...row }) => row),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const p = (value) => money(value, { credit: 'paren' }, true);
  const d = (iso) => date(iso, 'mdy');
  const itemRows = charges.map((row, i) => `<tr><td class="c">${i + 1}</td><td>${esc(row.code)}</td><td class="nowrap">${esc(row.modifiers.replace(', ', ' '))}</td><td>${esc(row.desc)}<div class="per">Svc ${d(row.date)} &middot; ${esc(row.period)}</div></td>
<td class="c">${esc(row.month)}</td><td class="c">${row.qty}</td><td class="amt">${m(row.unit)}</td><td class="amt">${m(row.charge)}</td></tr>`).join('\n');
  const creditRows = credits.map((row) => `<tr><td>${d(row.date)}</td><td>${esc(row.desc)}</td><td class="nowrap">${esc(row.applied)}</td><td class="amt">${p(row.insPaid ?? row.adjustment ?? row.patientPaid)}</td></tr>`).join('\n');
  const sumRow = (label, value, cls = '') => `<tr class="${cls}"><td>${label}</td><td class="amt">${value}</td></tr>`;
  const body = `<div class="top"><div class="lh">
<div class="name">SUSQUEHANNA</div><div class="sub">HOME MEDICAL EQUIPMENT &middot; RESPIRATORY &middot; MOBILITY</div>
<div class="ad">${esc(h.practiceAddress.join(', '))}<br>Phone ${esc(h.practicePhone)} &middot; Fax (717) 555-0189<br>NPI ${esc(h.npi)} &nbsp; Federal Tax ID ${esc(h.tin)}</div>
</div>
<div class="inv"><div class="big">RENTAL INVOICE</div><table class="facts">
<tr><td>Invoice No.</td><td>INV 2026-03-4471</td></tr>
<tr><td>Invoice Date</td><td>${d(h.statementDate)}</td></tr>
<tr><td>Customer No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Terms</td><td>Net 30</td></tr>
<tr><td>Due Date</td><td>${d(h.dueDate)}</td></tr>
</table></div></div>
<div class="mid"><div class="left">
<div class="parties"><div class="pbox"><div class="cap">Bill To</div><b>${esc(h.guarantor)}</b><br>88 Locust Lane<br>Camp Hill, PA 17011</div>
<div class="pbox"><div class="cap">Deliver To / Patient</div><b>${esc(h.patient)}</b><br>412 Orchard Court<br>Mechanicsburg, PA 17055<br>DOB 06/02/1938</div></div>
<div class="payer">Primary payer: <b>${esc(h.insurance)}</b> &nbsp; Member ID KVS-662019-01 &nbsp; &middot; &nbsp; Secondary: none on file<br>Ordering physician: Anjali Brennan-Moss, MD &nbsp; &middot; &nbsp; Order on file through 09/11/26</div>
<div class="sec">Items This Period</div>
<table class="t"><thead><tr><th class="c">Ln</th><th>HCPCS</th><th>Mod</th><th>Description</th><th class="c">Rental<br>Mo.</th><th class="c">Qty</th><th class="amt">Unit<br>Price</th><th class="amt">Extended</th></tr></thead>
<tbody>${itemRows}</tbody></table>
<div class="sec">Payments and Credits Posted This Period</div>
<table class="t cr"><thead><tr><th>Posted</th><th>Description</th><th>Applied To</th><th class="amt">Amount</th></tr></thead>
<tbody>${creditRows}</tbody></table>
</div>
<div class="right"><div class="cap2">Account Summary</div><table class="sum">
${sumRow('Previous Balance', m(previous))}
${sumRow('Rental &amp; Sales Charges', m(h.totalCharges))}
${sumRow('Insurance Payments', p(h.totalInsPaid))}
${sumRow('Contractual Adjustments', p(h.totalAdjustments))}
${sumRow('Your Payments', p(h.totalPatientPaid))}
${sumRow('Account Balance', m(totals.balanceDue), 'rule')}
${sumRow('Billed to insurance, awaiting payment', p(pending))}
${sumRow('AMOUNT DUE NOW', '$' + m(h.balanceDue), 'due')}
</table>
<div class="rem">Please return the stub with your payment or pay by phone. Card payments: (717) 555-0182, option 3.</div></div></div>
<div class="sec">Capped Rental Tracker</div>
<table class="trk"><thead><tr><th>Item</th><th>Serial No.</th><th>Rental Began</th><th class="c">Months Billed</th><th class="c">Months Left</th><th>Title Transfers</th></tr></thead><tbody>
<tr><td>Semi-electric hospital bed (E0260)</td><td>HB-7K31-0092</td><td>07/12/25</td><td class="c">9</td><td class="c">4</td><td>after 07/11/26 rental</td></tr>
<tr><td>Standard wheelchair (K0001)</td><td>WC-22A-51187</td><td>01/12/26</td><td class="c">3</td><td class="c">10</td><td>after 01/11/27 rental</td></tr>
</tbody></table>
<div class="fine"><p>Capped rental items are rented month by month for up to 13 months; after the 13th paid month the item is yours and rental charges stop. Your plan allows $142.18 a month for the bed and $52.40 for the wheelchair. It pays 80% ($113.74 and $41.92) and your 20% share is $28.44 and $10.48 a month, which we bill once the plan has paid.</p>
<p>The commode chair (E0165) is not a covered benefit under your plan when you also rent a hospital bed for use in the same room. The full $95.00 is your responsibility and is the amount due now. The March rentals of $253.00 were billed to your plan on 03/13/26.</p>
<p>If equipment is not working, call us any time at (717) 555-0182. Do not repair or move a rented bed yourself; if it is lost or damaged you may be charged its replacement cost.</p></div>
<div class="stub"><div>Customer No. <b>${esc(h.account)}</b> &nbsp; Invoice INV 2026-03-4471</div><div>Amount Due Now <b>$${m(h.balanceDue)}</b> by ${d(h.dueDate)}</div><div>Amount Enclosed $ __________</div></div>
<div class="rem">Make checks payable to ${esc(h.practice)} and write your customer number on your check.</div>`;
  return page({
    title: 'Rental Invoice', font, size: '8.2pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #7a3b12; padding-bottom: 6pt; }
  .name { font-size: 19pt; font-weight: bold; color: #7a3b12; } .sub { font-size: 7pt; letter-spacing: 1pt; } .ad { margin-top: 4pt; font-size: 7.6pt; }
  .big { font-size: 14pt; font-weight: bold; text-align: right; margin-bottom: 3pt; }
  .facts td { border: 1px solid #7a3b12; padding: 1.5pt 6pt; } .facts td:first-child { background: #f3e6dc; font-size: 7.2pt; }
  .mid { display: flex; gap: 12pt; margin-top: 8pt; } .left { flex: 1; } .right { width: 2.15in; }
  .parties { display: flex; gap: 10pt; } .pbox { flex: 1; border: 1px solid #999; padding: 4pt 6pt; }
  .cap { font-size: 6.8pt; text-transform: uppercase; color: #7a3b12; letter-spacing: 0.5pt; }
  .payer { margin: 5pt 0; font-size: 7.6pt; }
  .sec { font-weight: bold; font-size: 8.6pt; border-bottom: 1px solid #7a3b12; margin: 8pt 0 2pt; text-transform: uppercase; }
  .t, .trk { width: 100%; } .t th, .trk th { font-size: 7pt; border-bottom: 1px solid #999; padding: 2pt 3pt; vertical-align: bottom; } .t td, .trk td { padding: 2pt 3pt; border-bottom: 0.5px dotted #bbb; }
  .per { font-size: 6.8pt; color: #555; } .c { text-align: center; }
  .cap2 { background: #7a3b12; color: #fff; font-weight: bold; padding: 2pt 5pt; }
  .sum { width: 100%; border: 1px solid #7a3b12; } .sum td { padding: 2pt 5pt; } .sum .rule td { border-top: 1px solid #7a3b12; font-weight: bold; }
  .sum .due td { background: #f3e6dc; font-weight: bold; font-size: 9.5pt; border-top: 1px solid #7a3b12; }
  .rem { font-size: 7pt; margin-top: 4pt; }
  .fine { font-size: 7.2pt; margin-top: 6pt; } .fine p { margin: 0 0 3pt; }
  .stub { margin-top: 10pt; border-top: 1.5px dashed #555; padding-top: 6pt; display: flex; justify-content: space-between; }`,
  });
}

export default {
  name: 'dme-capped-rental-invoice-tracker-v1',
  font: 'URW Bookman',
  features: 'medical-equipment supplier\'s monthly rental invoice: invoice facts in a ruled block at the top right (invoice no., invoice date, customer no., terms, due date); NPI and tax ID in the letterhead; Bill To (the daughter) and Deliver To / Patient boxes; payer and an ordering physician in a run-in line; item table with Ln, HCPCS, two rental modifiers apart by a space, "9/13" rental month column, unit price and extended amount, the service date and rental period in small type under each item; credits posted this month in a table of their own in parentheses with an Applied To invoice column; account summary in the right column (previous balance, charges, credits, account balance, awaiting insurance, amount due now); capped rental tracker of months billed and left; plan allowance and shares in sentences; tear stub line; MM/DD/YYYY and MM/DD/YY',
  content,
  layout,
};
