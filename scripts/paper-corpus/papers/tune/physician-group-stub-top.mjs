// A physician group's statement with its remit stub on top, the patient in a
// box on the right, a Provider column before the CPT code, and the credits of
// each row in columns of their own (Ins Paid, Adj, Pt Paid) beside a Balance.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances } from '../../amounts.mjs';
import { page, lines, table } from '../../html.mjs';

const RAMAN = 'Priya Raman, MD';
const CASTILLO = 'Owen Castillo, PA-C';
const items = [
  { date: '2025-01-14', doctor: RAMAN, code: '99204', desc: 'New patient office visit, moderate', charge: 310.00, insPaid: 182.40, adjustment: 97.60, patientPaid: 30.00 },
  { date: '2025-01-14', doctor: RAMAN, code: '93000', desc: 'Electrocardiogram, complete', charge: 95.00, insPaid: 41.20, adjustment: 28.80 },
  { date: '2025-02-03', doctor: CASTILLO, code: '99213', desc: 'Office visit, established patient', charge: 165.00, insPaid: 88.30, adjustment: 46.70 },
  { date: '2025-02-03', doctor: CASTILLO, code: '36415', desc: 'Routine venipuncture', charge: 22.00 },
  { date: '2025-02-03', doctor: CASTILLO, code: '80061', desc: 'Lipid panel', charge: 74.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Ridge Physicians Group',
    practiceAddress: ['410 Alder Creek Rd, Suite 200', 'Provo, UT 84604'],
    practicePhone: '(801) 555-0173',
    patient: 'Dana K. Whitfield',
    account: '7741-20985',
    statementDate: '2025-03-01',
    dueDate: '2025-03-25',
    insurance: 'Canyonlands Mutual',
    ...statementTotals(items),
  },
  lines: items,
};

const m = (value) => (value ? money(value, { comma: true }) : '');

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(c.lines.map((item) => ({ ...item })));
  const rowBalances = c.lines.map((item) => money(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0)));
  const columns = [
    { head: 'Svc Date', value: (item) => date(item.date, 'mdyy') },
    { head: 'Provider', value: (item) => item.doctor },
    { head: 'CPT', value: (item) => item.code },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Charges', cls: 'amt', value: (item) => m(item.charge) },
    { head: 'Ins Paid', cls: 'amt', value: (item) => m(item.insPaid) },
    { head: 'Adj', cls: 'amt', value: (item) => m(item.adjustment) },
    { head: 'Pt Paid', cls: 'amt', value: (item) => m(item.patientPaid) },
    { head: 'Balance', cls: 'amt', value: (item) => rowBalances[c.lines.indexOf(item)] },
  ];
  const body = `<div class="stub">
  <div class="stubleft">
    <div class="small">PLEASE DETACH AND RETURN THIS PORTION WITH YOUR PAYMENT</div>
    <div class="remit">Make checks payable to:<br><b>${esc(h.practice)}</b><br>PO Box 5510<br>Provo, UT 84605</div>
  </div>
  <table class="stubbox">
    <tr><td>Account #</td><td>${esc(h.account)}</td></tr>
    <tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr>
    <tr><td>Pay By</td><td>${date(h.dueDate, 'mdyy')}</td></tr>
    <tr><td><b>Amount Due</b></td><td><b>$${m(h.balanceDue)}</b></td></tr>
    <tr><td>Amount Enclosed</td><td>$__________</td></tr>
  </table>
</div>
<div class="cut">✂ - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</div>
<div class="mid">
  <div class="org"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing questions: ${esc(h.practicePhone)}</div></div>
  <div class="patient"><div class="cap">PATIENT</div><div>${esc(h.patient)}</div><div>88 Quail Run Dr</div><div>Orem, UT 84057</div></div>
</div>
<div class="ins">Primary insurance: ${esc(h.insurance)} &nbsp; Policy on file</div>
${table(columns, c.lines, { cls: 'items' })}
<table class="tot">
  <tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
  <tr><td>Total Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
  <tr><td>Total Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
  <tr><td>Total Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
  <tr class="due"><td>Please Pay</td><td class="amt">$${m(h.balanceDue)}</td></tr>
</table>
<p class="msg">Lines with no insurance payment are still being processed by your plan. Your account balance after this
statement is $${m(balances.at(-1))}.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .stub { display: flex; justify-content: space-between; border: 1px solid #444; padding: 8pt; }
  .small { font-size: 7pt; margin-bottom: 6pt; }
  .stubbox td { padding: 2pt 10pt; border: 1px solid #888; }
  .cut { margin: 8pt 0 12pt; color: #666; font-size: 7pt; white-space: nowrap; overflow: hidden; }
  .mid { display: flex; justify-content: space-between; }
  .org .name { font-size: 13pt; font-weight: bold; }
  .patient { border: 1px solid #333; padding: 6pt 14pt; min-width: 170pt; }
  .patient .cap { font-size: 7pt; letter-spacing: 1pt; }
  .ins { margin: 10pt 0 6pt; }
  .items { width: 100%; } .items th { background: #ddd; padding: 3pt; } .items td { padding: 3pt; border-bottom: 0.5px solid #bbb; }
  .tot { margin: 12pt 0 0 auto; } .tot td { padding: 1.5pt 0 1.5pt 24pt; } .tot .due td { font-weight: bold; font-size: 10pt; }
  .msg { margin-top: 14pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'physician-group-stub-top',
  font: 'Liberation Sans',
  features: 'remit stub on top; patient in a box on the right; Provider column before CPT; credits as columns (Ins Paid, Adj, Pt Paid) with a row Balance; MM/DD/YY; First M. Last',
  content,
  layout,
};
