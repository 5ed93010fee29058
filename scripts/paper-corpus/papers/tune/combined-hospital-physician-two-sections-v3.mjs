// A health system's single statement for the hospital and its employed
// physicians: one guarantor, two accounts. The totals come first, in a
// summary table of one row a section and a total row; then FACILITY CHARGES
// (hospital account: Rev and CPT/HCPCS columns, revenue-only rows, credits as
// rows with CR in one Amount column, a section balance) and, on page 2 under
// a running header, PROFESSIONAL CHARGES (physician account: a Physician
// column, code and modifier apart, credits as columns). The two sections come
// from two billing systems and print dates their own way.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const HB = 'HB40028813';
const REMIT = ['PO Box 60418', 'Spokane, WA 99228-0418'];
const PB = 'PB7720194';
const facility = [
  { date: '2026-02-14', rev: '0450', code: '99284', desc: 'Emergency department visit, level 4', qty: 1, charge: 2140.00 },
  { date: '2026-02-14', rev: '0300', code: '80053', desc: 'Comprehensive metabolic panel', qty: 1, charge: 186.00 },
  { date: '2026-02-14', rev: '0300', code: '85025', desc: 'Complete blood count, automated differential', qty: 1, charge: 94.00 },
  { date: '2026-02-14', rev: '0301', code: '84484', desc: 'Troponin, quantitative', qty: 2, charge: 256.00 },
  { date: '2026-02-14', rev: '0324', code: '71046', desc: 'X-ray chest, 2 views', qty: 1, charge: 412.00 },
  { date: '2026-02-14', rev: '0730', code: '93005', desc: 'Electrocardiogram, tracing only', qty: 1, charge: 168.00 },
  { date: '2026-02-14', rev: '0762', code: 'G0378', desc: 'Hospital observation service, per hour', qty: 18, charge: 1116.00 },
  { date: '2026-02-14', rev: '0250', code: '0250', desc: 'Pharmacy - general', qty: 3, charge: 57.30, revOnly: true },
  { date: '2026-02-14', rev: '0636', code: 'J2405', desc: 'Ondansetron HCl injection, per 1 mg', qty: 4, charge: 33.00 },
  { date: '2026-02-15', rev: '0258', code: '0258', desc: 'IV solutions', qty: 1, charge: 48.00, revOnly: true },
  { date: '2026-03-09', desc: 'Payment - Evergreen Mutual Health', insPaid: 2907.15 },
  { date: '2026-03-09', desc: 'Contractual allowance - Evergreen Mutual', adjustment: 1140.70, adjLabel: 'Contractual allowance - Evergreen Mutual' },
  { date: '2026-03-20', desc: 'Patient payment - online', patientPaid: 150.00 },
].map((row) => ({ account: HB, ...row }));
const professional = [
  { date: '2026-02-14', doctor: 'Nadia Oyelaran, MD', code: '99284', modifiers: '25', desc: 'Emergency dept visit, moderate', charge: 845.00, insPaid: 298.44, adjustment: 472.36, patientPaid: 35.00 },
  { date: '2026-02-14', doctor: 'Nadia Oyelaran, MD', code: '93010', desc: 'ECG interpretation and report', charge: 54.00, insPaid: 14.40, adjustment: 36.00 },
  { date: '2026-02-14', doctor: 'Theo Marchetti, MD', code: '71046', modifiers: '26', desc: 'Chest x-ray, 2 views - reading', charge: 96.00, insPaid: 28.80, adjustment: 60.00 },
  { date: '2026-02-14', doctor: 'Samir Halvorsen, DO', code: '99222', desc: 'Initial hospital care, moderate', charge: 410.00, insPaid: 152.80, adjustment: 219.00 },
  { date: '2026-02-15', doctor: 'Samir Halvorsen, DO', code: '99238', desc: 'Hospital discharge day, 30 min or less', charge: 198.00, insPaid: 62.20, adjustment: 120.00 },
].map((row) => ({ account: PB, ...row }));
const items = [...facility, ...professional];
const fTotals = statementTotals(facility);
const pTotals = statementTotals(professional);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Riverbend Health',
    practiceAddress: ['1200 W Riverside Avenue', 'Spokane, WA 99201'],
    practicePhone: '(509) 555-0163',
    patient: 'Gideon Abernathy-Roos',
    guarantor: 'Gideon Abernathy-Roos',
    statementDate: '2026-04-02',
    dueDate: '2026-04-27',
    insurance: 'Evergreen Mutual Health Choice PPO',
    visitFrom: '2026-02-14',
    visitTo: '2026-02-15',
    ...totals,
  },
  lines: items.map(({ rev, revOnly, ...row }) => row),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true }));
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  const fRows = facility.map((row) => (row.charge
    ? `<tr><td>${date(row.date, 'mdyy')}</td><td>${row.rev}</td><td>${row.revOnly ? '' : esc(row.code)}</td><td>${esc(row.desc)}</td><td class="amt">${row.qty}</td><td class="amt">${m(row.charge)}</td></tr>`
    : `<tr class="cred"><td>${date(row.date, 'mdyy')}</td><td></td><td></td><td>${esc(row.desc)}</td><td></td><td class="amt">${cr(row.insPaid ?? row.adjustment ?? row.patientPaid)}</td></tr>`)).join('\n');
  const pRows = professional.map((row) => `<tr><td>${date(row.date, 'mdy')}</td><td class="nowrap">${esc(row.doctor)}</td><td>${esc(row.code)}</td><td>${esc(row.modifiers || '')}</td><td>${esc(row.desc)}</td>
<td class="amt">${m(row.charge)}</td><td class="amt">${m(row.insPaid)}</td><td class="amt">${m(row.adjustment)}</td><td class="amt">${m(row.patientPaid)}</td><td class="amt">${m(cents(row.charge - row.insPaid - row.adjustment - (row.patientPaid || 0)))}</td></tr>`).join('\n');
  const sumRow = (label, acct, t, cls = '') => `<tr class="${cls}"><td>${label}</td><td>${acct}</td><td class="amt">${m(t.totalCharges)}</td><td class="amt">${m(t.totalInsPaid)}</td><td class="amt">${m(t.totalAdjustments)}</td><td class="amt">${m(t.totalPatientPaid)}</td><td class="amt">${m(t.balanceDue)}</td></tr>`;
  const running = (n) => `<div class="run"><span>${esc(h.practice)} &middot; Statement for ${esc(h.guarantor)}</span><span>Statement date ${date(h.statementDate, 'month')}</span><span>Page ${n} of 2</span></div>`;
  const body = `${running(1)}
<div class="head"><div><div class="pn">${esc(h.practice)}</div><div class="tag">Riverbend Regional Medical Center &amp; Riverbend Physician Partners</div>
<div class="ad">${esc(h.practiceAddress.join(', '))}<br>Send payments to ${REMIT.join(', ')}<br>Billing questions ${esc(h.practicePhone)}, Mon-Fri 8 am-6 pm</div></div>
<div class="due"><div class="l">Please pay</div><div class="v">$${m(h.balanceDue)}</div><div class="l">by ${date(h.dueDate, 'month')}</div></div></div>
<div class="msg">One statement for your hospital and doctor bills. Your visit to our emergency department and observation unit is billed on two accounts: the hospital's charges for the room, tests and supplies, and the charges of the physicians who cared for you.</div>
<table class="ids"><tr><td><span>Guarantor</span>${esc(h.guarantor)}</td><td><span>Patient</span>${esc(h.patient)}</td><td><span>Visit</span>${date(h.visitFrom, 'mdy')} - ${date(h.visitTo, 'mdy')}</td><td><span>Insurance</span>${esc(h.insurance)}</td></tr></table>
<table class="sum"><thead><tr><th>Section</th><th>Account</th><th class="amt">Charges</th><th class="amt">Insurance<br>Payments</th><th class="amt">Adjustments</th><th class="amt">Your<br>Payments</th><th class="amt">Balance</th></tr></thead><tbody>
${sumRow('Facility charges', HB, fTotals)}
${sumRow('Professional charges', PB, pTotals)}
${sumRow('Total', '', totals, 'tot')}
</tbody></table>
<div class="sec">FACILITY CHARGES <span>Riverbend Regional Medical Center &middot; Hospital Account ${HB} &middot; Outpatient observation</span></div>
<table class="t"><thead><tr><th>Date</th><th>Rev</th><th>CPT/HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th></tr></thead><tbody>
${fRows}
<tr class="tot"><td colspan="5">Facility balance</td><td class="amt">${m(fTotals.balanceDue)}</td></tr></tbody></table>
<div class="fine">Observation is an outpatient service. Your plan applied $250.00 of the facility charges to your emergency copay and $212.45 to coinsurance; you paid $150.00 online on 03/20/26.</div>
<div class="cont">Professional charges continue on page 2.</div>
<div class="pb"></div>
${running(2)}
<div class="sec">PROFESSIONAL CHARGES <span>Riverbend Physician Partners &middot; Physician Account ${PB}</span></div>
<table class="t"><thead><tr><th>Service Date</th><th>Physician</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Charges</th><th class="amt">Ins Paid</th><th class="amt">Adjust</th><th class="amt">Pt Paid</th><th class="amt">Balance</th></tr></thead><tbody>
${pRows}
<tr class="tot"><td colspan="5">Professional balance</td><td class="amt">${m(pTotals.totalCharges)}</td><td class="amt">${m(pTotals.totalInsPaid)}</td><td class="amt">${m(pTotals.totalAdjustments)}</td><td class="amt">${m(pTotals.totalPatientPaid)}</td><td class="amt">${m(pTotals.balanceDue)}</td></tr></tbody></table>
<div class="fine">Physicians who treat you in the hospital bill separately from the hospital. Dr. Marchetti read your x-ray; the hospital's charge for taking it is in the facility section.</div>
<div class="box"><b>Financial assistance.</b> If your household income is at or below 300% of the federal poverty level you may qualify for a discount of up to 100%. Apply within 240 days of your first statement. A payment plan of as little as $25.00 a month is available for balances under $1,000.00.</div>
<div class="stub"><div class="cut">Detach and return with your payment</div>
<table><tr><td><span>Guarantor</span>${esc(h.guarantor)}</td><td><span>Hospital account</span>${HB}</td><td><span>Physician account</span>${PB}</td><td><span>Amount due</span>$${m(h.balanceDue)}</td><td><span>Amount enclosed</span>$ ________</td></tr></table>
<div class="to">${esc(h.practice)}<br>${REMIT.join('<br>')}</div></div>`;
  return page({
    title: 'Statement', font, size: '8pt', margin: '0.5in', body, css: `
  .run { display: flex; justify-content: space-between; font-size: 6.8pt; color: #555; border-bottom: 0.5px solid #999; margin-bottom: 6pt; }
  .head { display: flex; justify-content: space-between; } .pn { font-size: 17pt; font-weight: bold; color: #274b6d; } .tag { font-style: italic; } .ad { margin-top: 3pt; font-size: 7.4pt; }
  .due { border: 2px solid #274b6d; padding: 4pt 12pt; text-align: center; } .due .v { font-size: 16pt; font-weight: bold; } .due .l { font-size: 7.4pt; }
  .msg { margin: 6pt 0; padding: 4pt 6pt; background: #eef2f6; }
  .ids { width: 100%; margin-bottom: 6pt; } .ids td { border: 1px solid #9fb3c6; padding: 2pt 4pt; } .ids span { display: block; font-size: 6.4pt; color: #274b6d; text-transform: uppercase; }
  .sum { width: 100%; } .sum th { border-bottom: 1px solid #274b6d; font-size: 7pt; vertical-align: bottom; padding: 1pt 4pt; } .sum td { padding: 1.5pt 4pt; }
  .tot td { font-weight: bold; border-top: 1px solid #274b6d; }
  .sec { margin: 10pt 0 3pt; background: #274b6d; color: #fff; font-weight: bold; padding: 2pt 5pt; } .sec span { font-weight: normal; font-size: 7.4pt; margin-left: 8pt; }
  .t { width: 100%; } .t th { border-bottom: 1px solid #274b6d; font-size: 7.2pt; padding: 1.5pt 3pt; } .t td { padding: 1.5pt 3pt; border-bottom: 0.5px solid #dde4ea; }
  .cred td { font-style: italic; }
  .fine { font-size: 7.2pt; margin-top: 4pt; }
  .pb { break-after: page; } .cont { margin-top: 14pt; text-align: right; font-style: italic; }
  .box { margin-top: 10pt; border: 1px solid #9fb3c6; padding: 4pt 6pt; font-size: 7.4pt; }
  .stub { margin-top: 18pt; border-top: 1.5px dashed #555; padding-top: 4pt; } .cut { font-size: 6.8pt; text-align: center; margin-bottom: 4pt; }
  .stub table { width: 100%; } .stub td { border: 1px solid #9fb3c6; padding: 2pt 4pt; } .stub span { display: block; font-size: 6.4pt; text-transform: uppercase; }
  .to { margin: 8pt 0 0 3.2in; }`,
  });
}

export default {
  name: 'combined-hospital-physician-two-sections-v3',
  font: 'DejaVu Serif',
  features: 'health system\'s single statement for its hospital and employed physicians: running header with page n of 2; amount to pay in a box at the top right; guarantor, patient, visit dates and insurance in a row of headed cells; totals first in a summary table (a row for each section with its account, a total row: charges, insurance payments, adjustments, your payments, balance); FACILITY CHARGES under a dark bar with the hospital account: Rev and CPT/HCPCS columns, two revenue-only rows, Qty, one Amount column with the plan payment, contractual allowance and patient payment as italic rows with CR, a section balance; PROFESSIONAL CHARGES on page 2 with the physician account: Physician column naming three doctors, CPT and Mod apart, credits as columns (Ins Paid, Adjust, Pt Paid) and a line balance; copay and coinsurance in a sentence; financial assistance with amounts in sentences; street address in the letterhead and a PO box to send payments to; remit stub with both accounts; MM/DD/YY in the facility section, MM/DD/YYYY in the professional one, "April 2, 2026" in the header',
  content,
  layout,
};
