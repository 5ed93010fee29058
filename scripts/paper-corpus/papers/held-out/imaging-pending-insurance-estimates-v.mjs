// An imaging center's bill on legal paper sent while the plan has not paid:
// each row shows what was paid at the visit and what is pending with the
// plan, then the plan's estimated discount and the estimated cost to the
// patient. Only the row not sent to the plan is due now; pending amounts and
// estimates are printed beside the charges and are no boxes.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-10-14';
const rows = [
  { line: { date: DAY, code: '72148', desc: 'MRI lumbar spine without contrast', charge: 2150.00, patientPaid: 75.00 }, pending: 2075.00, estDiscount: 1318.00, estCost: 166.40 },
  { line: { date: DAY, code: '72040', desc: 'X-ray cervical spine, 2-3 views', charge: 186.00 }, pending: 186.00, estDiscount: 121.00, estCost: 13.00 },
  { line: { date: DAY, desc: 'Copy of images on CD (not billed to insurance)', charge: 25.00 }, pending: 0, estCost: 25.00 },
];
const items = rows.map((row) => row.line);
const totalCharges = sum(items, 'charge');
const totalPatientPaid = sum(items, 'patientPaid');
const pending = sum(rows, 'pending');

const content = {
  kind: 'statement',
  header: {
    practice: 'Tamarack Imaging Center',
    practiceAddress: ['615 Sawmill Road', 'Flagstaff, AZ 86001'],
    practicePhone: '928-555-0139',
    doctor: 'Hollis Brandvold, MD',
    patient: 'Bernadette Quayle',
    account: 'TIC-20251014-0573',
    statementDate: '2025-10-24',
    insurance: 'High Desert Benefit Plan',
    visitFrom: DAY,
    totalCharges,
    totalPatientPaid,
    balanceDue: cents(totalCharges - totalPatientPaid - pending),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { dollar: true, comma: true }));
  const body = `<div class="band"><div class="name">${esc(h.practice)}</div><div>${h.practiceAddress.map(esc).join(' | ')} | ${esc(h.practicePhone)}</div></div>
<table class="top"><tr><td class="facts">
<div><span>Patient</span>${esc(h.patient)}</div><div><span>Account</span>${esc(h.account)}</div><div><span>Bill Date</span>${date(h.statementDate, 'mon')}</div>
<div><span>Exam Date</span>${date(h.visitFrom, 'mon')}</div><div><span>Reading Radiologist</span>${esc(h.doctor)}</div><div><span>Insurance</span>${esc(h.insurance)}</div></td>
<td class="duebox"><div>Amount Due Now</div><div class="big">${m(h.balanceDue)}</div><div class="small">Due upon receipt</div></td></tr></table>
<p>We have sent your claim to ${esc(h.insurance)}. You do not need to pay the pending amounts now; we will send you a new bill once your plan has paid.</p>
<table class="items"><tr><th>Exam Date</th><th>CPT</th><th>Exam / Item</th><th class="amt">Charge</th><th class="amt">Paid at<br>Visit</th><th class="amt">Insurance<br>Pending</th>
<th class="amt">Est. Plan<br>Discount</th><th class="amt">Est. Your<br>Cost</th></tr>
${rows.map(({ line, ...row }) => `<tr><td>${date(line.date, 'mdy')}</td><td>${esc(line.code || '')}</td><td>${esc(line.desc)}</td><td class="amt">${m(line.charge)}</td>`
    + `<td class="amt">${m(line.patientPaid)}</td><td class="amt">${m(row.pending)}</td><td class="amt">${m(row.estDiscount)}</td><td class="amt">${m(row.estCost)}</td></tr>`).join('\n')}
</table>
<table class="sum">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Your Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr><td>Pending With Insurance</td><td class="amt">${m(pending)}</td></tr>
<tr class="due"><td>Amount Due Now</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<div class="est"><b>Estimate only.</b> Based on your plan's benefits on file, we estimate your total cost for this visit at ${m(sum(rows, 'estCost'))}
after insurance, of which you have paid ${m(h.totalPatientPaid)}. Your plan decides the final amount.</div>`;
  return page({
    title: 'Patient Bill', font, size: '9pt', paper: 'Legal', margin: '0.5in', body, css: `
  .band { background: #004d61; color: #fff; padding: 8pt; } .band .name { font-size: 16pt; font-weight: bold; }
  .top { width: 100%; margin: 12pt 0; } .facts div { padding: 1.5pt 0; } .facts span { display: inline-block; width: 120pt; color: #555; }
  .duebox { border: 2px solid #004d61; text-align: center; padding: 8pt; width: 150pt; vertical-align: middle; } .big { font-size: 18pt; font-weight: bold; } .small { font-size: 7.5pt; }
  .items { width: 100%; margin-top: 8pt; } .items th { background: #e0f2f1; padding: 4pt 3pt; vertical-align: bottom; } .items td { padding: 5pt 3pt; border-bottom: 1px solid #ccc; }
  .sum { margin: 12pt 0 0 auto; } .sum td { padding: 2pt 0 2pt 30pt; } .sum .due td { font-weight: bold; border-top: 1px solid #000; }
  .est { margin-top: 16pt; border: 1px dashed #004d61; padding: 6pt; }`,
  });
}

export default {
  name: 'imaging-pending-insurance-estimates-v',
  font: 'Liberation Sans',
  features: 'legal paper; an imaging bill sent before the plan paid: Paid at Visit, Insurance Pending, Est. Plan Discount and Est. Your Cost columns beside the charges; an amount due now in a box at the top right and again in the totals, pending and estimated sums apart; a reading radiologist; an item with no code; "Oct 14, 2025" in the header, MM/DD/YYYY in the rows',
  content,
  layout,
};
