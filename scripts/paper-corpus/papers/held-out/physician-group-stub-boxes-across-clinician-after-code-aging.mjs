// A physician group's statement printed on A4: the remit stub on top as a row
// of boxes across the page, the patient in a box at the right under it, code
// and modifier joined with a hyphen, the clinician after the code, credits as
// columns in another order (Allowance before Insurer Pmt, Your Pmt last),
// "Mar 4, 2025" dates, and an aging strip with no box of its own.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const OKAFOR = 'Ngozi Okafor, MD';
const LINDQVIST = 'Erik Lindqvist, NP';
const items = [
  { date: '2025-02-11', desc: 'Office/outpatient visit est, level 4', code: '99214', modifiers: '25', doctor: OKAFOR, charge: 248.00, adjustment: 79.15, insPaid: 134.85, patientPaid: 34.00 },
  { date: '2025-02-11', desc: 'Spirometry', code: '94010', doctor: OKAFOR, charge: 92.00, adjustment: 31.60, insPaid: 48.32 },
  { date: '2025-02-11', desc: 'Flu vaccine quadrivalent', code: '90686', doctor: OKAFOR, charge: 41.00, adjustment: 6.25, insPaid: 34.75 },
  { date: '2025-02-11', desc: 'Immunization admin, first', code: '90471', doctor: OKAFOR, charge: 30.00, adjustment: 4.80, insPaid: 25.20 },
  { date: '2025-03-04', desc: 'Office/outpatient visit est, level 3', code: '99213', doctor: LINDQVIST, charge: 176.00, patientPaid: 34.00 },
  { date: '2025-03-04', desc: 'Nebulizer treatment', code: '94640', modifiers: '76', doctor: LINDQVIST, charge: 58.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Harborlight Internal Medicine Partners',
    practiceAddress: ['77 Wharfside Ave, Floor 3', 'New Bedford, MA 02740'],
    practicePhone: '508-555-0192',
    patient: 'Cornelius J. Abernathy',
    account: '0031877',
    statementDate: '2025-03-21',
    dueDate: '2025-04-15',
    insurance: 'Bay Colony Health Plan',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const d = (iso) => date(iso, 'mon');
  const rows = c.lines.map((item) => `<tr><td class="nowrap">${d(item.date)}</td><td>${esc(item.desc)}</td><td class="nowrap">${esc(item.modifiers ? `${item.code}-${item.modifiers}` : item.code)}</td>`
    + `<td>${esc(item.doctor)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.patientPaid)}</td></tr>`);
  const body = `<div class="stub">
  <div class="ret"><div class="tiny">RETURN THIS PART WITH YOUR CHECK</div>
    <div class="addr">${esc(h.patient)}<br>19 Cove Lane<br>Fairhaven, MA 02719</div>
    <div class="remit">Remit to: ${esc(h.practice)} · PO Box 4410 · Boston, MA 02241</div></div>
  <div class="cells">
    <div><span>Statement Date</span>${d(h.statementDate)}</div>
    <div><span>Account No.</span>${esc(h.account)}</div>
    <div><span>Please Pay By</span>${d(h.dueDate)}</div>
    <div class="big"><span>Pay This Amount</span>$${money(h.balanceDue, { comma: true })}</div>
    <div><span>Amount Paid</span>&nbsp;</div>
  </div>
</div>
<div class="cut">- - - - - - - - - - - - - - - - - - - - fold and tear here - - - - - - - - - - - - - - - - - - - -</div>
<div class="mid">
  <div class="org"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Business office ${esc(h.practicePhone)}</div></div>
  <div class="pbox"><div class="cap">PATIENT INFORMATION</div><table>
    <tr><td>Name</td><td>${esc(h.patient)}</td></tr><tr><td>Birth date</td><td>${d('1961-09-30')}</td></tr>
    <tr><td>Primary carrier</td><td>${esc(h.insurance)}</td></tr></table></div>
</div>
<table class="items">
<thead><tr><th>Service Date</th><th>Service Rendered</th><th>Proc-Mod</th><th>Clinician</th><th class="amt">Fee</th><th class="amt">Allowance</th><th class="amt">Insurer Pmt</th><th class="amt">Your Pmt</th></tr></thead>
<tbody>
${rows.join('\n')}
<tr class="tot"><td></td><td colspan="3">Account totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
</tbody></table>
<table class="aging"><tr><th>Current</th><th>31-60 days</th><th>61-90 days</th><th>Over 90</th><th>Account Balance</th></tr>
<tr><td>200.00</td><td>12.08</td><td>0.00</td><td>0.00</td><td>${money(h.balanceDue, { comma: true })}</td></tr></table>
<p class="msg">The March 4 visit was sent to ${esc(h.insurance)} on March 6 and is waiting for their reply. The February 11 charges left after your
plan paid are your share.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', paper: 'A4', margin: '12mm 14mm', body, css: `
  .stub { display: flex; justify-content: space-between; gap: 10pt; } .tiny { font-size: 6.5pt; letter-spacing: 0.5pt; }
  .addr { margin-top: 8pt; } .remit { margin-top: 8pt; font-size: 7.5pt; }
  .cells { display: flex; align-self: flex-start; } .cells div { border: 1px solid #222; padding: 3pt 6pt; min-width: 62pt; }
  .cells span { display: block; font-size: 6.5pt; text-transform: uppercase; } .cells .big { font-weight: bold; background: #eee; }
  .cut { margin: 10pt 0; font-size: 7pt; text-align: center; white-space: nowrap; }
  .mid { display: flex; justify-content: space-between; margin-bottom: 10pt; } .org .name { font-size: 14pt; font-weight: bold; }
  .pbox { border: 1.5px solid #222; padding: 4pt 8pt; width: 210pt; } .pbox .cap { font-size: 7pt; font-weight: bold; border-bottom: 1px solid #999; }
  .pbox td { padding: 1pt 6pt 1pt 0; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #222; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .items tr:nth-child(even) td { background: #f3f3f3; } .items .tot td { border-top: 1px solid #222; font-weight: bold; background: none; }
  .aging { margin-top: 12pt; } .aging th, .aging td { border: 1px solid #777; padding: 2pt 10pt; text-align: right; }
  .msg { margin-top: 10pt; }`,
  });
}

export default {
  name: 'physician-group-stub-boxes-across-clinician-after-code-aging',
  font: 'URW Gothic',
  features: 'A4; remit stub on top as boxes across; patient in a right-hand box with the carrier; code-modifier joined; clinician after the code; credits as columns (Allowance, Insurer Pmt, Your Pmt); totals row; aging strip; "Mar 4, 2025"',
  content,
  layout,
};
