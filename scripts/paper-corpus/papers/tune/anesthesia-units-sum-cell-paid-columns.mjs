// An anesthesia group's statement where the units print as a sum in one cell
// ("6 + 8 = 14"), the physical-status modifier in a column of its own apart
// from the pricing modifier, each row's insurance payment, write-off and
// patient payment in columns marked CR, and M/D/YY dates; the patient and
// the account in a box on the left, the practice at the right.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RATE = 96.00;
const unitsOf = (base, time) => ({ base, time, qty: base + time, charge: cents((base + time) * RATE) });
const items = [
  { date: '2025-01-27', code: '00840', modifiers: 'AA, P3', desc: 'Anesthesia intraperitoneal lower abdomen', ...unitsOf(6, 8), insPaid: 738.24, adjustment: 545.76, patientPaid: 60.00 },
  { date: '2025-01-27', code: '36620', modifiers: 'AA', desc: 'Arterial line placement', qty: 1, charge: 310.00, insPaid: 118.50, adjustment: 158.00 },
  { date: '2025-02-14', code: '00731', modifiers: 'QZ, P2', desc: 'Anesthesia upper GI endoscopy', ...unitsOf(5, 3) },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Allegheny Ridge Anesthesia Group',
    practiceAddress: ['600 Grant Street, 31st Floor', 'Pittsburgh, PA 15219'],
    practicePhone: '412-555-0133',
    npi: '1457702286',
    patient: 'Priscilla Vandermolen',
    account: 'ARA0047119',
    statementDate: '2025-03-12',
    insurance: 'Three Rivers Community Plan',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => (value ? money(value, { comma: true, credit: 'cr' }, true) : '');
  const [pricing, status] = [(item) => (item.modifiers || '').split(', ').filter((mod) => !/^P\d$/.test(mod)).join(' '),
    (item) => (item.modifiers || '').split(', ').find((mod) => /^P\d$/.test(mod)) || ''];
  const row = (item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.code)}</td><td>${esc(pricing(item))}</td><td>${esc(status(item))}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.base !== undefined ? `${item.base} + ${item.time} = ${item.qty}` : item.qty}</td><td class="amt">${m(item.charge)}</td>`
    + `<td class="amt">${cr(item.insPaid)}</td><td class="amt">${cr(item.adjustment)}</td><td class="amt">${cr(item.patientPaid)}</td></tr>`;
  const body = `<div class="top"><div class="pt"><div><b>Patient:</b> ${esc(h.patient)}</div><div><b>Account:</b> ${esc(h.account)}</div><div><b>Statement Date:</b> ${date(h.statementDate, 'short')}</div>
<div><b>Insurance:</b> ${esc(h.insurance)}</div></div>
<div class="org"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div><div>NPI ${esc(h.npi)}</div></div></div>
<h2>Statement for Anesthesia Services</h2>
<table class="items"><thead><tr><th>DOS</th><th>Code</th><th>Mod</th><th>PS</th><th>Service</th><th class="amt">Base + Time = Units</th><th class="amt">Charge</th><th class="amt">Ins Paid</th><th class="amt">Write-Off</th><th class="amt">Pt Paid</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}
<tr class="t"><td colspan="6">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${cr(h.totalInsPaid)}</td><td class="amt">${cr(h.totalAdjustments)}</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr></tbody></table>
<div class="due">Balance Due: $${m(h.balanceDue)}</div>
<p class="fine">Anesthesia is billed in units: base units set for the procedure plus one time unit for each 15 minutes. Each unit is $${m(RATE)}. PS is the patient's physical status. The 2/14/25 service is awaiting your plan's payment.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8.4pt', margin: '0.6in 0.5in', body, css: `
  .top { display: flex; justify-content: space-between; } .pt { border: 1px solid #000; padding: 6pt 10pt; width: 230pt; } .pt div { padding: 1pt 0; }
  .org { text-align: right; } .name { font-size: 12.5pt; font-weight: bold; } h2 { font-size: 10.5pt; margin: 12pt 0 6pt; border-bottom: 2px solid #000; }
  .items { width: 100%; } .items th { background: #d9d9d9; padding: 2pt 3pt; font-size: 7.5pt; } .items td { padding: 3pt; }
  .t td { font-weight: bold; border-top: 1px solid #000; } .due { text-align: right; font-size: 11pt; font-weight: bold; margin-top: 8pt; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'anesthesia-units-sum-cell-paid-columns',
  font: 'Liberation Sans',
  features: 'anesthesia statement whose units print as a sum in one cell ("6 + 8 = 14"); pricing modifier (AA, QZ) and physical status (PS) in two columns; per-row Ins Paid, Write-Off and Pt Paid with CR; a totals row; an unpaid case; patient facts boxed at the left, the group at the right with its NPI; M/D/YY',
  content,
  layout,
};
