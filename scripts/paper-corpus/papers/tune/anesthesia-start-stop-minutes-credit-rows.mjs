// An anesthesia practice's bill with each case's start and stop times and
// minutes, base units, time units (a unit a full 15 minutes) and units billed
// at a printed rate; the anesthesiologist and CRNA named for the whole bill,
// the surgeon and hospital only in the case heading; payments and the
// contract adjustment as rows with a leading minus; MM/DD/YYYY.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RATE = 74.00;
const cases = [
  { date: '2025-07-08', code: '01402', modifiers: 'QK', desc: 'Anes, open or arthroscopic total knee arthroplasty', base: 7, start: '07:42', stop: '09:58', minutes: 136 },
  { date: '2025-07-08', code: '64447', desc: 'Femoral nerve block, single injection', qty: 1, charge: 395.00 },
  { date: '2025-07-21', code: '01630', modifiers: 'QK', desc: 'Anes, open or surgical arthroscopic shoulder', base: 5, start: '13:05', stop: '14:11', minutes: 66 },
];
const items = [
  ...cases.map((item) => {
    if (item.base === undefined) return item;
    const time = Math.floor(item.minutes / 15);
    return { ...item, time, qty: item.base + time, charge: cents((item.base + time) * RATE) };
  }),
  { date: '2025-08-19', desc: 'Payment - Lone Star Benefit Trust', insPaid: 1102.16 },
  { date: '2025-08-19', desc: 'Adjustment - contracted rate', adjLabel: 'Adjustment - contracted rate', adjustment: 913.80 },
  { date: '2025-09-02', desc: 'Patient payment, check 2290', patientPaid: 100.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Brazos Valley Anesthesia Consultants',
    doctor: 'Renata Villaseñor, MD',
    practiceAddress: ['2700 Texas Ave S, Suite 115', 'College Station, TX 77840'],
    practicePhone: '979-555-0158',
    tin: '74-2869031',
    patient: 'Gideon Pellerin',
    account: 'BVA-60318',
    statementDate: '2025-09-10',
    dueDate: '2025-10-01',
    insurance: 'Lone Star Benefit Trust',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const row = (item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    if (credit) return `<tr class="cr"><td>${date(item.date)}</td><td colspan="9">${esc(item.desc)}</td><td class="amt">${money(credit, { comma: true }, true)}</td></tr>`;
    const timed = item.base !== undefined;
    return `<tr><td>${date(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>`
      + `<td>${timed ? item.start : ''}</td><td>${timed ? item.stop : ''}</td><td class="amt">${timed ? item.minutes : ''}</td>`
      + `<td class="amt">${timed ? item.base : ''}</td><td class="amt">${timed ? item.time : ''}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`;
  };
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)} &middot; TIN ${esc(h.tin)}</div></div>
<div class="right"><div class="title">ANESTHESIA SERVICES BILL</div><div>Bill Date: ${date(h.statementDate)}</div><div>Account #: ${esc(h.account)}</div><div>Please pay by ${date(h.dueDate)}</div></div></div>
<table class="who"><tr><td><span>Patient</span>${esc(h.patient)}</td><td><span>Anesthesiologist</span>${esc(h.doctor)}</td><td><span>CRNA</span>Paul Okonjo, CRNA</td><td><span>Insurance</span>${esc(h.insurance)}</td></tr></table>
<div class="case">Surgeon: Dr. L. Whitcombe &middot; Place of service: St. Joseph Regional Hospital, Bryan TX</div>
<table class="items"><thead><tr><th>Date</th><th>ASA/CPT</th><th>Mod</th><th>Procedure</th><th>Start</th><th>Stop</th><th class="amt">Min</th><th class="amt">Base</th><th class="amt">Time</th><th class="amt">Units</th><th class="amt">Amount</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}</tbody></table>
<p class="how">Time units are whole 15-minute periods of anesthesia time. Units are billed at $${m(RATE)} each.</p>
<table class="tot"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance Payments</td><td class="amt">-${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">-${m(h.totalAdjustments)}</td></tr><tr><td>Your Payments</td><td class="amt">-${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Due</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>`;
  return page({
    title: 'Anesthesia Services Bill', font, size: '8pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 12pt; font-weight: bold; } .right { text-align: right; } .title { font-size: 11pt; font-weight: bold; }
  .who { width: 100%; margin: 10pt 0 4pt; border: 1px solid #000; } .who td { padding: 3pt 6pt; border-right: 1px solid #000; } .who span { display: block; font-size: 6.5pt; color: #555; }
  .case { font-size: 7.5pt; margin-bottom: 4pt; } .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 3pt; }
  .cr td { font-style: italic; } .how { font-size: 7pt; } .tot { margin-left: auto; } .tot td { padding: 1pt 0 1pt 20pt; } .due td { font-weight: bold; }`,
  });
}

export default {
  name: 'anesthesia-start-stop-minutes-credit-rows',
  font: 'Nimbus Sans',
  features: 'anesthesia bill with Start, Stop and Min columns, then Base, Time and Units; time units as whole 15-minute periods; a nerve block with units only; the rate per unit in a sentence; anesthesiologist, CRNA, patient and insurance in a ruled row of labelled cells; surgeon and hospital in a line apart; credits as italic rows with a leading minus; MM/DD/YYYY',
  content,
  layout,
};
