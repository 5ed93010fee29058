// An anesthesia group's bill for one surgery by a care team: the
// anesthesiologist's medical direction and the CRNA's service each a row,
// with base units, time units, total units, the conversion factor (dollars
// per unit) and the charge; the plan's estimated payment in a column of its
// own and in a summary box with a balance from the last statement, an
// amount pending with the plan and the plan's estimate in a sentence. The
// bill names no payment yet.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const factor = 68.00;
const row = (item) => ({ ...item, qty: item.base + item.time, charge: cents((item.base + item.time) * factor), estimate: cents((item.base + item.time) * factor * 0.42) });
const items = [
  row({ date: '2025-07-22', doctor: 'Priyanka Raman, MD', role: 'MDA', code: '00400', modifiers: 'QK', desc: 'Anesthesia, skin of trunk', base: 3, time: 5 }),
  row({ date: '2025-07-22', doctor: 'Ellis Varga, CRNA', role: 'CRNA', code: '00400', modifiers: 'QX', desc: 'Anesthesia, skin of trunk', base: 3, time: 5 }),
  row({ date: '2025-07-22', doctor: 'Priyanka Raman, MD', role: 'MDA', code: '36620', modifiers: '', desc: 'Arterial line placement', base: 2, time: 0 }),
];
const previous = 0;
const estimated = sum(items, 'estimate');

const content = {
  kind: 'statement',
  header: {
    practice: 'Harborview Anesthesia Partners',
    practiceAddress: ['PO Box 4471', 'Tacoma, WA 98401'],
    practicePhone: '(253) 555-0118',
    patient: 'Wilhelmina Tran',
    account: 'HAP-552019',
    statementDate: '2025-08-04',
    insurance: 'Puget Cascade Health',
    totalCharges: sum(items, 'charge'),
    balanceDue: 0,
  },
  lines: items.map(({ role, estimate, base, time, ...item }) => ({ ...item, modifiers: item.modifiers || undefined })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Phone ${esc(h.practicePhone)}</div></div>
<div class="idbox"><div><span>Patient</span> ${esc(h.patient)}</div><div><span>Account</span> ${esc(h.account)}</div><div><span>Bill Date</span> ${date(h.statementDate, 'month')}</div>
<div><span>Insurance</span> ${esc(h.insurance)}</div></div></div>
<p>Surgery at Tacoma Bay Surgical Hospital on ${date('2025-07-22', 'month')}. Anesthesia care by your care team:</p>
<table class="items"><tr><th>DOS</th><th>Provider</th><th>Role</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Base<br>Units</th><th class="amt">Time<br>Units</th>
<th class="amt">Total<br>Units</th><th class="amt">Conv.<br>Factor</th><th class="amt">Charge</th><th class="amt">Est. Insurance</th></tr>
${items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.doctor)}</td><td>${item.role}</td><td>${item.code}</td><td>${item.modifiers}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.base}</td><td class="amt">${item.time}</td><td class="amt">${item.qty}</td><td class="amt">${m(factor)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.estimate)}</td></tr>`).join('\n')}
</table>
<table class="summary"><tr><td>Previous Balance</td><td class="amt">${m(previous)}</td></tr>
<tr><td>New Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Estimated Insurance</td><td class="amt">${m(estimated)}</td></tr>
<tr><td>Amount Pending With Insurance</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td><b>Amount Due Now</b></td><td class="amt"><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="fine">We billed ${esc(h.insurance)} $${m(h.totalCharges)} on 07/25/25. Your plan is expected to pay about $${m(estimated)}; you will get a bill for your share once it answers. Charges are total units times the conversion factor of $${m(factor)} a unit.</p>`;
  return page({
    title: 'Anesthesia Bill', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; }
  .idbox { border: 1px solid #000; padding: 4pt 8pt; } .idbox span { display: inline-block; width: 52pt; color: #555; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 2pt 3pt; }
  .summary { margin: 10pt 0 0 auto; } .summary td { padding: 1pt 8pt; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'anesthesia-care-team-conversion-z',
  font: 'C059',
  features: 'anesthesia care team (MD medical direction QK and CRNA QX rows of one case); base, time and total units; a conversion factor column; an estimated-insurance column; no payments yet; a summary with previous balance, new charges, estimated insurance, amount pending and $0.00 due now; amounts in sentences; ID box with labels left; Month D, YYYY and MM/DD/YY',
  content,
  layout,
};
