// An inpatient hospital's summary bill: one row per revenue department with
// only its total, except the drugs that need detailed coding, which are
// itemized under their department with the department's total below them.
// Insurance and patient credits follow as rows in parentheses, then an aging
// strip and a tear-off remit stub at the bottom with the amount due and an
// "amount enclosed" box.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const departments = [
  { code: '0121', desc: 'Room & Board - Semi-Private Med/Surg', qty: 3, charge: 4170.00 },
  { code: '0250', desc: 'Pharmacy - General', charge: 1842.60 },
  { code: '0272', desc: 'Sterile Supplies', charge: 612.35 },
  { code: '0301', desc: 'Laboratory - Chemistry', charge: 1288.00 },
  { code: '0305', desc: 'Laboratory - Hematology', charge: 402.50 },
  { code: '0324', desc: 'Radiology - Diagnostic - Chest', charge: 546.00 },
  { code: '0450', desc: 'Emergency Room', charge: 2310.00 },
  { code: '0730', desc: 'EKG/ECG', charge: 318.00 },
];
// Drugs requiring detailed coding (0636) print itemized.
const detailed = [
  { date: '2025-02-11', code: 'J1885', desc: 'Ketorolac tromethamine inj, per 15 mg', qty: 2, charge: 96.40 },
  { date: '2025-02-12', code: 'J2543', desc: 'Piperacillin/tazobactam inj, 1.125 g', qty: 8, charge: 1163.20 },
  { date: '2025-02-13', code: 'J1644', desc: 'Heparin sodium inj, per 1000 units', qty: 6, charge: 84.60 },
];
const credits = [
  { date: '2025-03-18', desc: 'Payment - Keystone Valley Health Plan', insPaid: 8906.12 },
  { date: '2025-03-18', desc: 'Contractual Allowance - Keystone Valley', adjustment: 2481.53 },
  { date: '2025-04-04', desc: 'Patient Payment - Thank You', patientPaid: 250.00 },
];
credits[1].adjLabel = credits[1].desc;
const items = [...departments, ...detailed, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Saint Aldric Memorial Hospital',
    practiceAddress: ['1400 Conestoga Parkway', 'Lancaster Falls, PA 17608'],
    practicePhone: '(717) 555-0148',
    tin: '25-0965341',
    patient: 'Marguerite O. Venneman',
    guarantor: 'Harold J. Venneman',
    account: '60018842217',
    statementDate: '2025-04-22',
    dueDate: '2025-05-12',
    insurance: 'Keystone Valley Health Plan',
    visitFrom: '2025-02-11',
    visitTo: '2025-02-14',
    ...totals,
  },
  lines: items,
};

const aging = { current: 0, d30: 0, d60: 0, d90: 0, d120: 0 };

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'paren' }, true);
  const depts = c.lines.filter((item) => !item.date);
  const detail = c.lines.filter((item) => item.date && item.charge);
  const activity = c.lines.filter((item) => !item.charge);
  const due = h.balanceDue;
  const buckets = { ...aging, d30: due };
  const summaryRows = depts.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${m(item.charge)}</td></tr>`);
  const detailRows = detail.map((item) => `<tr class="sub"><td></td><td>${date(item.date, 'mdyy')}&nbsp;&nbsp;${esc(item.code)}&nbsp;&nbsp;${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`);
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Financial Services ${esc(h.practicePhone)}</div></div>
<div class="title">SUMMARY BILL<div class="small">Detail of charges available on request</div></div></div>
<table class="who">
<tr><td>Guarantor<br><b>${esc(h.guarantor)}</b></td><td>Patient<br><b>${esc(h.patient)}</b></td><td>Account No.<br><b>${esc(h.account)}</b></td><td>Statement Date<br><b>${date(h.statementDate, 'mon')}</b></td></tr>
<tr><td>Admitted<br><b>${date(h.visitFrom, 'mon')}</b></td><td>Discharged<br><b>${date(h.visitTo, 'mon')}</b></td><td>Primary Insurance<br><b>${esc(h.insurance)}</b></td><td>Patient Type<br><b>Inpatient</b></td></tr>
</table>
<h3>Summary of Charges</h3>
<table class="sum"><tr><th>Rev</th><th>Department</th><th class="amt">Days/<br>Units</th><th class="amt">Amount</th></tr>
${summaryRows.join('\n')}
<tr><td>0636</td><td>Drugs Requiring Detailed Coding</td><td></td><td></td></tr>
${detailRows.join('\n')}
<tr class="subtot"><td></td><td>Total 0636</td><td></td><td class="amt">${m(sum(detail, 'charge'))}</td></tr>
<tr class="tot"><td></td><td>TOTAL HOSPITAL CHARGES</td><td></td><td class="amt">${m(h.totalCharges)}</td></tr>
</table>
<h3>Payments and Adjustments</h3>
<table class="sum"><tr><th>Date</th><th>Description</th><th></th><th class="amt">Amount</th></tr>
${activity.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}</td><td></td><td class="amt">${cr(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`).join('\n')}
</table>
<table class="totals">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr class="tot"><td>Balance Due</td><td class="amt">$${m(h.balanceDue)}</td></tr>
</table>
<table class="aging"><tr><th>Current</th><th>31-60 Days</th><th>61-90 Days</th><th>91-120 Days</th><th>Over 120</th></tr>
<tr>${['current', 'd30', 'd60', 'd90', 'd120'].map((key) => `<td>${m(buckets[key])}</td>`).join('')}</tr></table>
<p class="fine">Your insurance has processed this stay. The balance shown is your deductible and coinsurance as reported by your plan. If you cannot pay in full,
call us to set up a payment plan with no interest. You may qualify for free or discounted care under our Financial Assistance Policy: households earning up to
400% of the federal poverty level, for example $124,800 a year for a family of four, may receive a discount of up to 100%. Applications are available at the
registration desk or at the number above. Federal Tax ID ${esc(h.tin)}.</p>
<div class="cut">&#9986; - - - - - - - - - - - - - - - - - - - - - Please detach and return this portion with your payment - - - - - - - - - - - - - - - - - - - - -</div>
<table class="stub"><tr><td class="to"><b>${esc(h.practice)}</b><br>PO Box 644018<br>Pittsburgh, PA 15264-4018<br><br>${esc(h.guarantor)}<br>88 Millrace Lane<br>Strasburg Hollow, PA 17579</td>
<td><table class="cells"><tr><td>Account No.</td><td>${esc(h.account)}</td></tr><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Please Pay By</td><td>${date(h.dueDate, 'mdy')}</td></tr><tr><td>Amount Due</td><td><b>$${m(h.balanceDue)}</b></td></tr>
<tr><td>Amount Enclosed</td><td>$ ______________</td></tr></table>
<div class="small">&#9744; VISA &#9744; MasterCard &#9744; Discover &nbsp; Card No. ____________________ Exp. ______</div></td></tr></table>`;
  return page({
    title: 'Summary Bill', font, size: '8.5pt', margin: '0.5in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 13pt; font-weight: bold; }
  .title { font-size: 15pt; font-weight: bold; text-align: right; } .small { font-size: 7pt; font-weight: normal; }
  .who { width: 100%; margin: 8pt 0; border: 1px solid #444; } .who td { border: 1px solid #999; padding: 2pt 4pt; font-size: 7.5pt; width: 25%; } .who b { font-size: 8.5pt; }
  h3 { margin: 8pt 0 2pt; font-size: 9.5pt; border-bottom: 1.5px solid #000; }
  .sum { width: 100%; } .sum th { border-bottom: 1px solid #000; vertical-align: bottom; } .sum td, .sum th { padding: 1pt 4pt; }
  .sub td { font-size: 7.5pt; padding-left: 14pt; } .subtot td { font-style: italic; } .tot td { font-weight: bold; border-top: 1px solid #000; }
  .totals { margin: 6pt 0 0 auto; } .totals td { padding: 1pt 6pt; }
  .aging { width: 70%; margin: 8pt auto; border: 1px solid #000; } .aging th, .aging td { border: 1px solid #000; text-align: center; padding: 2pt; }
  .fine { font-size: 7pt; }
  .cut { margin: 8pt 0; font-size: 7pt; text-align: center; white-space: nowrap; }
  .stub { width: 100%; } .stub td { vertical-align: top; } .to { width: 50%; }
  .cells td { border: 1px solid #000; padding: 2pt 6pt; }`,
  });
}

export default {
  name: 'hospital-summary-dept-totals-aging-stub-k1',
  font: 'URW Gothic',
  features: 'inpatient summary bill: one total per revenue department (rev code only, days for room), one department itemized with dated HCPCS drug rows under it and its own total; payments and adjustments as rows in parentheses; totals column; aging strip; tear-off remit stub at the bottom with amount due and amount enclosed; financial-assistance fine print with amounts; admitted/discharged; Mon D, YYYY and MM/DD/YY',
  content,
  layout,
};
