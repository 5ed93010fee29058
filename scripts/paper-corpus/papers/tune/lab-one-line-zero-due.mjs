// A laboratory's bill of one test, fully settled by the plan: $0.00 due, ISO
// dates, the ordering provider printed (who did not bill), the lab's NPI, and
// the row's credits in columns.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const items = [
  { date: '2025-01-22', code: '87086', desc: 'Urine culture, colony count', charge: 64.00, insPaid: 38.12, adjustment: 25.88 },
];

// The bill prints no total of patient payments.
const { totalPatientPaid, ...totals } = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Granite Peak Diagnostics Laboratory',
    practiceAddress: ['2209 Quarry Ridge Blvd', 'Rapid City, SD 57701'],
    practicePhone: '1-888-555-0164',
    npi: '1740286635',
    patient: 'Luis Ferreira-Batista',
    account: 'GPD-0098341',
    statementDate: '2025-02-19',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const columns = [
    { head: 'Date of Service', value: (item) => date(item.date, 'iso') },
    { head: 'Test Code', value: (item) => item.code },
    { head: 'Test Name', value: (item) => item.desc },
    { head: 'Billed', cls: 'amt', value: (item) => m(item.charge) },
    { head: 'Insurance Paid', cls: 'amt', value: (item) => m(item.insPaid) },
    { head: 'Adjustment', cls: 'amt', value: (item) => m(item.adjustment) },
    { head: 'Your Balance', cls: 'amt', value: () => m(0) },
  ];
  const body = `<div class="band">
  <div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))}</div>
  <div>Customer service ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div></div>
  <div class="doc">Patient Bill</div>
</div>
<table class="facts">
  <tr><th>Patient</th><th>Bill Date</th><th>Account Number</th><th>Ordering Provider</th></tr>
  <tr><td>${esc(h.patient)}</td><td>${date(h.statementDate, 'iso')}</td><td>${esc(h.account)}</td><td>Hannah Ostrowski, MD</td></tr>
</table>
<h3>Summary of Services</h3>
${table(columns, c.lines, { cls: 'items' })}
<div class="due"><span>Amount Due</span><span class="big">${m(h.balanceDue)}</span></div>
<p class="note"><b>No payment is needed.</b> Your insurance has paid this bill in full after the contracted adjustment. Keep this
notice for your records.</p>
<table class="totals">
  <tr><td>Total Billed</td><td class="amt">${m(h.totalCharges)}</td></tr>
  <tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
  <tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
</table>`;
  return page({
    title: 'Patient Bill', font, size: '9.5pt', body, css: `
  .band { display: flex; justify-content: space-between; background: #1f4e79; color: #fff; padding: 10pt 12pt; }
  .band .name { font-size: 14pt; font-weight: bold; } .doc { font-size: 18pt; }
  .facts { width: 100%; margin-top: 14pt; } .facts th { background: #e6eef6; padding: 4pt; } .facts td { padding: 4pt; }
  h3 { margin: 18pt 0 6pt; font-size: 11pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #1f4e79; padding: 3pt; } .items td { padding: 4pt 3pt; }
  .due { display: flex; justify-content: space-between; margin: 16pt 0 0 auto; width: 220pt; border: 2px solid #1f4e79; padding: 6pt 10pt; font-weight: bold; }
  .due .big { font-size: 14pt; }
  .note { margin-top: 12pt; }
  .totals td { padding: 2pt 30pt 2pt 0; }`,
  });
}

export default {
  name: 'lab-one-line-zero-due',
  font: 'Nimbus Sans',
  features: 'one line; $0.00 due; ordering provider who did not bill; credits as columns; "Your Balance" column; ISO dates; the lab\'s NPI',
  content,
  layout,
};
