// A radiology group's bill for its reads, as its professional billing system
// prints it: one block per exam under a heading that gives the exam date, the
// accession number and the radiologist who interpreted it, with where it was
// done in italics; at the hospital the group bills only the professional
// component (26) and the hospital bills the technical one; at the group's own
// imaging office it bills both, as a TC row and a 26 row of the same code. The
// plan's payments, contractual adjustments and the patient's payment follow in
// an activity list keyed to the accession, with a trailing minus; the totals
// stand in a column of labels at the foot and the amount due at the top right.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const RENWICK = 'Tobias Renwick, MD';
const KO = 'Anneliese Ko, MD';
const exams = [
  { date: '2026-02-17', acc: '26-0217-4471', doctor: RENWICK, where: 'St. Brendan Medical Center, outpatient CT', hospital: true, rows: [
    { code: '74177', modifiers: '26', part: 'Professional', desc: 'CT abdomen and pelvis with contrast', charge: 412.00 }] },
  { date: '2026-02-24', acc: '26-0224-0913', doctor: KO, where: 'CVRA Westside Imaging, 880 Fir Hollow Rd (our office)', rows: [
    { code: '72148', modifiers: 'TC', part: 'Technical', desc: 'MRI lumbar spine without contrast', charge: 1380.00 },
    { code: '72148', modifiers: '26', part: 'Professional', desc: 'MRI lumbar spine without contrast', charge: 365.00 }] },
  { date: '2026-03-03', acc: '26-0303-2258', doctor: RENWICK, where: 'St. Brendan Medical Center, emergency department', hospital: true, rows: [
    { code: '71046', modifiers: '26', part: 'Professional', desc: 'X-ray chest, 2 views', charge: 86.00 }] },
];
const charges = exams.flatMap((exam) => exam.rows.map(({ part, ...row }) => ({ date: exam.date, doctor: exam.doctor, ...row })));
const activity = [
  { date: '2026-03-16', acc: exams[0].acc, desc: 'INS PAYMENT BLUE HARBOR PPO', insPaid: 198.40 },
  { date: '2026-03-16', acc: exams[0].acc, desc: 'CONTRACTUAL ADJ BLUE HARBOR', adjustment: 163.60 },
  { date: '2026-03-20', acc: exams[0].acc, desc: 'PATIENT PAYMENT ONLINE - THANK YOU', patientPaid: 49.60 },
  { date: '2026-03-30', acc: exams[1].acc, desc: 'INS PAYMENT BLUE HARBOR PPO', insPaid: 616.00 },
  { date: '2026-03-30', acc: exams[1].acc, desc: 'CONTRACTUAL ADJ BLUE HARBOR', adjustment: 975.00 },
];
for (const row of activity) if (row.adjustment) row.adjLabel = row.desc;
const items = [...charges, ...activity.map(({ acc, ...row }) => row)];

const content = {
  kind: 'statement',
  header: {
    practice: 'Corlane Valley Radiology Associates, P.C.',
    practiceAddress: ['PO Box 30417', 'Corlane, OR 97408'],
    practicePhone: '(541) 555-0142',
    npi: '1902847361',
    tin: '93-1187420',
    patient: 'Oswin T. Halvorsen',
    guarantor: 'Marit L. Halvorsen',
    account: 'CVR-771904',
    statementDate: '2026-04-06',
    dueDate: '2026-05-01',
    insurance: 'Blue Harbor PPO',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const tr = (v) => money(v, { comma: true, credit: 'trailing' }, true);
  const blocks = exams.map((exam) => `<tbody class="exam"><tr class="eh"><td colspan="3">Exam ${date(exam.date, 'mdy')} &nbsp;&middot;&nbsp; Accession ${esc(exam.acc)}</td><td colspan="2" class="rd">Interpreted by ${esc(exam.doctor)}</td></tr>
<tr class="wh"><td colspan="5">Performed at ${esc(exam.where)}.${exam.hospital ? ' The hospital bills the technical component (equipment and technologist) on its own bill.' : ' We own this office and bill both components.'}</td></tr>
${exam.rows.map((row) => `<tr><td>${esc(row.code)}</td><td>${esc(row.modifiers)}</td><td>${row.part}</td><td>${esc(row.desc)}</td><td class="amt">${m(row.charge)}</td></tr>`).join('\n')}</tbody>`).join('\n');
  const posted = activity.map((row) => `<tr><td>${date(row.date, 'mdyy')}</td><td>${esc(row.acc)}</td><td>${esc(row.desc)}</td><td class="amt">${tr(row.insPaid || row.adjustment || row.patientPaid)}</td></tr>`).join('\n');
  const body = `<table class="head"><tr><td><div class="name">${esc(h.practice)}</div><div class="sm">Professional services of your radiologists<br>${esc(h.practiceAddress.join(', '))} &middot; ${esc(h.practicePhone)}<br>NPI ${esc(h.npi)} &middot; TIN ${esc(h.tin)}</div></td>
<td class="due"><div>Statement date ${date(h.statementDate, 'mdy')}</div><div>Account ${esc(h.account)}</div><div class="big">AMOUNT DUE $${m(h.balanceDue)}</div><div>Due by ${date(h.dueDate, 'mdy')}</div></td></tr></table>
<table class="who"><tr><td><i>Guarantor</i><br>${esc(h.guarantor)}<br>1146 Orchard Bend Dr<br>Corlane, OR 97404</td><td><i>Patient</i><br>${esc(h.patient)}</td><td><i>Insurance on file</i><br>${esc(h.insurance)}<br>ID BHP 884 20 1187</td></tr></table>
<p class="why">A radiologist is a doctor who reads your X-ray, CT or MRI images and reports to the doctor who ordered them. You did not meet our doctors; this bill is for their reading and report. Where an exam was done at a hospital you will also get the hospital's bill.</p>
<table class="svc"><thead><tr><th>CPT</th><th>Mod</th><th>Component</th><th>Description</th><th class="amt">Charge</th></tr></thead>
${blocks}</table>
<div class="cap">Payments and adjustments</div>
<table class="act"><thead><tr><th>Posted</th><th>Accession</th><th>Transaction</th><th class="amt">Amount</th></tr></thead><tbody>${posted}</tbody></table>
<table class="tot"><tr><td>Previous balance</td><td class="amt">0.00</td></tr><tr><td>Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${tr(h.totalInsPaid)}</td></tr><tr><td>Adjustments</td><td class="amt">${tr(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${tr(h.totalPatientPaid)}</td></tr><tr class="b"><td>Amount due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="note">Your ${date('2026-03-03', 'mdy')} chest X-ray was sent to ${esc(h.insurance)} on ${date('2026-03-09', 'mdy')} and is still pending; its $86.00 is in the amount due until the plan pays. Of the MRI, $154.00 is your 20% coinsurance.</p>`;
  return page({
    title: 'Radiology Statement', font, size: '8.5pt', margin: '0.55in', body, css: `
  .head { width: 100%; border-bottom: 1px solid #000; } .name { font-size: 13pt; font-weight: bold; } .sm { font-size: 7.5pt; }
  .due { text-align: right; font-size: 8pt; } .big { font-size: 12pt; font-weight: bold; margin: 3pt 0; padding: 2pt 4pt; border: 1.5px solid #000; display: inline-block; }
  .who { width: 100%; margin: 6pt 0; } .who td { width: 33%; padding-right: 8pt; } .who i { font-size: 7pt; color: #555; }
  .why { font-size: 7.5pt; background: #f1f1ea; padding: 4pt; }
  .svc { width: 100%; } .svc th { border-bottom: 1.5px solid #000; padding: 2pt 4pt; } .svc td { padding: 1.5pt 4pt; }
  .eh td { font-weight: bold; border-top: 1px solid #777; padding-top: 5pt; } .rd { text-align: right; } .wh td { font-style: italic; font-size: 7.5pt; color: #333; }
  .cap { font-weight: bold; margin-top: 10pt; border-bottom: 1.5px solid #000; } .act { width: 100%; } .act td, .act th { padding: 1.5pt 4pt; } .act th { font-size: 7.5pt; }
  .tot { margin: 8pt 0 0 auto; width: 40%; } .tot td { padding: 1pt 4pt; } .tot .b td { font-weight: bold; border-top: 1px solid #000; }
  .note { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'radiology-reads-tc-26-exam-blocks-activity-trailing-x2',
  font: 'DejaVu Serif',
  features: 'radiology group bill for reads: amount due boxed at the top right with statement date, account and due date; guarantor, patient and insurance in three columns under italic labels; a note on what a radiologist bills; one block per exam under a bold heading (exam date, accession, "Interpreted by" the radiologist at the right) with where it was done in italics; hospital exams billed 26 only, an office exam as a TC row and a 26 row of one code; Component column; plan payments, contractual adjustments and an online payment in an activity list keyed to the accession with a trailing minus; totals as a label column at the foot right from a previous balance of 0.00; a pending claim and coinsurance in a sentence; MM/DD/YYYY and MM/DD/YY',
  content,
  layout,
};
