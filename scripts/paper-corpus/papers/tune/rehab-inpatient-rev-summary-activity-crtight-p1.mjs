// An inpatient rehabilitation hospital's summary bill after the stay: an
// account summary box at the top right, the charges summed by revenue code
// with days or units (no dates, no CPT codes), and the account's postings
// in an activity table with CR joined to the credits.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const charges = [
  { code: '0118', desc: 'Room & Board - Rehab Private', qty: 14, rate: 2150.00, charge: 30100.00 },
  { code: '0250', desc: 'Pharmacy', qty: 61, charge: 3412.60 },
  { code: '0270', desc: 'Medical/Surgical Supplies', qty: 37, charge: 864.20 },
  { code: '0300', desc: 'Laboratory', qty: 11, charge: 1207.50 },
  { code: '0420', desc: 'Physical Therapy', qty: 42, rate: 88.00, charge: 3696.00 },
  { code: '0430', desc: 'Occupational Therapy', qty: 40, rate: 88.00, charge: 3520.00 },
  { code: '0440', desc: 'Speech-Language Pathology', qty: 18, rate: 92.00, charge: 1656.00 },
  { code: '0900', desc: 'Behavioral Health - Rehab Psychology', qty: 4, rate: 145.00, charge: 580.00 },
];
const credits = [
  { date: '2025-03-11', desc: 'Medicare Part A Payment', insPaid: 21480.55 },
  { date: '2025-03-11', desc: 'Medicare Contractual Allowance', adjLabel: 'Medicare Contractual Allowance', adjustment: 21879.75 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Ridge Rehabilitation Hospital',
    practiceAddress: ['8800 Kessler Parkway', 'Dayton, OH 45459'],
    practicePhone: '937-555-0190',
    doctor: 'Imogen Vasquez-Lund, DO',
    patient: 'Harold Benedetti',
    account: 'IRF-25-0041736',
    statementDate: '2025-03-24',
    dueDate: '2025-04-18',
    insurance: 'Medicare Part A',
    visitFrom: '2025-02-03',
    visitTo: '2025-02-17',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const cr = (v) => money(v, { comma: true, credit: 'crtight' }, true);
  const chg = c.lines.filter((l) => l.charge);
  const post = c.lines.filter((l) => !l.charge);
  const body = `<table class="top"><tr><td><div class="nm">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Financial Services: ${esc(h.practicePhone)}</div>
<div class="title">SUMMARY STATEMENT OF HOSPITAL SERVICES</div>
<table class="id"><tr><td>Patient Name:</td><td>${esc(h.patient)}</td></tr><tr><td>Account Number:</td><td>${esc(h.account)}</td></tr>
<tr><td>Admitted:</td><td>${date(h.visitFrom, 'month')}</td></tr><tr><td>Discharged:</td><td>${date(h.visitTo, 'month')}</td></tr>
<tr><td>Attending Physician:</td><td>${esc(h.doctor)}</td></tr><tr><td>Insurance:</td><td>${esc(h.insurance)}</td></tr></table></td>
<td class="box"><div class="bh">Account Summary</div><table>
<tr><td>Statement Date</td><td class="amt">${date(h.statementDate, 'month')}</td></tr>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="bd"><td>Balance Due</td><td class="amt">$${m(h.balanceDue)}</td></tr>
<tr><td>Due By</td><td class="amt">${date(h.dueDate, 'month')}</td></tr></table></div></td></tr></table>
<div class="sec">Charges by Revenue Center</div>
<table class="t"><tr><th>Rev Code</th><th>Description</th><th class="amt">Days/<br>Units</th><th class="amt">Rate</th><th class="amt">Charges</th></tr>
${chg.map((l) => `<tr><td>${l.code}</td><td>${esc(l.desc)}</td><td class="amt">${l.qty}</td><td class="amt">${l.rate ? m(l.rate) : ''}</td><td class="amt">${m(l.charge)}</td></tr>`).join('\n')}
<tr class="tot"><td></td><td>Total Charges</td><td></td><td></td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<div class="sec">Account Activity</div>
<table class="t"><tr><th>Posted</th><th>Transaction</th><th class="amt">Amount</th></tr>
${post.map((l) => `<tr><td>${date(l.date, 'mdy')}</td><td>${esc(l.desc)}</td><td class="amt">${cr(l.insPaid || l.adjustment || l.patientPaid)}</td></tr>`).join('\n')}
</table>
<p class="msg">Medicare has paid this stay. The balance of $${m(h.balanceDue)} is your Medicare Part A inpatient deductible for this benefit period. If you have a supplemental plan, please call us with its information so we can bill it for you. Itemized detail by date is available on request.</p>`;
  return page({
    title: 'Summary Statement', font, size: '8pt', body, css: `
  .top { width: 100%; } .top > tbody > tr > td { vertical-align: top; } .nm { font-size: 13pt; font-weight: bold; }
  .title { margin: 10pt 0 4pt; font-weight: bold; font-size: 10pt; } .id td { padding: 1pt 6pt 1pt 0; } .id td:first-child { font-weight: bold; }
  .box { width: 38%; border: 1.5px solid #000; padding: 0; } .bh { background: #333; color: #fff; font-weight: bold; padding: 3pt 6pt; }
  .box table { width: 100%; } .box td { padding: 2pt 6pt; } .bd td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; border-bottom: 1px solid #000; }
  .sec { margin: 12pt 0 3pt; font-weight: bold; font-size: 9pt; text-transform: uppercase; } .t { width: 100%; } .t th { background: #ddd; padding: 2pt 5pt; vertical-align: bottom; } .t td { padding: 2pt 5pt; border-bottom: 0.5px dotted #888; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .msg { margin-top: 12pt; }`,
  });
}

export default {
  name: 'rehab-inpatient-rev-summary-activity-crtight-p1',
  font: 'URW Bookman',
  features: 'inpatient rehabilitation hospital summary bill: identity label list under the letterhead (admitted, discharged, attending physician); account summary box top right under a dark bar with CR credit totals, balance and due date; charges summed by revenue code only with Days/Units and a Rate column, no dates; account activity table of posted credits with CR joined; balance explained as a deductible in a sentence; "March 24, 2025" and MM/DD/YYYY',
  content,
  layout,
};
