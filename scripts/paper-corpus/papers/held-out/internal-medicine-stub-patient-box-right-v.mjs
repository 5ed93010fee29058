// A physician group's statement on A4: the remit stub on top holds the
// remit-to address on the left, the account facts in the middle and the
// patient in a box on the right. Below the cut, rows start with the code and
// its modifier column, the rendering doctor comes after the description, and
// each row's credits sit in columns of their own beside the patient's due.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const ABERNATHY = 'L. Abernathy, MD';
const NGUYEN = 'T. Nguyen-Reyes, DO';
const items = [
  { date: '2025-05-07', code: '99214', modifiers: '25', desc: 'Office/outpatient visit, est. patient', doctor: ABERNATHY, charge: 238.00, insPaid: 121.64, adjustment: 76.36, patientPaid: 40.00 },
  { date: '2025-05-07', code: '20610', modifiers: 'LT', desc: 'Arthrocentesis, major joint', doctor: ABERNATHY, charge: 186.00, insPaid: 74.18, adjustment: 92.62 },
  { date: '2025-05-07', code: 'J1030', desc: 'Methylprednisolone acetate 40 mg', qty: 2, doctor: ABERNATHY, charge: 36.00, insPaid: 6.40, adjustment: 26.00 },
  { date: '2025-06-02', code: '99213', desc: 'Office/outpatient visit, est. patient', doctor: NGUYEN, charge: 164.00, insPaid: 84.93, adjustment: 54.07, patientPaid: 25.00 },
  { date: '2025-06-02', code: '73562', modifiers: 'LT', desc: 'X-ray knee, 3 views', doctor: NGUYEN, charge: 142.00 },
  { date: '2025-06-02', code: '85652', desc: 'Sedimentation rate, automated', doctor: NGUYEN, charge: 28.00 },
].map((item) => ({ qty: 1, ...item }));

const content = {
  kind: 'statement',
  header: {
    practice: 'Cascade Internal Medicine Partners',
    practiceAddress: ['5120 Evergreen Parkway, Building C', 'Bellevue, WA 98006'],
    practicePhone: '425-555-0126',
    tin: '91-2047735',
    patient: 'Ingrid S. Halvorsen',
    account: 'CIMP-0088142',
    statementDate: '2025-06-20',
    dueDate: '2025-07-15',
    insurance: 'Puget Meridian Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const due = (item) => money(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0), { comma: true });
  const rows = c.lines.map((item) => `<tr><td>${date(item.date, 'dmony')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td>`
    + `<td>${esc(item.desc)}</td><td class="c">${item.qty}</td><td>${esc(item.doctor)}</td><td class="amt">${m(item.charge)}</td>`
    + `<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td><td class="amt">${due(item)}</td></tr>`);
  const body = `<div class="stub">
  <div class="remit"><div class="small">REMIT TO</div><b>${esc(h.practice)}</b><br>Dept. 4471<br>PO Box 34935<br>Seattle, WA 98124-1935</div>
  <table class="facts">
    <tr><th>Account No.</th><th>Statement Date</th><th>Due Date</th></tr>
    <tr><td>${esc(h.account)}</td><td>${date(h.statementDate, 'dmony')}</td><td>${date(h.dueDate, 'dmony')}</td></tr>
    <tr><th colspan="2">Amount Due</th><th>Amount Paid</th></tr>
    <tr><td colspan="2" class="big">$${m(h.balanceDue)}</td><td>$</td></tr>
  </table>
  <div class="pbox"><div class="small">PATIENT</div><b>${esc(h.patient)}</b><br>2718 NE 19th Street<br>Renton, WA 98056</div>
</div>
<div class="cut">Please tear off and return the upper portion with your payment. Write your account number on your check.</div>
<div class="mast"><div class="name">${esc(h.practice)}</div><div>${lines(h.practiceAddress)}</div><div>Phone ${esc(h.practicePhone)} · Tax ID ${esc(h.tin)}</div></div>
<div class="ins">Insurance on file: <b>${esc(h.insurance)}</b></div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Mod</th><th>Service Description</th><th class="c">Qty</th><th>Rendering</th>
<th class="amt">Charge</th><th class="amt">Insurance<br>Pmt</th><th class="amt">Contract<br>Adj</th><th class="amt">Your<br>Pmt</th><th class="amt">Patient<br>Due</th></tr>
${rows.join('\n')}</table>
<table class="sum"><tr><th>Total Charges</th><th>Insurance Payments</th><th>Adjustments</th><th>Patient Payments</th><th>Amount Due</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${m(h.totalInsPaid)}</td><td>${m(h.totalAdjustments)}</td><td>${m(h.totalPatientPaid)}</td><td><b>$${m(h.balanceDue)}</b></td></tr></table>
<p class="msg">The June 2 services were sent to ${esc(h.insurance)} on 04-Jun-25 and have not been paid yet. Pay online or call us to set up a payment plan.</p>`;
  return page({
    title: 'Statement', font, size: '8pt', paper: 'A4', margin: '12mm 14mm', body, css: `
  .stub { display: flex; justify-content: space-between; align-items: flex-start; border: 1.5px dashed #333; padding: 8pt; }
  .small { font-size: 6.5pt; letter-spacing: 1pt; color: #444; }
  .facts { border: 1px solid #000; } .facts th { background: #eee; font-size: 7pt; padding: 2pt 6pt; border: 1px solid #000; } .facts td { padding: 3pt 6pt; border: 1px solid #000; text-align: center; }
  .facts .big { font-size: 11pt; font-weight: bold; }
  .pbox { border: 1.5px solid #000; padding: 6pt 12pt; min-width: 140pt; }
  .cut { font-size: 7pt; margin: 4pt 0 14pt; text-align: center; }
  .mast .name { font-size: 14pt; font-weight: bold; } .ins { margin: 8pt 0; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; font-size: 7.5pt; } .items td { padding: 3pt 2pt; border-bottom: 0.5px solid #ccc; }
  .c { text-align: center; }
  .sum { width: 100%; margin-top: 12pt; border: 1px solid #000; } .sum th { background: #eee; padding: 2pt; text-align: center; } .sum td { text-align: center; padding: 3pt; }
  .msg { margin-top: 12pt; }`,
  });
}

export default {
  name: 'internal-medicine-stub-patient-box-right-v',
  font: 'URW Gothic',
  features: 'A4; remit stub on top with remit-to left, account facts as a small grid in the middle and the patient in a box on the right; code and Mod columns first after the date, Qty, rendering doctor after the description; credits as columns (Insurance Pmt, Contract Adj, Your Pmt) beside a Patient Due column; totals as a row of headings over amounts; DD-Mon-YY',
  content,
  layout,
};
