// A physician group's monthly payment-plan statement: the plan at a glance
// in a shaded card (original amount, installments made, what is left), the
// services the plan covers with a Provider column and the insurance payment
// and adjustment beside each charge, the installments received as rows of
// their own, and the installments still to come, which are no charges.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines, table } from '../../html.mjs';

const services = [
  { date: '2025-02-04', doctor: 'Anand Krishnaswamy, MD', code: '99204', desc: 'New patient office visit, moderate', charge: 345.00, insPaid: 142.18, adjustment: 98.40 },
  { date: '2025-02-04', doctor: 'Anand Krishnaswamy, MD', code: '72148', desc: 'MRI lumbar spine without contrast', charge: 1640.00, insPaid: 512.60, adjustment: 619.77 },
  { date: '2025-03-11', doctor: 'Leah Brandvold, DO', code: '64483', desc: 'Transforaminal epidural injection, lumbar', charge: 1185.00, insPaid: 402.25, adjustment: 361.40 },
  { date: '2025-03-11', doctor: 'Leah Brandvold, DO', code: '77003', modifiers: '26', desc: 'Fluoroscopic guidance, spine injection', charge: 260.00, insPaid: 62.10, adjustment: 131.30 },
  { date: '2025-04-01', doctor: 'Anand Krishnaswamy, MD', code: '99214', desc: 'Established patient visit, moderate', charge: 210.00, insPaid: 88.20, adjustment: 61.80 },
];
const installment = 145.00;
const received = ['2025-05-15', '2025-06-13', '2025-07-15', '2025-08-14']
  .map((day, i) => ({ date: day, desc: `Installment ${i + 1} of 8 - thank you`, patientPaid: installment }));
const upcoming = ['2025-09-15', '2025-10-15', '2025-11-15', '2025-12-15'];
const items = [...services, ...received];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Northgate Orthopaedic & Spine Associates',
    practiceAddress: ['Business Office', '7710 Meridian Court, Suite 300', 'Fort Wayne, IN 46825'],
    practicePhone: '260-555-0148',
    patient: 'Cordelia Van Wyk',
    guarantor: 'Cordelia Van Wyk',
    account: 'NOS-0058214',
    statementDate: '2025-09-02',
    dueDate: upcoming[0],
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: installment,
  },
  lines: items,
  plan: { number: 'PP-22917', started: '2025-04-22', amount: cents(totals.totalCharges - totals.totalInsPaid - totals.totalAdjustments), remaining: totals.balanceDue },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (value) => money(value, { comma: true, dollar: true });
  const serviceRows = c.lines.filter((item) => item.charge);
  const paidRows = c.lines.filter((item) => item.patientPaid);
  const serviceTable = table([
    { head: 'Date of<br>Service', cls: 'nowrap', value: (row) => date(row.date, 'mon') },
    { head: 'Provider', value: (row) => row.doctor },
    { head: 'Procedure', value: (row) => (row.modifiers ? `${row.code}-${row.modifiers}` : row.code) },
    { head: 'Description', value: (row) => row.desc },
    { head: 'Billed', cls: 'amt', value: (row) => m(row.charge) },
    { head: 'Insurance<br>Paid', cls: 'amt', value: (row) => m(row.insPaid) },
    { head: 'Adjust-<br>ments', cls: 'amt', value: (row) => m(row.adjustment) },
  ], [...serviceRows, { html: `<tr class="tot"><td colspan="4">Totals for services in this plan</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td></tr>` }], { cls: 'grid' });
  const paidTable = table([
    { head: 'Received', value: (row) => date(row.date, 'mon') },
    { head: 'Description', value: (row) => row.desc },
    { head: 'Method', value: () => 'Auto-draft checking ••6620' },
    { head: 'Amount', cls: 'amt', value: (row) => m(row.patientPaid) },
  ], [...paidRows, { html: `<tr class="tot"><td colspan="3">Total paid on this plan</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>` }], { cls: 'grid' });
  const schedule = upcoming.map((day, i) => `<tr><td>${i + 5} of 8</td><td>${date(day, 'mon')}</td><td class="amt">${m(installment)}</td><td>${i === 0 ? 'Due now' : 'Scheduled'}</td></tr>`).join('');
  const p = c.plan;
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div class="title"><div class="big">Payment Plan Statement</div><div>Statement date ${date(h.statementDate, 'mon')}</div><div>Account ${esc(h.account)}</div><div>Plan ${esc(p.number)}</div></div></div>
<p>Patient and responsible party: <b>${esc(h.patient)}</b>, 4419 Bittersweet Lane, Fort Wayne, IN 46815</p>
<div class="card"><div class="cardhead">Your plan at a glance</div>
<table><tr><td>Plan agreement signed</td><td>${date(p.started, 'mon')}</td><td>Installments made</td><td>4 of 8</td></tr>
<tr><td>Amount placed on plan</td><td>${d(p.amount)}</td><td>Paid toward plan</td><td>${d(h.totalPatientPaid)}</td></tr>
<tr><td>Monthly installment</td><td>${d(installment)}</td><td>Remaining plan balance</td><td>${d(p.remaining)}</td></tr>
<tr class="due"><td>Installment due date</td><td>${date(h.dueDate, 'mon')}</td><td>Amount due this month</td><td>${d(h.balanceDue)}</td></tr></table></div>
<h3>Services included in this plan</h3>${serviceTable}
<h3>Plan payments received</h3>${paidTable}
<h3>Installments remaining</h3><table class="grid sched"><tr><th>Installment</th><th>Due</th><th class="amt">Amount</th><th>Status</th></tr>${schedule}</table>
<p class="fine">Your plan stays in good standing as long as each installment is received by its due date. If an installment is more than 30 days late,
the plan may be cancelled and the remaining plan balance of ${d(p.remaining)} will become due in full. No interest or fees are charged on this plan.
Your installment of ${d(installment)} will be drafted automatically on ${date(h.dueDate, 'mon')}; you do not need to send a payment.
Questions? Call ${esc(h.practicePhone)}, Monday through Friday.</p>`;
  return page({
    title: 'Payment Plan Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; } .name { font-size: 12pt; font-weight: bold; }
  .title { text-align: right; } .big { font-size: 14pt; font-weight: bold; }
  .card { background: #ececec; padding: 6pt 8pt; margin: 8pt 0; } .cardhead { font-weight: bold; margin-bottom: 3pt; }
  .card td { padding: 1pt 12pt 1pt 0; } .card .due td { font-weight: bold; }
  h3 { font-size: 9.5pt; margin: 10pt 0 3pt; border-bottom: 1px solid #333; }
  .grid { width: 100%; } .grid th { font-size: 7.5pt; vertical-align: bottom; padding: 2pt 4pt; border-bottom: 1px solid #999; }
  .grid td { padding: 2pt 4pt; } .grid .tot td { border-top: 1px solid #333; font-weight: bold; } .sched { width: 60%; }
  .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'payment-plan-glance-card-services-paid-installments-k6',
  font: 'DejaVu Serif',
  features: 'physician-group payment-plan statement: a shaded "plan at a glance" card (amount placed on plan, installments made, remaining plan balance, amount due this month and its due date); services in the plan with a Provider column, code and modifier joined by a hyphen, Insurance Paid and Adjustments columns, a totals row; installments received as rows of their own in a second table; an upcoming-installment schedule that bills nothing; Mon D, YYYY',
  content,
  layout,
};
