// An anesthesia group's statement: modifiers in a column of their own, base
// and time units added into the units billed, the facility where care was
// given (which is not the practice), and payments and adjustments printed as
// lines with a trailing minus.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RATE = 88.00;
const items = [
  { date: '2025-04-09', code: '00790', modifiers: 'AA, P2', desc: 'Anesthesia, upper abdominal laparoscopic procedure', base: 7, time: 10, qty: 17, charge: 17 * RATE },
  { date: '2025-04-09', code: '64488', modifiers: '59', desc: 'TAP block, bilateral, by injection', qty: 1, charge: 540.00 },
  { date: '2025-04-10', code: '01996', desc: 'Daily management of epidural drug administration', base: 3, time: 0, qty: 3, charge: 3 * RATE },
  { date: '2025-05-16', desc: 'Insurance payment - Harborline Health', insPaid: 1412.48 },
  { date: '2025-05-16', desc: 'Contractual write-off', adjLabel: 'Contractual write-off', adjustment: 601.52 },
  { date: '2025-05-30', desc: 'Payment received - thank you', patientPaid: 50.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Bayview Anesthesia Associates, PC',
    practiceAddress: ['77 Harbor Point Dr', 'Mobile, AL 36602'],
    doctor: 'Marcus Lindqvist, MD',
    npi: '1568830421',
    tin: '94-3318062',
    patient: 'NGUYEN, THAO',
    account: '00417-3392',
    statementDate: '2025-06-02',
    insurance: 'Harborline Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value, asCredit = false) => money(value, { comma: true, credit: 'trailing' }, asCredit);
  const row = (item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date)}</td><td>${esc(item.code || '')}</td><td>${esc((item.modifiers || '').replace(', ', ' '))}</td>`
      + `<td>${esc(item.desc)}</td><td class="amt">${item.base ?? ''}</td><td class="amt">${item.base !== undefined ? item.time : ''}</td>`
      + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${credit ? m(credit, true) : m(item.charge)}</td></tr>`;
  };
  const body = `<table class="head"><tr>
  <td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Tax ID ${esc(h.tin)} &nbsp; Group NPI ${esc(h.npi)}</div></td>
  <td class="right"><div class="title">Statement of Account</div>
  <div>Statement date: ${date(h.statementDate)}</div><div>Account: ${esc(h.account)}</div></td></tr></table>
<table class="who">
  <tr><td>Patient:</td><td>${esc(h.patient)}</td><td>Anesthesiologist:</td><td>${esc(h.doctor)}</td></tr>
  <tr><td>Insurance:</td><td>${esc(h.insurance)}</td><td>Service location:</td><td>Bayview General Hospital</td></tr>
</table>
<table class="items">
<tr><th>Date</th><th>Code</th><th>Mod</th><th>Description</th><th class="amt">Base<br>Units</th><th class="amt">Time<br>Units</th>
<th class="amt">Total<br>Units</th><th class="amt">Amount</th></tr>
${c.lines.map(row).join('\n')}
</table>
<p class="units">Anesthesia charges are figured as (base units + time units) x $${m(RATE)} per unit. One time unit is 15 minutes.</p>
<table class="tot">
  <tr><td>Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
  <tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid, true)}</td></tr>
  <tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments, true)}</td></tr>
  <tr><td>Patient Payments</td><td class="amt">${m(h.totalPatientPaid, true)}</td></tr>
  <tr class="due"><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<p class="fine">Please pay within 30 days of the statement date. We bill only for anesthesia care; the hospital and your surgeon send
bills of their own.</p>`;
  return page({
    title: 'Statement of Account', font, size: '9pt', body, css: `
  .head { width: 100%; } .head .name { font-size: 13pt; font-weight: bold; } .right { text-align: right; }
  .title { font-size: 14pt; font-style: italic; }
  .who { margin: 12pt 0; } .who td { padding: 2pt 8pt 2pt 0; } .who td:nth-child(odd) { font-style: italic; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; }
  .items td { padding: 4pt 3pt; }
  .units { font-size: 8pt; margin-top: 8pt; }
  .tot { margin: 10pt 0 0 auto; } .tot td { padding: 2pt 0 2pt 36pt; } .tot .due td { font-weight: bold; border-top: 1px solid #000; }
  .fine { margin-top: 16pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'anesthesia-base-time-units',
  font: 'P052',
  features: 'anesthesia base + time units into total units; Mod column (AA P2, 59); facility named apart from the practice; credits as lines with a trailing minus; the group\'s NPI and TIN; LAST, FIRST',
  content,
  layout,
};
