// An imaging center's statement: a remit stub on top holding the patient's
// box on the right, a referring physician who did not bill, a "Svc Amt"
// column, the TC modifier in its own column, and the credits in columns
// (Ins Pd, Write-off, Pt Pd).
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines, table } from '../../html.mjs';

const items = [
  { date: '2025-05-12', code: '74177', desc: 'CT abdomen & pelvis with contrast', charge: 1875.00, insPaid: 1012.35, adjustment: 640.15, patientPaid: 50.00 },
  { date: '2025-05-12', code: 'Q9967', desc: 'Low osmolar contrast material, per ml', charge: 120.00, adjustment: 120.00 },
  { date: '2025-06-02', code: '76700', modifiers: 'TC', desc: 'Ultrasound abdomen complete, technical', charge: 410.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeshore Open MRI & Imaging',
    practiceAddress: ['5021 N Sheridan Rd', 'Chicago, IL 60640'],
    practicePhone: '773-555-0129',
    tin: '36-4471208',
    patient: 'Bernadette Q. Lindholm',
    account: 'LOI-0061752',
    statementDate: '2025-06-20',
    dueDate: '2025-07-15',
    insurance: 'Great Lakes Benefit Trust',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const columns = [
    { head: 'Date', value: (item) => date(item.date) },
    { head: 'Procedure', value: (item) => item.code },
    { head: 'Mod', value: (item) => item.modifiers },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Svc Amt', cls: 'amt', value: (item) => m(item.charge) },
    { head: 'Ins Pd', cls: 'amt', value: (item) => m(item.insPaid) },
    { head: 'Write-off', cls: 'amt', value: (item) => m(item.adjustment) },
    { head: 'Pt Pd', cls: 'amt', value: (item) => m(item.patientPaid) },
  ];
  const body = `<div class="stub">
  <div class="remit"><div class="name">${esc(h.practice)}</div><div>Remit to: PO Box 7720, Chicago, IL 60680</div>
  <table class="sbox"><tr><td>Account</td><td>Statement</td><td>Due By</td><td>Please Pay</td></tr>
  <tr><td>${esc(h.account)}</td><td>${date(h.statementDate)}</td><td>${date(h.dueDate)}</td><td><b>$${m(h.balanceDue)}</b></td></tr></table>
  <div class="enc">Amount enclosed: $ ____________</div></div>
  <div class="pt"><div>${esc(h.patient)}</div><div>2716 W Balmoral Ave Apt 3</div><div>Chicago, IL 60625</div></div>
</div>
<div class="tear">Fold, tear here and return the top portion with your payment</div>
<table class="info"><tr><td><b>${esc(h.practice)}</b><br>${lines(h.practiceAddress)}Billing ${esc(h.practicePhone)} · TIN ${esc(h.tin)}</td>
<td>Referring physician: Anil Varghese, MD<br>Insurance: ${esc(h.insurance)}</td></tr></table>
${table(columns, c.lines, { cls: 'items' })}
<table class="tot"><tr><th>Total Svc Amt</th><th>Ins Payments</th><th>Write-offs</th><th>Pt Payments</th><th>Balance Due</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${m(h.totalInsPaid)}</td><td>${m(h.totalAdjustments)}</td><td>${m(h.totalPatientPaid)}</td><td><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="fine">Your plan reduced the contrast charge to $0.00 under its contract with us. The ultrasound of ${date('2025-06-02', 'mon')} is
with your plan now; we will bill you for what it does not pay.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .stub { display: flex; justify-content: space-between; align-items: flex-end; background: #f4f4f4; padding: 10pt; }
  .remit .name { font-weight: bold; font-size: 12pt; }
  .sbox { margin-top: 6pt; } .sbox td { border: 1px solid #777; padding: 2pt 8pt; text-align: center; }
  .enc { margin-top: 6pt; }
  .pt { border-left: 3px solid #000; padding-left: 10pt; width: 190pt; font-size: 10pt; }
  .tear { text-align: center; font-size: 7pt; border-top: 1px dashed #000; margin: 8pt 0; padding-top: 2pt; }
  .info { width: 100%; margin-bottom: 8pt; } .info td { padding-right: 20pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; border-top: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .tot { width: 100%; margin-top: 14pt; } .tot th, .tot td { text-align: right; padding: 2pt 4pt; } .tot th { border-bottom: 1px solid #000; }
  .fine { margin-top: 12pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'imaging-stub-patient-right',
  font: 'Liberation Serif',
  features: 'remit stub on top with the patient box on its right; referring physician who did not bill; "Svc Amt"; TC modifier column; credits as columns (Ins Pd, Write-off, Pt Pd); a charge written off whole; totals as a row of headings over amounts; MM/DD/YYYY',
  content,
  layout,
};
