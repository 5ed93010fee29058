// An anesthesia practice's statement on a sideways Letter page: each case's
// anesthetist in a column of its own, ASA code and modifiers apart, start and
// end times with minutes, base / time / total units with one decimal, the
// fee and the plan's payment and write-off in columns, and the patient's
// payment as a row of its own in parentheses; DD-MON-YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const RATE = 72.50;
const anesthesia = (day, doctor, code, modifiers, desc, start, stop, minutes, base, credits) => {
  const time = Math.round((minutes / 15) * 10) / 10;
  const qty = Math.round((base + time) * 10) / 10;
  return { date: day, doctor, code, modifiers, desc, start, stop, minutes, base, time, qty, charge: cents(qty * RATE), ...credits };
};
const items = [
  anesthesia('2025-04-09', 'Ingrid Solberg, MD', '00790', 'AA, P3', 'Anes upper abdomen laparoscopic (cholecystectomy)', '07:42', '09:27', 105, 7,
    { insPaid: 612.40, adjustment: 275.70 }),
  anesthesia('2025-04-22', 'Dmitri Vasko, CRNA', '00740', 'QZ, P2', 'Anes upper GI endoscopy', '13:05', '13:53', 48, 5, {}),
  { date: '2025-05-12', desc: 'Patient payment - card ending 4471', patientPaid: 100.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Cascade Anesthesia Partners, LLP',
    practiceAddress: ['900 Fairview Ave N, Suite 410', 'Seattle, WA 98109'],
    npi: '1770524318',
    tin: '91-1843325',
    patient: 'Rosalind Achterberg',
    account: 'CAP-552019',
    statementDate: '2025-05-20',
    dueDate: '2025-06-10',
    insurance: 'Evergreen Sound Health Plan',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true }));
  const cr = (value) => (value === undefined ? '' : money(value, { comma: true, credit: 'paren' }, true));
  const one = (value) => (value === undefined ? '' : value.toFixed(1));
  const rows = c.lines.map((item) => (item.patientPaid
    ? `<tr class="pay"><td>${date(item.date, 'dmon')}</td><td colspan="10">${esc(item.desc)}</td><td class="amt">${cr(item.patientPaid)}</td><td></td><td></td></tr>`
    : `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.doctor)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers.replace(', ', ' '))}</td>`
      + `<td>${esc(item.desc)}</td><td>${item.start}</td><td>${item.stop}</td><td class="amt">${item.minutes}</td><td class="amt">${one(item.base)}</td>`
      + `<td class="amt">${one(item.time)}</td><td class="amt">${one(item.qty)}</td><td class="amt">${m(item.charge)}</td>`
      + `<td class="amt">${cr(item.insPaid)}</td><td class="amt">${cr(item.adjustment)}</td></tr>`)).join('\n');
  const body = `<div class="band"><div><div class="n">${esc(h.practice)}</div>${esc(h.practiceAddress.join(' | '))} | NPI ${esc(h.npi)} | EIN ${esc(h.tin)}</div>
<div class="ttl">ANESTHESIA SERVICES STATEMENT</div></div>
<table class="facts"><tr><td><i>Patient</i><br>${esc(h.patient)}</td><td><i>Account</i><br>${esc(h.account)}</td><td><i>Statement Date</i><br>${date(h.statementDate, 'dmon')}</td>
<td><i>Payment Due</i><br>${date(h.dueDate, 'dmon')}</td><td><i>Insurance on File</i><br>${esc(h.insurance)}</td><td><i>Place of Service</i><br>Swedish Cherry Hill OR</td></tr></table>
<table class="items"><tr><th>DOS</th><th>Anesthetist</th><th>ASA</th><th>Mod</th><th>Surgical Procedure</th><th>Start</th><th>End</th><th class="amt">Min</th>
<th class="amt">Base</th><th class="amt">Time</th><th class="amt">Units</th><th class="amt">Fee</th><th class="amt">Ins Pd</th><th class="amt">Write Off</th></tr>
${rows}</table>
<div class="low"><p class="how">Fee = units x $${m(RATE)}. Time units are minutes / 15, to one decimal. Your surgeon and the hospital bill you separately.</p>
<table class="tot"><tr><td>Gross charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance paid</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Write-offs</td><td class="amt">${cr(h.totalAdjustments)}</td></tr><tr><td>Patient paid</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Your balance</td><td class="amt">${m(h.balanceDue)}</td></tr></table></div>
<p class="fine">The 22-APR-2025 case was sent to ${esc(h.insurance)} on 24-APR-2025 and is still pending; we show it in full until they pay.</p>`;
  return page({
    title: 'Anesthesia Services Statement', font, size: '8pt', paper: 'Letter landscape', margin: '0.45in', body, css: `
  .band { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3px double #000; padding-bottom: 4pt; }
  .n { font-size: 14pt; font-weight: bold; } .ttl { font-size: 11pt; letter-spacing: 2px; }
  .facts { width: 100%; margin: 8pt 0; } .facts td { padding: 2pt 6pt 2pt 0; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt 3pt; } .items td { padding: 4pt 3pt; }
  .pay td { font-style: italic; }
  .low { display: flex; justify-content: space-between; margin-top: 10pt; } .how { width: 4in; font-size: 7.5pt; }
  .tot td { padding: 1.5pt 0 1.5pt 30pt; } .due td { font-weight: bold; border-top: 1px solid #000; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'anesthesia-anesthetist-column-minutes-units-landscape',
  font: 'URW Bookman',
  features: 'anesthesia statement on Letter landscape; Anesthetist column per case (MD and CRNA); ASA code and Mod (AA P3, QZ P2); Start / End / Min; Base / Time / Units with one decimal; Fee, Ins Pd and Write Off columns in parentheses; a patient payment row spanning the columns; a pending case in a sentence; DD-MON-YYYY',
  content,
  layout,
};
