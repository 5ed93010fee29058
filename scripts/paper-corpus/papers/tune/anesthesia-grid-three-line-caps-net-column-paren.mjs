// An anesthesia group's bill printed landscape from a specialty billing
// service: a bordered grid whose shaded heading row holds capitals over
// three lines (ANES TIME IN MINUTES, BASE UNITS, TIME UNITS, TOTAL UNITS,
// UNIT VALUE); the modifiers in a column of their own, several apart by a
// space; a nerve block without units; one NET AMOUNT column where the plan's
// payment and write-off follow as rows in parentheses; the patient's facts
// as right-aligned labels; the anesthesiologist for the whole bill and the
// facility apart; "03-Feb-2026" dates; "$" on the balance only.
import { money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const MON = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const dMonY = (iso) => `${iso.slice(8)}-${MON[Number(iso.slice(5, 7)) - 1]}-${iso.slice(0, 4)}`;
const RATE = 68.00;
const cases = [
  { date: '2026-02-03', code: '01630', modifiers: ['AA', 'P2'], desc: 'ANES OPEN/ARTHROSCOPIC SHOULDER JOINT PROC', minutes: 105, base: 5 },
  { date: '2026-02-03', code: '64415', modifiers: ['59'], desc: 'INJ ANES BRACHIAL PLEXUS SINGLE', qty: 1, charge: 425.00 },
  { date: '2026-02-10', code: '00813', modifiers: ['AA', 'P1'], desc: 'ANES COMBINED UPPER/LOWER GI ENDOSCOPY', minutes: 30, base: 5 },
].map((item) => {
  if (!item.minutes) return item;
  const time = item.minutes / 15;
  const qty = item.base + time;
  return { ...item, time, qty, rate: RATE, charge: cents(qty * RATE) };
});
const credits = [
  { date: '2026-02-26', desc: 'DESERT SKY HEALTH PAYMENT', insPaid: 812.40 },
  { date: '2026-02-26', desc: 'DESERT SKY HEALTH CONTRACTUAL W/O', adjustment: 643.60 },
];
credits[1].adjLabel = credits[1].desc;
const items = [...cases, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Sonoran Anesthesia Consultants, PLLC',
    doctor: 'Farida Haddad-Lindgren, MD',
    practiceAddress: ['8125 North 23rd Avenue, Suite 100', 'Phoenix, AZ 85021'],
    practicePhone: '602-555-0138',
    tin: '86-1047752',
    patient: 'Evander Kittredge',
    account: 'SAC-5519027',
    statementDate: '2026-03-06',
    dueDate: '2026-03-31',
    insurance: 'Desert Sky Health',
    ...statementTotals(items),
    totalPatientPaid: undefined,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const blank = (value) => (value === undefined ? '' : value);
  const row = (item) => (item.code
    ? `<tr><td>${dMonY(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers.join(' '))}</td><td>${esc(item.desc)}</td><td class="amt">${blank(item.minutes)}</td>`
      + `<td class="amt">${blank(item.base)}</td><td class="amt">${blank(item.time)}</td><td class="amt">${item.qty}</td><td class="amt">${item.rate ? item.rate.toFixed(2) : ''}</td><td class="amt">${m(item.charge)}</td></tr>`
    : `<tr class="cr"><td>${dMonY(item.date)}</td><td></td><td></td><td>${esc(item.desc)}</td><td></td><td></td><td></td><td></td><td></td>`
      + `<td class="amt">${money(item.insPaid || item.adjustment, { credit: 'paren' }, true)}</td></tr>`);
  const label = (name, value) => `<tr><td class="lab">${name}</td><td>${esc(value)}</td></tr>`;
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Phone ${esc(h.practicePhone)} &nbsp; Fed Tax ID ${esc(h.tin)}</div>
<div class="doc">Anesthesiologist: ${esc(h.doctor)}</div><div>Place of Service: Camelback Surgical Suites, Phoenix AZ</div></div>
<table class="labs">${label('Statement Date', dMonY(h.statementDate))}${label('Patient', h.patient)}${label('Account No', h.account)}${label('Carrier', h.insurance)}${label('Payment Due', dMonY(h.dueDate))}</table></div>
<table class="grid"><tr><th>DATE OF<br>SERVICE</th><th>ANES<br>CODE</th><th>MODI-<br>FIERS</th><th>DESCRIPTION</th><th class="amt">ANES<br>TIME IN<br>MINUTES</th><th class="amt">BASE<br>UNITS</th>
<th class="amt">TIME<br>UNITS</th><th class="amt">TOTAL<br>UNITS</th><th class="amt">UNIT<br>VALUE</th><th class="amt">NET<br>AMOUNT</th></tr>
${c.lines.map(row).join('\n')}</table>
<table class="sum"><tr><td>Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance Payments</td><td class="amt">${money(h.totalInsPaid, { credit: 'paren' }, true)}</td></tr>
<tr><td>Write-Offs</td><td class="amt">${money(h.totalAdjustments, { credit: 'paren' }, true)}</td></tr><tr class="due"><td>Balance Now Due</td><td class="amt">${money(h.balanceDue, { dollar: true })}</td></tr></table>
<p>Anesthesia time units are counted in 15-minute periods from the start to the end of anesthesia care. Your insurance carrier has determined the balance of ${money(h.balanceDue, { dollar: true })} to be your responsibility.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8.5pt', paper: 'Letter landscape', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 13pt; font-weight: bold; } .doc { font-weight: bold; margin-top: 3pt; }
  .labs td { padding: 0.8pt 5pt; } .labs .lab { text-align: right; font-weight: bold; }
  .grid { width: 100%; margin-top: 12pt; } .grid th, .grid td { border: 0.7px solid #000; padding: 2.5pt 4pt; } .grid th { background: #c8c8c8; vertical-align: bottom; font-size: 7.5pt; }
  .cr td { font-style: italic; } .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 24pt; } .due td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'anesthesia-grid-three-line-caps-net-column-paren',
  font: 'P052',
  features: 'landscape anesthesia bill on a bordered grid with a shaded heading of capitals over up to three lines (ANES TIME IN MINUTES, BASE UNITS, TIME UNITS, TOTAL UNITS, UNIT VALUE, NET AMOUNT); modifiers apart by a space in their own column ("AA P2"); a nerve block with no base or time units; payment and contractual write-off as rows in parentheses in the NET AMOUNT column; right-aligned labels; anesthesiologist and place of service apart; DD-Mon-YYYY; "$" on the balance only',
  content,
  layout,
};
