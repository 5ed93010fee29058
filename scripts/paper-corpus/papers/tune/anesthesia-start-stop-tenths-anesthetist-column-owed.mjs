// A small anesthesia practice's statement from its own billing program, in
// 8pt: the surgery performed and the anesthesia code apart, the modifiers in
// one cell apart by a comma, start and stop clock times, base units and time
// units in tenths (minutes / 15), the anesthetist on each case; then Billed,
// Ins Pd, Allowance Adj, Pt Pd and Owed in columns, a case still at the plan
// with empty credit cells; a totals row; the account facts as labels above
// their values in a strip; "2/3/26" dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const RATE = 62.50;
const items = [
  { date: '2026-02-03', surgery: 'Laparoscopic cholecystectomy', code: '00790', modifiers: 'QZ, P2', desc: 'Anes upper abdomen laparoscopic', start: '07:42', stop: '09:05', minutes: 83, base: 7, doctor: 'Tomasz Wielgosz, CRNA', insPaid: 398.40, adjustment: 282.85 },
  { date: '2026-02-18', surgery: 'Cataract extraction w/ IOL, left eye', code: '00142', modifiers: 'AA, P1', desc: 'Anes lens surgery', start: '10:15', stop: '10:44', minutes: 29, base: 4, doctor: 'Genevieve Abara, MD', patientPaid: 40.00 },
  { date: '2026-02-18', surgery: 'Cataract extraction w/ IOL, left eye', code: '99100', modifiers: '', desc: 'Anes for pt of extreme age', start: '', stop: '', minutes: 0, base: 1, doctor: 'Genevieve Abara, MD', note: 'Qualifying circumstance: patient over 70' },
].map((item) => {
  const time = Math.round((item.minutes / 15) * 10) / 10;
  const qty = cents(item.base + time);
  return { ...item, time, qty, rate: RATE, charge: cents(qty * RATE), };
});
const owed = (item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Piedmont Valley Anesthesia Group',
    practiceAddress: ['PO Box 16088', 'Greenville, SC 29606'],
    practicePhone: '(864) 555-0191',
    npi: '1417392086',
    patient: 'Odessa Grantham',
    account: '2204731',
    statementDate: '2026-03-02',
    dueDate: '2026-03-27',
    insurance: 'Palmetto Senior Advantage',
    ...totals,
  },
  lines: items.map(({ surgery, note, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const row = (item, i) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(items[i].surgery)}</td><td>${esc(item.code)}</td><td class="nowrap">${esc(item.modifiers)}</td>`
    + `<td>${esc(item.desc)}${items[i].note ? `<div class="note">${esc(items[i].note)}</div>` : ''}</td><td>${esc(item.doctor)}</td><td>${item.start}</td><td>${item.stop}</td>`
    + `<td class="amt">${item.base.toFixed(1)}</td><td class="amt">${item.time ? item.time.toFixed(1) : ''}</td><td class="amt">${item.qty.toFixed(1)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td><td class="amt">${money(owed(item))}</td></tr>`;
  const cell = (name, value) => `<td><div class="cap">${name}</div>${esc(value)}</td>`;
  const body = `<div class="top"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' - '))} - ${esc(h.practicePhone)} - NPI ${esc(h.npi)}</div></div>
<table class="strip"><tr>${cell('Patient Name', h.patient)}${cell('Account', h.account)}${cell('Statement Date', date(h.statementDate, 'short'))}${cell('Primary Insurance', h.insurance)}${cell('Amount Owed', money(h.balanceDue, { dollar: true }))}${cell('Pay By', date(h.dueDate, 'short'))}</tr></table>
<table class="cases"><thead><tr><th>Svc Date</th><th>Surgery</th><th>Anes Proc</th><th>Mod</th><th>Description</th><th>Anesthetist</th><th>Start</th><th>Stop</th>
<th class="amt">Base</th><th class="amt">Time</th><th class="amt">Units</th><th class="amt">Billed</th><th class="amt">Ins Pd</th><th class="amt">Allowance Adj</th><th class="amt">Pt Pd</th><th class="amt">Owed</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}
<tr class="tot"><td colspan="11">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<p>Units: base units for the procedure plus one time unit for each 15 minutes of anesthesia, figured to the tenth, at ${money(RATE, { dollar: true })} a unit.
The ${date('2026-02-18', 'short')} services were filed with ${esc(h.insurance)} on ${date('2026-02-20', 'short')}; you may wait for their decision before paying that part.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8pt', paper: 'Letter', margin: '0.45in 0.4in', body, css: `
  .name { font-size: 12pt; font-weight: bold; } .top { border-bottom: 2px solid #000; padding-bottom: 4pt; }
  .strip { width: 100%; margin: 8pt 0 12pt; } .strip td { border: 0.6px solid #777; padding: 2pt 4pt; } .cap { font-size: 6.5pt; color: #444; }
  .cases { width: 100%; } .cases th { border-bottom: 1px solid #000; padding: 2pt 2pt; vertical-align: bottom; font-size: 7pt; } .cases td { padding: 3pt 2pt; border-bottom: 0.4px dotted #888; }
  .note { font-size: 6.8pt; font-style: italic; } .tot td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'anesthesia-start-stop-tenths-anesthetist-column-owed',
  font: 'DejaVu Sans',
  features: '8pt anesthesia statement: Surgery column apart from Anes Proc, modifiers in one cell ("QZ, P2"), an Anesthetist column (CRNA and MD), Start and Stop times, Base, Time and Units in tenths, an extreme-age qualifying circumstance line (99100) with base units only; Billed, Ins Pd, Allowance Adj, Pt Pd and Owed columns; a case pending at the plan; totals row; labels above values in a strip; M/D/YY dates',
  content,
  layout,
};
