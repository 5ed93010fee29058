// An anesthesia care team's bill: the anesthesiologist's and the nurse
// anesthetist's lines (QK and QX) with start and stop times, minutes, base,
// time and total units, each with its clinician; then a section of payments
// and adjustments whose amounts end in a minus.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RATE = 74.00;
const MEHTA = 'Anjali Mehta, MD';
const KOWALCZYK = 'Brent Kowalczyk, CRNA';
const DAY = '2025-08-21';
const timed = (doctor, modifiers) => ({
  date: DAY, doctor, code: '01402', modifiers, desc: 'Anesthesia for total knee arthroplasty', start: '07:42', stop: '09:51',
  minutes: 129, base: 7, time: 8.6, qty: 15.6, charge: 1154.40,
});
const charges = [
  timed(MEHTA, 'QK'),
  timed(KOWALCZYK, 'QX'),
  { date: DAY, doctor: MEHTA, code: '64447', desc: 'Femoral nerve block, single injection', qty: 1, charge: 420.00 },
];
const credits = [
  { date: '2025-09-30', desc: 'Primary insurance payment', insPaid: 1322.18 },
  { date: '2025-09-30', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 1006.62 },
  { date: '2025-10-14', desc: 'Secondary insurance payment', insPaid: 240.00 },
];
const items = [...charges, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Granite State Anesthesia Partners',
    practiceAddress: ['300 River Rd, Suite 4', 'Manchester, NH 03104'],
    practicePhone: '(603) 555-0148',
    tin: '02-0587341',
    patient: 'Corinne V. Dufresne',
    account: 'GSA-71146',
    statementDate: '2025-10-20',
    dueDate: '2025-11-19',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, credit: 'trailing' });
  const chargeRows = charges.map((item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td>`
    + `<td>${esc(item.desc)}<div class="who">${esc(item.doctor)}</div></td><td>${item.start ? `${item.start}&ndash;${item.stop}` : ''}</td>`
    + `<td class="amt">${item.minutes ?? ''}</td><td class="amt">${item.base ?? ''}</td><td class="amt">${item.time ?? ''}</td>`
    + `<td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`);
  const creditRows = credits.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.desc)}</td><td class="amt">${money(credit, { comma: true, credit: 'trailing' }, true)}</td></tr>`;
  });
  const body = `<div class="bar"><span class="name">${esc(h.practice)}</span><span>Patient Statement</span></div>
<div class="row"><div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)} · Federal TIN ${esc(h.tin)}</div></div>
<div><div>Statement: ${date(h.statementDate, 'short')}</div><div>Payment due: ${date(h.dueDate, 'short')}</div><div>Account: ${esc(h.account)}</div></div>
<div class="pt"><div class="cap">Patient</div>${esc(h.patient)}</div></div>
<h4>Anesthesia services</h4>
<table class="items"><tr><th>DOS</th><th>Procedure</th><th>Modifiers</th><th>Description / Clinician</th><th>Anesthesia<br>Time</th>
<th class="amt">Minutes</th><th class="amt">Base</th><th class="amt">Time<br>Units</th><th class="amt">Total<br>Units</th><th class="amt">Charge</th></tr>
${chargeRows.join('\n')}
<tr class="t"><td colspan="9">Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<h4>Payments and adjustments</h4>
<table class="cr"><tr><th>Date</th><th>Description</th><th class="amt">Amount</th></tr>
${creditRows.join('\n')}</table>
<table class="sum">
<tr><td>Insurance payments</td><td class="amt">${money(h.totalInsPaid, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td>Your payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>You owe</td><td class="amt">${money(h.balanceDue, { dollar: true })}</td></tr></table>
<p class="fine">QK: anesthesiologist directing the care team. QX: nurse anesthetist with medical direction. Time units are minutes / 15.
Unit rate $${m(RATE)}.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8pt', body, css: `
  .bar { display: flex; justify-content: space-between; border-bottom: 3px double #000; font-size: 12pt; padding-bottom: 3pt; }
  .bar .name { font-weight: bold; }
  .row { display: flex; justify-content: space-between; margin-top: 8pt; }
  .pt { border: 1px solid #000; padding: 4pt 10pt; } .pt .cap { font-size: 7pt; text-transform: uppercase; }
  h4 { margin: 14pt 0 4pt; }
  .items, .cr { width: 100%; } th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } td { padding: 3pt; }
  .who { font-style: italic; font-size: 7.5pt; }
  .t td { font-weight: bold; border-top: 1px solid #000; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1.5pt 0 1.5pt 30pt; } .sum .due td { font-weight: bold; font-size: 10pt; }
  .fine { margin-top: 12pt; font-size: 7pt; }`,
  });
}

export default {
  name: 'anesthesia-care-team',
  font: 'DejaVu Serif',
  features: 'anesthesia care team lines (QK, QX) with start-stop times, minutes, base, time and total units (decimal); the clinician under each description; payments and adjustments in a section of their own with a trailing minus; two insurance payments; M/D/YY dates',
  content,
  layout,
};
