// A counselor in solo practice prints a monthly statement that doubles as a
// superbill the client may send to the plan: the counselor's license, NPI
// and tax ID at the top, the diagnosis code, one line a session with the full
// fee, the sliding-scale reduction and what the client paid in columns of
// their own, and a late-cancellation fee with no code.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const slide = 0.4;
const sessions = [
  { date: '2025-09-03', code: '90837', desc: 'Psychotherapy, 60 min', charge: 180.00, paid: true, pos: '02' },
  { date: '2025-09-10', code: '90834', desc: 'Psychotherapy, 45 min', charge: 150.00, paid: true, pos: '11' },
  { date: '2025-09-17', code: '90847', desc: 'Family psychotherapy w/ client present, 50 min', charge: 170.00, paid: true, pos: '11' },
  { date: '2025-09-24', desc: 'Late cancellation (less than 24 hrs notice)', charge: 50.00, paid: false, flat: true },
  { date: '2025-09-30', code: '90837', desc: 'Psychotherapy, 60 min', charge: 180.00, paid: false, pos: '02' },
];
const items = sessions.map(({ paid, flat, ...row }) => {
  const adjustment = flat ? 0 : cents(row.charge * slide);
  return {
    ...row,
    ...(adjustment ? { adjustment } : {}),
    ...(paid ? { patientPaid: cents(row.charge - adjustment) } : {}),
  };
});
const forward = 0;
const totals = statementTotals(items, forward);

const content = {
  kind: 'statement',
  header: {
    practice: 'Juniper Hollow Counseling, PLLC',
    doctor: 'Maren Ostrowski, LCSW',
    npi: '1679453208',
    tin: '84-2910637',
    practiceAddress: ['118 Quarry Street, Office 2B', 'Fenwick, VT 05674'],
    practicePhone: '802-555-0149',
    patient: 'Talia Brennagh',
    account: 'TB-0422',
    statementDate: '2025-10-01',
    dueDate: '2025-10-15',
    totalCharges: totals.totalCharges,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { dollar: true }));
  const yours = (row) => cents(row.charge - (row.adjustment || 0));
  const rows = c.lines.map((row) => `<tr><td>${date(row.date, 'short')}</td><td>${row.pos || ''}</td><td>${esc(row.code || '')}</td><td>${esc(row.desc)}</td>
<td class="amt">${m(row.charge)}</td><td class="amt">${row.adjustment ? money(row.adjustment, { dollar: true, credit: 'minus' }, true) : ''}</td><td class="amt">${m(yours(row))}</td><td class="amt">${m(row.patientPaid)}</td></tr>`).join('\n');
  const body = `<table class="lh"><tr><td><div class="who">${esc(h.doctor)}</div><div>Licensed Clinical Social Worker &middot; VT Lic. 089.0134221</div><div>${esc(h.practice)}</div>
<div>${esc(h.practiceAddress[0])}, ${esc(h.practiceAddress[1])} &middot; ${esc(h.practicePhone)}</div></td>
<td class="ids"><div>NPI: ${esc(h.npi)}</div><div>Tax ID: ${esc(h.tin)}</div></td></tr></table>
<h1>Statement of Services</h1>
<table class="grid"><tr><td><span>Client</span>${esc(h.patient)}</td><td><span>Client ID</span>${esc(h.account)}</td><td><span>Date of statement</span>${date(h.statementDate, 'month')}</td><td><span>Please pay by</span>${date(h.dueDate, 'month')}</td></tr>
<tr><td colspan="2"><span>Diagnosis (ICD-10)</span>F43.23 Adjustment disorder with mixed anxiety and depressed mood</td><td colspan="2"><span>Fee arrangement</span>Self-pay, sliding scale tier C (40% reduction) through 12/31/2025</td></tr></table>
<table class="items"><thead><tr><th>Date</th><th>POS</th><th>CPT</th><th>Service</th><th class="amt">Full Fee</th><th class="amt">Sliding<br>Scale Adj.</th><th class="amt">Your Fee</th><th class="amt">Paid</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="4">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${money(h.totalAdjustments, { dollar: true }, true)}</td><td class="amt">${m(cents(h.totalCharges - h.totalAdjustments))}</td><td class="amt">${m(h.totalPatientPaid)}</td></tr></tbody></table>
<div class="due">Balance due: ${m(h.balanceDue)}</div>
<p>POS 02 = telehealth, 11 = office. Late cancellations are not reduced by the sliding scale and are not billable to insurance.
If you submit this statement to your insurance for out-of-network reimbursement, send it with the full fees shown; your plan decides what it repays to you.</p>
<p class="sig">Signature of provider: <i>M. Ostrowski</i> &nbsp;&nbsp; Date: ${date(h.statementDate, 'mdy')}</p>`;
  return page({
    title: 'Statement of Services', font, size: '9pt', body, css: `
  .lh { width: 100%; border-bottom: 2px solid #555; } .lh td { padding-bottom: 6pt; } .who { font-size: 14pt; } .ids { text-align: right; vertical-align: bottom; }
  h1 { font-size: 12pt; font-weight: normal; letter-spacing: 2pt; text-transform: uppercase; text-align: center; margin: 12pt 0 8pt; }
  .grid { width: 100%; } .grid td { border: 1px solid #999; padding: 3pt 5pt; width: 25%; } .grid span { display: block; font-size: 7pt; color: #555; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 1px dotted #aaa; }
  .tot td { font-weight: bold; border-bottom: 1px solid #000; }
  .due { text-align: right; font-size: 11pt; font-weight: bold; margin: 8pt 0; } p { font-size: 8pt; } .sig { margin-top: 20pt; }`,
  });
}

export default {
  name: 'counselor-sliding-fee-columns-superbill-m2',
  font: 'P052',
  features: 'solo counselor statement that doubles as a superbill: letterhead with license, NPI and Tax ID; a boxed grid of small labels over values (client, client ID, dates, diagnosis, fee arrangement); POS column; Full Fee, Sliding Scale Adj. (leading minus), Your Fee and Paid columns; a late-cancellation line without a code or reduction; totals row; M/D/YY lines and "October 1, 2025" header dates',
  content,
  layout,
};
