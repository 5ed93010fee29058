// A radiology group's professional-fee statement: a shaded strip of four
// small labels over values across the top, a box that says why a second bill
// came, exams with accession number, a Mod column of 26, the reading
// radiologist in a column of its own and where the images were taken, and
// credits in columns ending with what the patient still owes on each exam.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const rows = [
  ['2025-01-08', 'RA2501080417', '71046', 'X-ray chest, 2 views', 'Marcus Feld, MD', 'Lakeside Medical Center', 96.00, 31.20, 52.80, 0],
  ['2025-01-08', 'RA2501080418', '74177', 'CT abdomen & pelvis with contrast', 'Marcus Feld, MD', 'Lakeside Medical Center', 612.00, 148.40, 389.50, 50.00],
  ['2025-02-14', 'OI2502140092', '76700', 'Ultrasound abdomen, complete', 'Helene Adeyemi, MD', 'Northgate Outpatient Imaging', 238.00, 61.35, 151.65, 0],
  ['2025-02-14', 'OI2502140093', '77067', 'Screening mammography, bilateral', 'Helene Adeyemi, MD', 'Northgate Outpatient Imaging', 184.00, 58.70, 125.30, 0],
];
const items = rows.map(([d, acc, code, desc, doctor, site, charge, insPaid, adjustment, patientPaid]) => ({
  date: d, code, modifiers: '26', desc, doctor, charge, insPaid, adjustment, patientPaid,
  balance: cents(charge - insPaid - adjustment - patientPaid), acc, site,
}));
// A credit cell printed as a dash holds no amount.
const truthItems = items.map(({ acc, site, ...rest }) => Object.fromEntries(Object.entries(rest).filter(([, v]) => v !== 0)));
const totals = statementTotals(truthItems);

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Valley Radiology Associates, P.C.',
    practiceAddress: ['PO Box 44781', 'Harrisburg, PA 17106-4781'],
    practicePhone: '(717) 555-0126',
    npi: '1487260935',
    tin: '23-4419087',
    patient: 'Gretchen Abernathy',
    account: 'SVR-0093318',
    statementDate: '2025-03-17',
    dueDate: '2025-04-10',
    insurance: 'Keystone Mutual PPO',
    ...totals,
  },
  lines: truthItems,
  detail: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true, dollar: true });
  const d = (iso) => date(iso, 'mon');
  const blank = (v) => (v ? m(v) : '&mdash;');
  const body = `<div class="head"><div><div class="nm">${esc(h.practice)}</div><div>Diagnostic &amp; Interventional Radiology</div>${lines(h.practiceAddress)}</div>
<div class="ids">Billing Questions ${esc(h.practicePhone)}<br>Group NPI ${esc(h.npi)}<br>Tax ID ${esc(h.tin)}</div></div>
<table class="strip"><tr><td><span>ACCOUNT NO.</span>${esc(h.account)}</td><td><span>PATIENT</span>${esc(h.patient)}</td><td><span>STATEMENT DATE</span>${d(h.statementDate)}</td><td><span>PLEASE PAY BY</span>${d(h.dueDate)}</td><td class="owe"><span>YOU OWE</span>${m(h.balanceDue)}</td></tr></table>
<div class="why"><b>Why am I getting a bill from a radiology group?</b> When you have an X-ray, CT, ultrasound or mammogram, the hospital or imaging center bills for the equipment and staff. A board-certified radiologist from our group reads your images and reports to your doctor; that reading is billed by us, separately. Insurance on file: <b>${esc(h.insurance)}</b>.</div>
<table class="t"><tr><th>Service Date</th><th>Accession #</th><th>CPT</th><th>Mod</th><th>Exam</th><th>Reading Radiologist</th><th class="amt">Charge</th><th class="amt">Insurance<br>Paid</th><th class="amt">Insurance<br>Discount</th><th class="amt">Your<br>Payments</th><th class="amt">You<br>Owe</th></tr>
${c.detail.map((l) => `<tr><td class="nowrap">${d(l.date)}</td><td>${esc(l.acc)}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers)}</td><td>${esc(l.desc)}<div class="site">Performed at ${esc(l.site)}</div></td><td>${esc(l.doctor)}</td><td class="amt">${m(l.charge)}</td><td class="amt">${blank(l.insPaid)}</td><td class="amt">${blank(l.adjustment)}</td><td class="amt">${blank(l.patientPaid)}</td><td class="amt">${m(l.balance)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="6">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>Your insurance has paid its share of every exam above. The insurance discount is the amount our contract with ${esc(h.insurance)} does not let us bill you. We received your payment of ${m(h.totalPatientPaid)} on Feb 3, 2025 &mdash; thank you.</p>
<div class="payb"><b>Pay online</b> at svrad.example/billpay &nbsp;|&nbsp; <b>Pay by phone</b> ${esc(h.practicePhone)}, Mon&ndash;Fri 8 a.m.&ndash;5 p.m. &nbsp;|&nbsp; Please write your account number on your check.</div>`;
  return page({
    title: 'Radiology Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; margin-bottom: 8pt; } .nm { font-size: 13pt; font-weight: bold; } .ids { text-align: right; }
  .strip { width: 100%; background: #e3e8ee; margin-bottom: 8pt; } .strip td { padding: 4pt 6pt; font-size: 9.5pt; } .strip span { display: block; font-size: 6.5pt; letter-spacing: 0.5pt; color: #333; }
  .owe { font-weight: bold; background: #c9d3df; } .why { border-left: 4px solid #7a8ca3; padding: 3pt 8pt; margin-bottom: 8pt; }
  .t { width: 100%; } .t th { border-bottom: 1.5px solid #000; padding: 2pt 3pt; vertical-align: bottom; font-size: 7.5pt; } .t td { padding: 3pt 3pt; border-bottom: 0.5px solid #bbb; }
  .site { font-size: 7pt; font-style: italic; color: #444; } .tot td { font-weight: bold; border-top: 1.5px solid #000; border-bottom: none; }
  .payb { margin-top: 12pt; padding: 5pt; border: 1px solid #7a8ca3; text-align: center; }`,
  });
}

export default {
  name: 'radiology-profee-strip-reader-column-p1',
  font: 'P052',
  features: 'radiology group professional-fee statement: group NPI and Tax ID at the right of the letterhead; shaded strip of small capital labels over values (account, patient, statement date, pay by, you owe); "why a bill from a radiology group" note naming the plan; Accession # and Mod 26 columns; Reading Radiologist column naming two doctors; where performed in small italics under the exam; credit columns (Insurance Paid, Insurance Discount, Your Payments) with a dash for none and a You Owe column; totals row; Mon D, YYYY',
  content,
  layout,
};
