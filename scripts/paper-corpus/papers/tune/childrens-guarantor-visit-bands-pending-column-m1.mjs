// A children's hospital statement addressed to a parent as guarantor: the
// child's two visits each under a band that carries the date, the charges
// with revenue and CPT/HCPCS codes, the insurance's payment and adjustment
// and the family's payment in columns, and a column of what is still pending
// with the plan for the later visit.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const visits = [
  { date: '2025-02-03', where: 'Emergency Department', enc: 'E7781203' },
  { date: '2025-03-20', where: 'Outpatient Imaging - Sedation MRI', enc: 'O7790455' },
];
const items = [
  { date: '2025-02-03', rev: '0450', code: '99284', desc: 'Emergency dept visit, level 4', qty: 1, charge: 1845.00, insPaid: 912.30, adjustment: 702.70, patientPaid: 100.00 },
  { date: '2025-02-03', rev: '0300', code: '87880', desc: 'Strep A rapid test', qty: 1, charge: 68.00, insPaid: 28.40, adjustment: 39.60 },
  { date: '2025-02-03', rev: '0320', code: '71046', desc: 'X-ray chest, 2 views', qty: 1, charge: 412.00, insPaid: 158.20, adjustment: 213.80 },
  { date: '2025-02-03', rev: '0636', code: 'J2405', desc: 'Ondansetron injection, per 1 mg', qty: 4, charge: 96.00, insPaid: 12.10, adjustment: 83.90 },
  { date: '2025-03-20', rev: '0611', code: '70553', desc: 'MRI brain without and with contrast', qty: 1, charge: 4980.00 },
  { date: '2025-03-20', rev: '0636', code: 'A9579', desc: 'Gadolinium contrast, per ml', qty: 6, charge: 210.00 },
  { date: '2025-03-20', rev: '0370', code: '99152', desc: 'Moderate sedation, first 15 min', qty: 1, charge: 610.00 },
  { date: '2025-03-20', rev: '0260', code: '96374', desc: 'IV push, single drug', qty: 1, charge: 285.00 },
];
const totals = statementTotals(items);
const open = (item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
const pendingOf = (item) => (item.insPaid === undefined ? open(item) : 0);
const oweOf = (item) => (item.insPaid === undefined ? 0 : open(item));
const pending = cents(items.reduce((a, item) => a + pendingOf(item), 0));

const content = {
  kind: 'statement',
  header: {
    practice: "Lakeshore Children's Hospital",
    practiceAddress: ['900 Harbor Crest Drive', 'Duluth, MN 55802'],
    practicePhone: '218-555-0126',
    patient: 'Nora J. Okafor',
    guarantor: 'Chidi Okafor',
    account: '4420087316',
    statementDate: '2025-04-07',
    dueDate: '2025-05-02',
    insurance: 'North Star Family Health Plan',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: cents(totals.balanceDue - pending),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true }));
  const d = (iso) => date(iso, 'dmony');
  const band = (visit) => `<tr class="band"><td colspan="10">${d(visit.date)} &nbsp;&middot;&nbsp; ${esc(visit.where)} &nbsp;&middot;&nbsp; Visit No. ${visit.enc}</td></tr>`;
  const row = (item) => `<tr><td>${item.rev}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td><td class="amt">${pendingOf(item) ? m(pendingOf(item)) : ''}</td><td class="amt">${m(oweOf(item))}</td></tr>`;
  const groups = visits.map((visit) => [band(visit), ...c.lines.filter((item) => item.date === visit.date).map(row)].join('\n')).join('\n');
  const owe = cents(c.lines.reduce((a, item) => a + oweOf(item), 0));
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div><div>Patient Financial Services · ${esc(h.practiceAddress.join(' · '))}</div><div>Questions about this bill? Call ${esc(h.practicePhone)}, Mon-Fri 8 am to 5 pm</div></div>
<div class="due"><div>Amount due</div><div class="big">$${m(h.balanceDue)}</div><div>Pay by ${d(h.dueDate)}</div></div></div>
<table class="ids"><tr><td><span>Guarantor</span>${esc(h.guarantor)}<br>2714 Woodland Avenue<br>Duluth, MN 55803</td>
<td><span>Patient</span>${esc(h.patient)}<br>Date of birth 11-Aug-16</td>
<td><span>Guarantor account</span>${esc(h.account)}<br><span>Statement date</span>${d(h.statementDate)}</td>
<td><span>Insurance on file</span>${esc(h.insurance)}<br>Member ID NSF-30917744-02</td></tr></table>
<table class="items"><tr><th>Rev</th><th>CPT/<br>HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Insurance<br>Paid</th><th class="amt">Insurance<br>Adjustment</th><th class="amt">Family<br>Paid</th><th class="amt">Pending<br>Insurance</th><th class="amt">You<br>Owe</th></tr>
${groups}
<tr class="tot"><td colspan="4">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(pending)}</td><td class="amt">${m(owe)}</td></tr></table>
<div class="msg"><b>Your insurance is still reviewing the ${d(visits[1].date)} visit.</b> We billed ${esc(h.insurance)} on 24-Mar-25 for $${m(pending)}. You do not need to pay for that visit now; after the plan decides we will send you a new statement with what, if anything, you owe.
The amount due today is for the ${d(visits[0].date)} emergency visit only, after your plan's payment and your $100.00 copay.</div>
<p class="fine">Lakeshore Children's Hospital offers financial assistance to families who qualify, based on household size and income. Physicians who cared for your child may bill you separately.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 15pt; font-weight: bold; color: #0a5c4a; }
  .due { border: 2px solid #0a5c4a; padding: 4pt 10pt; text-align: center; } .big { font-size: 16pt; font-weight: bold; }
  .ids { width: 100%; margin: 10pt 0; border-top: 1px solid #0a5c4a; border-bottom: 1px solid #0a5c4a; } .ids td { padding: 4pt 6pt 4pt 0; width: 25%; }
  .ids span { display: block; font-size: 7pt; color: #0a5c4a; font-weight: bold; text-transform: uppercase; }
  .items { width: 100%; } .items th { vertical-align: bottom; font-size: 7.5pt; border-bottom: 1.5px solid #0a5c4a; padding: 2pt 3pt; } .items td { padding: 1.5pt 3pt; }
  .band td { background: #dcefe9; font-weight: bold; padding-top: 3pt; } .tot td { border-top: 1.5px solid #0a5c4a; font-weight: bold; }
  .msg { margin-top: 10pt; border-left: 4px solid #0a5c4a; padding: 4pt 8pt; background: #f3f9f7; } .fine { font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'childrens-guarantor-visit-bands-pending-column-m1',
  font: 'P052',
  features: "children's hospital statement to a parent: amount due box top right; guarantor, patient, account and insurance in four headed cells; two visits under shaded bands carrying the date, the rows without a date; Rev, CPT/HCPCS, Qty; Insurance Paid, Insurance Adjustment and Family Paid columns with empty cells for the pending visit; Pending Insurance and You Owe columns; totals row; pending claim and copay in sentences; DD-Mon-YY",
  content,
  layout,
};
