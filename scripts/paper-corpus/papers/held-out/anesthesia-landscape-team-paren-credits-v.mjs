// An anesthesia group's bill printed landscape: the provider and role lead
// each row, then the date, ASA code and modifiers, the anesthesia start and
// stop times with minutes, and base, time and total units; the medically
// directed anesthesiologist and the CRNA each bill the case, a block and an
// arterial line carry one unit. Credits are rows in the one Amount column,
// in parentheses.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-08-19';
const RATE = 92.00;
const MD = 'Elliot Vanterpool, MD';
const CRNA = 'Rhiannon Daly, CRNA';
const ROLES = { [MD]: 'Anesthesiologist', [CRNA]: 'CRNA' };
const caseLine = (doctor, modifiers) => {
  const base = 7;
  const time = 6.3;
  return { date: DAY, doctor, code: '00790', modifiers, desc: 'Anes upper abdomen laparoscopic', start: '07:42', stop: '09:16', minutes: 94,
    base, time, qty: base + time, charge: cents((base + time) * RATE) };
};
const charges = [
  caseLine(MD, ['QK', 'P2']),
  caseLine(CRNA, ['QX', 'P2']),
  { date: DAY, doctor: MD, code: '64488', modifiers: '59', desc: 'TAP block bilateral by injection', qty: 1, charge: 540.00 },
  { date: DAY, doctor: MD, code: '36620', desc: 'Arterial catheter for monitoring', qty: 1, charge: 310.00 },
];
const credits = [
  { date: '2025-09-26', desc: 'Payment - Great Lakes Cooperative Health', insPaid: 1288.40 },
  { date: '2025-09-26', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 1623.94 },
  { date: '2025-10-08', desc: 'Patient payment - online', patientPaid: 150.00 },
];
const items = [...charges, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Blue Heron Anesthesia Associates, PC',
    practiceAddress: ['800 Marsh Point Blvd, Suite 310', 'Green Bay, WI 54304'],
    practicePhone: '(920) 555-0117',
    npi: '1467302985',
    tin: '39-2218460',
    patient: 'Nikolai Petrakis',
    account: 'BHA-772104',
    statementDate: '2025-10-20',
    dueDate: '2025-11-10',
    insurance: 'Great Lakes Cooperative Health',
    visitFrom: DAY,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const credit = (item) => money(item.insPaid || item.adjustment || item.patientPaid, { dollar: true, comma: true, credit: 'paren' }, true);
  const units = (value) => (value === undefined ? '' : value.toFixed(1));
  const rows = c.lines.map((item) => `<tr><td>${esc(item.doctor || '')}${item.doctor ? `<div class="role">${esc(ROLES[item.doctor])}</div>` : ''}</td><td>${date(item.date, 'mdy')}</td>`
    + `<td>${esc(item.code || '')}</td><td>${esc((item.modifiers ? [item.modifiers].flat() : []).join(' '))}</td><td>${esc(item.desc)}</td>`
    + `<td class="c">${esc(item.start || '')}</td><td class="c">${esc(item.stop || '')}</td><td class="c">${item.minutes ?? ''}</td>`
    + `<td class="amt">${units(item.base)}</td><td class="amt">${units(item.time)}</td><td class="amt">${units(item.qty)}</td>`
    + `<td class="amt">${item.charge ? m(item.charge) : credit(item)}</td></tr>`);
  const body = `<table class="top"><tr><td class="org"><div class="name">${esc(h.practice)}</div>${h.practiceAddress.map(esc).join(', ')}<br>
Billing Office ${esc(h.practicePhone)} &nbsp; Group NPI ${esc(h.npi)} &nbsp; TIN ${esc(h.tin)}</td>
<td><table class="kv"><tr><td>Patient Name</td><td>${esc(h.patient)}</td><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account Number</td><td>${esc(h.account)}</td><td>Payment Due</td><td>${date(h.dueDate, 'mdy')}</td></tr>
<tr><td>Date of Service</td><td>${date(h.visitFrom, 'mdy')}</td><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table></td></tr></table>
<div class="case">Performed at Lakeview Surgical Hospital · Surgeon: Dr. Amara Lindqvist · Physical status P2 · Conversion factor ${m(RATE)} per unit</div>
<table class="items"><tr><th>Provider / Role</th><th>DOS</th><th>ASA Code</th><th>Mod</th><th>Description</th><th class="c">Start</th><th class="c">Stop</th><th class="c">Min</th>
<th class="amt">Base<br>Units</th><th class="amt">Time<br>Units</th><th class="amt">Total<br>Units</th><th class="amt">Amount</th></tr>
${rows.join('\n')}</table>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td><td>Total Insurance Payments</td><td class="amt">${credit({ insPaid: h.totalInsPaid })}</td></tr>
<tr><td>Total Adjustments</td><td class="amt">${credit({ adjustment: h.totalAdjustments })}</td><td>Total Patient Payments</td><td class="amt">${credit({ patientPaid: h.totalPatientPaid })}</td></tr>
<tr class="due"><td></td><td></td><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">Time units are one unit for each 15 minutes of anesthesia time. When an anesthesiologist directs a nurse anesthetist, each bills the case and your plan
divides its payment between them. Your surgeon and the hospital bill you separately.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8pt', paper: 'Letter landscape', margin: '0.45in', body, css: `
  .top { width: 100%; } .org { width: 45%; } .name { font-size: 14pt; font-weight: bold; }
  .kv { margin-left: auto; border: 1px solid #000; } .kv td { padding: 2pt 6pt; } .kv td:nth-child(odd) { font-weight: bold; background: #eee; }
  .case { margin: 10pt 0 4pt; font-style: italic; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 0.5px solid #aaa; }
  .role { font-size: 6.5pt; color: #555; } .c { text-align: center; }
  .sum { margin: 12pt 0 0 auto; } .sum td { padding: 2pt 6pt 2pt 22pt; } .sum .due td { font-weight: bold; font-size: 10pt; }
  .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'anesthesia-landscape-team-paren-credits-v',
  font: 'P052',
  features: 'landscape; provider and role first; ASA code and Mod columns (QK P2, QX P2, 59); start, stop, minutes; base, time and total units with one decimal; a block and an arterial line of one unit; one Amount column with credits as rows in parentheses; identity as a bordered four-column grid; a conversion factor and a surgeon named; MM/DD/YYYY',
  content,
  layout,
};
