// A radiology group's professional-fee statement: a table of readings with
// the plan's payment and adjustment and the patient's payment in columns,
// credits with a trailing minus, then a paragraph of fine print full of
// amounts (what the plan paid and when, the deductible met, an estimate of
// what is still to come) and a boxed reminder that the imaging center bills
// apart.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const items = [
  { date: '2025-06-17', code: '72148', modifiers: '26', desc: 'MRI lumbar spine without contrast, interpretation', charge: 386.00, insPaid: 118.26, adjustment: 205.74 },
  { date: '2025-06-17', code: '72100', modifiers: '26', desc: 'X-ray lumbar spine 2-3 views, interpretation', charge: 64.00, insPaid: 15.20, adjustment: 38.80 },
  { date: '2025-07-08', code: '76700', modifiers: '26', desc: 'Ultrasound abdomen complete, interpretation', charge: 142.00, adjustment: 71.50, patientPaid: 25.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Valley Radiology Associates',
    practiceAddress: ['4100 Ridgecrest Way', 'Roanoke, VA 24018'],
    practicePhone: '(540) 555-0191',
    patient: 'Anneliese Dubrovnik',
    account: 'SVR-330871',
    statementDate: '2025-08-05',
    dueDate: '2025-08-30',
    insurance: 'Blue Ridge Health Cooperative',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => (value ? money(value, { comma: true, credit: 'trailing' }, true) : '');
  const columns = [
    { head: 'Exam Date', cls: 'nowrap', value: (item) => date(item.date, 'dmon') },
    { head: 'Procedure', value: (item) => `${item.code}-${item.modifiers}` },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Charge', cls: 'amt', value: (item) => m(item.charge) },
    { head: 'Insurance<br>Payment', cls: 'amt', value: (item) => cr(item.insPaid) },
    { head: 'Insurance<br>Adjustment', cls: 'amt', value: (item) => cr(item.adjustment) },
    { head: 'Patient<br>Payment', cls: 'amt', value: (item) => cr(item.patientPaid) },
  ];
  const body = `<table class="hd"><tr><td><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>${esc(h.practicePhone)}</div></td>
<td class="r"><div>PATIENT: ${esc(h.patient)}</div><div>ACCOUNT: ${esc(h.account)}</div><div>STATEMENT DATE: ${date(h.statementDate, 'dmon')}</div><div>DUE DATE: ${date(h.dueDate, 'dmon')}</div><div>INSURANCE: ${esc(h.insurance)}</div></td></tr></table>
${table(columns, c.lines, { cls: 'items' })}
<table class="tot"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Insurance Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr><tr><td>Patient Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr><td><b>Balance Due</b></td><td class="amt"><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="fine">Insurance paid $${m(cents(h.totalInsPaid))} on 07/29/2025 for your June exams. Deductible met $${m(1240)} of $${m(2000)} for 2025. Your share of $${m(h.balanceDue)} includes your coinsurance.
Balance due after your July exam is processed is estimated at $${m(cents(h.balanceDue + 40))}.</p>
<div class="box">Summit Valley Radiology reads your images. Roanoke Imaging Center, where your exams were done, sends its own bill for the equipment and staff.</div>`;
  return page({
    title: 'Radiology Statement', font, size: '8.5pt', body, css: `
  .hd { width: 100%; margin-bottom: 10pt; } .name { font-size: 13pt; font-weight: bold; } .r { text-align: right; font-size: 8pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; vertical-align: bottom; } .items td { padding: 2pt 4pt; }
  .tot { margin: 8pt 0 0 auto; } .tot td { padding: 1pt 8pt; } .fine { font-size: 7.5pt; margin-top: 10pt; } .box { border: 1px dashed #000; padding: 4pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'radiology-fine-print-credits-h',
  font: 'URW Bookman',
  features: 'radiology professional-fee statement: Insurance Payment, Insurance Adjustment and Patient Payment columns with a trailing minus; modifier 26 joined to the code with a dash; totals as labels with trailing minus; fine print with amounts in sentences (paid on a date, deductible met, your share, an estimate); facility billing apart; DD-MON-YYYY',
  content,
  layout,
};
