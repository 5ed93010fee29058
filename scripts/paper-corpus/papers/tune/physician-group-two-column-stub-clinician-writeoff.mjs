// A multispecialty physician group's statement from a small-practice
// program: the remit stub on top in two columns (the return address and the
// guarantor's mailing block at the left, a bordered grid of Statement Date,
// Account No., Pay This Amount and a blank Amount Enclosed at the right),
// then the patient in a box at the right beside the group's name; each visit
// line names its clinician and carries its fee with Plan Paid, Write-Off and
// You Paid in columns and what remains; the aging of the balance in a row of
// boxes; "Feb 3, 2026" dates; no "$" but on the stub.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-12-08', doctor: 'Harriet Oyelaran, MD', code: '99214', desc: 'Office/outpatient visit, est pt, moderate', charge: 248.00, insPaid: 131.17, adjustment: 71.83, patientPaid: 45.00 },
  { date: '2025-12-08', doctor: 'Harriet Oyelaran, MD', code: '83036', desc: 'Hemoglobin A1c', charge: 54.00, insPaid: 16.42, adjustment: 37.58 },
  { date: '2026-01-06', doctor: 'Benedikt Sørlie, DPM', code: '11721', desc: 'Debridement of nails, 6 or more', charge: 165.00, insPaid: 58.30, adjustment: 63.70 },
  { date: '2026-01-06', doctor: 'Benedikt Sørlie, DPM', code: '11055', desc: 'Paring of benign lesion, single', charge: 118.00, insPaid: 33.88, adjustment: 50.12 },
  { date: '2026-02-03', doctor: 'Harriet Oyelaran, MD', code: '99213', desc: 'Office/outpatient visit, est pt, low', charge: 172.00, patientPaid: 45.00 },
  { date: '2026-02-03', doctor: 'Lucia Fairbairn, NP', code: '90471', desc: 'Immunization administration', charge: 38.00 },
  { date: '2026-02-03', doctor: 'Lucia Fairbairn, NP', code: '90715', desc: 'Tdap vaccine, 7 yrs or older, IM', charge: 79.00 },
];
const totals = statementTotals(items);
const remaining = (item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
// What is owed on the older visits is past 30 days; the February visit is current.
const aging = { current: cents(items.slice(4).reduce((s, item) => s + remaining(item), 0)), d30: cents(items.slice(2, 4).reduce((s, item) => s + remaining(item), 0)), d60: cents(items.slice(0, 2).reduce((s, item) => s + remaining(item), 0)) };

const content = {
  kind: 'statement',
  header: {
    practice: 'Tidewater Medical Partners',
    practiceAddress: ['PO Box 61420', 'Norfolk, VA 23506'],
    practicePhone: '757-555-0126',
    patient: 'Rosalind Achterberg',
    account: 'TMP-0088215',
    statementDate: '2026-02-17',
    dueDate: '2026-03-09',
    insurance: 'Chesapeake Care Alliance',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const row = (item) => `<tr><td class="nowrap">${date(item.date, 'mon')}</td><td>${esc(item.doctor)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td>`
    + `<td class="amt">${money(remaining(item))}</td></tr>`;
  const body = `<div class="stub"><div class="col"><div class="ret">${esc(h.practice)}<br>${esc(h.practiceAddress.join(', '))}</div>
<div class="small">ADDRESS SERVICE REQUESTED</div>
<div class="mail">ROSALIND ACHTERBERG<br>5128 GLENROCK RD<br>NORFOLK VA 23502-4417</div></div>
<div class="col"><table class="remit"><tr><th>Statement Date</th><th>Account No.</th></tr><tr><td>${date(h.statementDate, 'mon')}</td><td>${esc(h.account)}</td></tr>
<tr><th>Pay This Amount</th><th>Amount Enclosed</th></tr><tr><td class="big">${money(h.balanceDue, { dollar: true })}</td><td>$</td></tr></table>
<div class="small">Make checks payable to ${esc(h.practice)}. Write your account number on your check.</div></div></div>
<div class="cut">Please detach and return the top portion with your payment</div>
<div class="mid"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Questions? ${esc(h.practicePhone)}</div>
<div>Insurance on file: ${esc(h.insurance)}</div></div>
<div class="pbox"><div class="cap">PATIENT</div><div class="pname">${esc(h.patient)}</div><div>Acct ${esc(h.account)}</div><div>Please pay by ${date(h.dueDate, 'mon')}</div></div></div>
<table class="items"><thead><tr><th>Date of Svc</th><th>Clinician</th><th>Procedure</th><th>Description</th><th class="amt">Fee</th><th class="amt">Plan Paid</th><th class="amt">Write-Off</th>
<th class="amt">You Paid</th><th class="amt">Remaining</th></tr></thead><tbody>${c.lines.map(row).join('\n')}
<tr class="tot"><td colspan="4">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td>
<td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<table class="aging"><tr><th>Current</th><th>Over 30 Days</th><th>Over 60 Days</th><th>Over 90 Days</th><th>Please Pay</th></tr>
<tr><td>${money(aging.current)}</td><td>${money(aging.d30)}</td><td>${money(aging.d60)}</td><td>0.00</td><td><b>${money(h.balanceDue)}</b></td></tr></table>
<p class="small">Visits of Feb 3, 2026 have been sent to ${esc(h.insurance)} and are shown in full until the plan answers.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8.8pt', body, margin: '0.5in 0.55in', css: `
  .stub { display: flex; justify-content: space-between; gap: 20pt; } .col { width: 48%; } .ret { font-weight: bold; margin-bottom: 6pt; }
  .mail { margin-top: 14pt; line-height: 1.3; } .small { font-size: 7.5pt; margin-top: 4pt; }
  .remit { width: 100%; } .remit th, .remit td { border: 0.8px solid #000; padding: 2pt 5pt; width: 50%; } .remit th { font-size: 7.5pt; text-align: center; } .remit td { text-align: center; }
  .big { font-size: 11pt; font-weight: bold; } .cut { border-top: 1px dashed #000; margin: 12pt 0 10pt; text-align: center; font-size: 7pt; }
  .mid { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 13pt; font-weight: bold; }
  .pbox { border: 1.2px solid #000; padding: 5pt 10pt; min-width: 2.1in; } .cap { font-size: 7pt; letter-spacing: 1pt; } .pname { font-weight: bold; font-size: 10pt; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-bottom: 1.2px solid #000; padding: 2pt 3pt; font-size: 8pt; } .items td { padding: 3pt; }
  .tot td { border-top: 0.8px solid #000; font-weight: bold; } .aging { margin-top: 12pt; } .aging th, .aging td { border: 0.8px solid #000; padding: 2pt 10pt; text-align: center; }`,
  });
}

export default {
  name: 'physician-group-two-column-stub-clinician-writeoff',
  font: 'URW Gothic',
  features: 'physician-group statement with the remit stub on top in two columns (return address and mailing block left; a bordered grid of Statement Date, Account No., Pay This Amount and blank Amount Enclosed right); the patient in a box at the right; Clinician column before Procedure; Fee, Plan Paid, Write-Off, You Paid and Remaining columns; unpaid lines shown in full; an Account Totals row; aging in boxes; "Feb 3, 2026" dates; "$" only on the stub',
  content,
  layout,
};
