// An outpatient imaging center's statement for three exams: the account
// facts, amount due and contact details in a shaded sidebar on the right,
// the exams in a grid whose credit columns start with what was paid at
// check-in, then the insurance payment and adjustment, and a balance per
// exam. The pre-service estimates are compared in a sentence under it.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-05-06', code: '72148', desc: 'MRI Lumbar Spine without Contrast', charge: 2450.00, patientPaid: 150.00, insPaid: 812.40, adjustment: 1187.60 },
  { date: '2025-05-20', code: '73721', modifiers: 'RT', desc: 'MRI Lower Extremity Joint without Contrast', charge: 2180.00, patientPaid: 150.00, insPaid: 731.06, adjustment: 1048.94 },
  { date: '2025-06-02', code: '76700', desc: 'Ultrasound Abdomen Complete', charge: 690.00, patientPaid: 50.00, insPaid: 198.72, adjustment: 391.28 },
];
const estimates = [450.00, 400.00, 100.00];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Clearwater Outpatient Imaging',
    practiceAddress: ['615 Harbor Crest Drive, Suite 100', 'Tacoma Heights, WA 98407'],
    practicePhone: '253-555-0117',
    npi: '1497730218',
    patient: 'Desmond Achterberg',
    account: 'CWI-0088314',
    statementDate: '2025-06-30',
    dueDate: '2025-07-25',
    insurance: 'Evergreen Mutual Health',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const rows = c.lines.map((item) => {
    const left = cents(item.charge - item.patientPaid - item.insPaid - item.adjustment);
    return `<tr><td class="nowrap">${date(item.date, 'dmon')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td>
<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.patientPaid)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(left)}</td></tr>`;
  });
  const estimate = cents(estimates.reduce((a, b) => a + b, 0));
  const share = cents(h.balanceDue + h.totalPatientPaid);
  const body = `<div class="wrap"><div class="main">
<div class="name">${esc(h.practice)}</div><div class="tag">MRI &middot; CT &middot; Ultrasound &middot; Mammography</div>
<h2>Statement of Imaging Services</h2>
<p>Dear ${esc(h.patient)}, ${esc(h.insurance)} has processed the exams below. The amount in the last column is what remains after your insurance and what you paid when you checked in.</p>
<table class="grid"><tr><th>Exam Date</th><th>Exam</th><th>CPT</th><th>Mod</th><th class="amt">Charge</th><th class="amt">Paid at<br>Check-In</th><th class="amt">Insurance<br>Paid</th><th class="amt">Insurance<br>Adjustment</th><th class="amt">Remaining</th></tr>
${rows.join('\n')}
<tr class="tot"><td></td><td>Totals</td><td></td><td></td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<p>Before your exams we estimated your share at ${m(estimate)} in all. Your plan set your share at ${m(share)}, of which you paid ${m(h.totalPatientPaid)} at check-in.
An estimate is not a promise of what your plan will pay.</p>
<p class="small">Your images were read by radiologists of Puget Imaging Physicians, who bill for the reading on their own statement. Clearwater Outpatient Imaging NPI ${esc(h.npi)}.</p>
</div>
<div class="side"><div class="due"><div>Amount Due</div><div class="big">${m(h.balanceDue)}</div><div>Please pay by<br>${date(h.dueDate, 'dmon')}</div></div>
<table class="facts"><tr><td>Account</td></tr><tr><td><b>${esc(h.account)}</b></td></tr><tr><td>Patient</td></tr><tr><td><b>${esc(h.patient)}</b></td></tr>
<tr><td>Statement Date</td></tr><tr><td><b>${date(h.statementDate, 'dmon')}</b></td></tr><tr><td>Insurance</td></tr><tr><td><b>${esc(h.insurance)}</b></td></tr></table>
<div class="contact"><b>Questions?</b><br>${esc(h.practicePhone)}<br>${lines(h.practiceAddress)}</div>
<div class="contact"><b>Pay online</b><br>clearwaterimg.example<br>Have your account number ready.</div></div></div>`;
  return page({
    title: 'Imaging Statement', font, size: '7.5pt', body, css: `
  .wrap { display: flex; gap: 10pt; } .main { flex: 1; } .side { width: 1.45in; background: #ececec; padding: 6pt; }
  .name { font-size: 14pt; font-weight: bold; } .tag { font-size: 7.5pt; color: #444; } h2 { font-size: 11pt; margin: 10pt 0 4pt; }
  .grid { width: 100%; } .grid th { background: #333; color: #fff; padding: 2pt 3pt; vertical-align: bottom; } .grid td { padding: 3pt; border-bottom: 1px solid #bbb; }
  .tot td { font-weight: bold; border-top: 1.5px solid #000; }
  .due { background: #fff; border: 1px solid #000; text-align: center; padding: 4pt; } .big { font-size: 15pt; font-weight: bold; }
  .facts { margin-top: 8pt; } .facts td { padding: 0; } .facts tr:nth-child(odd) td { font-size: 7pt; padding-top: 4pt; }
  .contact { margin-top: 10pt; font-size: 7.5pt; } .small { font-size: 7pt; }`,
  });
}

export default {
  name: 'imaging-center-sidebar-checkin-paid-k1',
  font: 'DejaVu Sans',
  features: 'imaging center statement: facts and amount due in a shaded sidebar on the right with labels over values; exam grid whose credit columns start with Paid at Check-In, then Insurance Paid and Insurance Adjustment, with a Remaining column; white-on-dark headings; totals row; the estimate and share in sentences; the reading radiologists named as billing apart; DD-MON-YYYY',
  content,
  layout,
};
