// An anesthesia group's statement: two surgical cases, the first done by a
// care team (the anesthesiologist's line with QK, the nurse anesthetist's
// with QX, each half of the case's units times the rate), the second done by
// the anesthesiologist alone (AA with the physical status P3) with a nerve
// block billed apart. Minutes and total units have columns of their own; every
// money cell that holds an amount prints it with "$"; a patient payment is a
// row of its own in the Pt Paid column.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RATE = 72.00;
const MD = 'Okonkwo, Chidi MD';
const CRNA = 'Larkspur, Dana CRNA';
const HALF = cents(16 * RATE / 2);
const items = [
  { date: '2025-03-12', code: '00790', modifiers: 'QK', desc: 'Anes upper abdomen laparoscopic', minutes: 124, qty: 16, doctor: MD, charge: HALF, insPaid: 241.38, adjustment: 254.31 },
  { date: '2025-03-12', code: '00790', modifiers: 'QX', desc: 'Anes upper abdomen laparoscopic', minutes: 124, qty: 16, doctor: CRNA, charge: HALF, insPaid: 241.38, adjustment: 254.31 },
  { date: '2025-04-02', code: '01402', modifiers: ['AA', 'P3'], desc: 'Anes total knee arthroplasty', minutes: 98, qty: 15, doctor: MD, charge: cents(15 * RATE) },
  { date: '2025-04-02', code: '64447', desc: 'Femoral nerve block, single inj', qty: 1, doctor: MD, charge: 425.00 },
  { date: '2025-04-18', desc: 'Patient payment - check 2207', patientPaid: 48.62 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Front Range Anesthesia Partners, PC',
    practiceAddress: ['PO Box 441870', 'Aurora, CO 80044'],
    practicePhone: '(303) 555-0126',
    npi: '1386049275',
    tin: '84-2217390',
    patient: 'Marisol T. Benavides',
    guarantor: 'Marisol T. Benavides',
    account: 'FRA-1184207',
    statementDate: '2025-04-28',
    dueDate: '2025-05-23',
    insurance: 'Rocky Mountain Choice HMO',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const d = (value) => (value ? money(value, { dollar: true }) : '');
  const places = { '2025-03-12': 'Aurora Highlands Surgery Center', '2025-04-02': 'St. Anselm Hospital' };
  const rows = c.lines.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.doctor || '')}</td><td>${esc(item.code || '')}</td>`
    + `<td>${esc([item.modifiers || ''].flat().join(' '))}</td><td>${esc(item.desc)}${places[item.date] && item.charge ? `<div class="pl">${esc(places[item.date])}</div>` : ''}</td>`
    + `<td class="amt">${item.minutes || ''}</td><td class="amt">${item.qty || ''}</td><td class="amt">${d(item.charge)}</td><td class="amt">${d(item.insPaid)}</td>`
    + `<td class="amt">${d(item.adjustment)}</td><td class="amt">${d(item.patientPaid)}</td></tr>`);
  const body = `<table class="mast"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing questions: ${esc(h.practicePhone)}</div>
<div>Group NPI ${esc(h.npi)} &nbsp; TIN ${esc(h.tin)}</div></td>
<td class="box"><table><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Account Number</td><td>${esc(h.account)}</td></tr>
<tr><td>Due Date</td><td>${date(h.dueDate, 'mdyy')}</td></tr><tr class="due"><td>Amount Due</td><td>${money(h.balanceDue, { dollar: true })}</td></tr></table></td></tr></table>
<p class="who"><b>Patient:</b> ${esc(h.patient)} &nbsp;&nbsp; <b>Responsible Party:</b> ${esc(h.guarantor)} &nbsp;&nbsp; <b>Primary Ins:</b> ${esc(h.insurance)}</p>
<table class="items"><thead><tr><th>DOS</th><th>Provider</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Anes<br>Minutes</th>
<th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Ins Paid</th><th class="amt">Adjustments</th><th class="amt">Pt Paid</th></tr></thead>
${rows.join('\n')}
<tr class="tot"><td colspan="7">Totals</td><td class="amt">${d(h.totalCharges)}</td><td class="amt">${d(h.totalInsPaid)}</td><td class="amt">${d(h.totalAdjustments)}</td><td class="amt">${d(h.totalPatientPaid)}</td></tr>
<tr class="bal"><td colspan="10">Balance Due</td><td class="amt">${money(h.balanceDue, { dollar: true })}</td></tr></table>
<div class="notes"><b>About your anesthesia bill</b>
<p>Anesthesia is billed in units: base units set for the procedure plus one time unit for each 15 minutes of anesthesia time, at ${money(RATE, { dollar: true })} a unit.
When an anesthesiologist directs a nurse anesthetist (modifiers QK and QX), the case is billed once and split between them. AA means the
anesthesiologist gave the anesthesia personally; P3 is the physical status of the patient.</p>
<p>Charges for ${date('2025-04-02', 'mdyy')} were sent to ${esc(h.insurance)} and are pending. The hospital and surgery center bill separately for their services.</p></div>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8.5pt', body, css: `
  .mast { width: 100%; } .name { font-size: 14pt; font-weight: bold; } .box { width: 190pt; }
  .box table { margin-left: auto; border: 1px solid #000; } .box td { padding: 1.5pt 6pt; } .box .due td { font-weight: bold; border-top: 1px solid #000; }
  .who { margin: 10pt 0 6pt; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; border-bottom: 0.5px solid #bbb; }
  .pl { font-size: 7pt; font-style: italic; color: #444; }
  .tot td { font-weight: bold; border-top: 1.5px solid #000; } .bal td { font-weight: bold; font-size: 10pt; }
  .notes { margin-top: 14pt; border: 0.5px solid #888; padding: 5pt 8pt; font-size: 8pt; } .notes p { margin: 3pt 0; }`,
  });
}

export default {
  name: 'anesthesia-qk-qx-aa-minutes-dollar-cells',
  font: 'Liberation Serif',
  features: 'anesthesia cases with a Provider column (anesthesiologist and CRNA on one case, QK and QX, half the units each in charge); AA with P3 in one Mod cell; Anes Minutes and total Units columns; a nerve block without minutes; "$" in every filled money cell, empty credit cells on a pending case; a patient payment row; place of service in small type under the description; rate and modifiers explained in notes; MM/DD/YY',
  content,
  layout,
};
