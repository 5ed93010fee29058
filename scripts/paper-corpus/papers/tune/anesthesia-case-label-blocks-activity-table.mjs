// An anesthesia group's statement that prints each case as a block of
// label/value pairs (surgery date, facility, surgeon, ASA code and
// modifiers, physical status, anesthesia start and end, base units, time
// units, total units, charge) instead of a table, then a short account
// activity table of payments and adjustments with amounts in parentheses;
// "Jun 9, 2025" dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const CF = 68.00;
const cases = [
  { date: '2025-06-09', code: '00790', modifiers: ['AA', 'P2'], desc: 'Anesthesia for intraperitoneal procedure, upper abdomen', base: 7, start: '08:14', stop: '09:51', minutes: 97, facility: 'Mercy Ridge Surgical Hospital', surgeon: 'Dr. Tomasz Wierzbicki' },
  { date: '2025-06-12', code: '00810', modifiers: ['AA', 'P2'], desc: 'Anesthesia for lower intestinal endoscopic procedure', base: 5, start: '10:02', stop: '10:39', minutes: 37, facility: 'Mercy Ridge Endoscopy Center', surgeon: 'Dr. Fola Adebayo' },
];
const charged = cases.map((item) => {
  const time = Math.ceil(item.minutes / 15 * 10) / 10;
  const qty = cents(item.base + time);
  const { facility, surgeon, ...rest } = item;
  return { ...rest, time, qty, charge: cents(qty * CF) };
});
const credits = [
  { date: '2025-07-22', desc: 'Pinnacle Mutual payment', insPaid: 603.84 },
  { date: '2025-07-22', desc: 'Pinnacle Mutual contractual adjustment', adjLabel: 'Pinnacle Mutual contractual adjustment', adjustment: 465.92 },
  { date: '2025-08-04', desc: 'Patient payment - online portal', patientPaid: 50.00 },
];
const items = [...charged, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Granite State Anesthesia Associates, PLLC',
    doctor: 'Helena Marchetti, MD',
    practiceAddress: ['75 Commercial Street', 'Manchester, NH 03101'],
    practicePhone: '603-555-0134',
    npi: '1730558214',
    patient: 'Augustin Ferreira-Lowe',
    account: '118-40273',
    statementDate: '2025-08-18',
    dueDate: '2025-09-12',
    insurance: 'Pinnacle Mutual Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const paren = (value) => money(value, { dollar: true, comma: true, credit: 'paren' }, true);
  const block = (item, i) => {
    const src = cases[i];
    const pairs = [['Date of Surgery', date(item.date, 'mon')], ['Facility', src.facility], ['Surgeon', src.surgeon],
      ['Procedure', item.desc], ['ASA Code', item.code], ['Modifiers', item.modifiers.join(' ')], ['Anesthesia Start', src.start], ['Anesthesia End', src.stop],
      ['Total Minutes', String(item.minutes)], ['Base Units', String(item.base)], ['Time Units', item.time.toFixed(1)], ['Total Units', item.qty.toFixed(1)],
      ['Rate per Unit', m(CF)], ['Charge', m(item.charge)]];
    return `<div class="case"><div class="ch">Anesthesia Case ${i + 1}</div><table>${pairs.map(([label, value]) => `<tr><td class="l">${label}</td><td>${esc(value)}</td></tr>`).join('')}</table></div>`;
  };
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)} | NPI ${esc(h.npi)}</div></div>
<table class="ids"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mon')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Anesthesiologist</td><td>${esc(h.doctor)}</td></tr><tr><td>Insurance Carrier</td><td>${esc(h.insurance)}</td></tr></table></div>
<h2>Anesthesia Services</h2><div class="cases">${charged.map(block).join('')}</div>
<p class="how">Time units are billed in tenths: one unit for each 15 minutes of anesthesia time.</p>
<h2>Account Activity</h2>
<table class="act"><tr><th>Posted</th><th>Activity</th><th class="amt">Amount</th></tr>
${credits.map((item) => `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td class="amt">${paren(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`).join('\n')}</table>
<table class="tot"><tr><td>Anesthesia charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance payments</td><td class="amt">${paren(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${paren(h.totalAdjustments)}</td></tr><tr><td>Your payments</td><td class="amt">${paren(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Amount you owe, due ${date(h.dueDate, 'mon')}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>`;
  return page({
    title: 'Anesthesia Statement', font, size: '8.6pt', margin: '0.55in 0.65in', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 12pt; font-weight: bold; } .ids td { padding: 0.5pt 0 0.5pt 10pt; } .ids td:first-child { color: #444; }
  h2 { font-size: 10pt; border-bottom: 1px solid #000; margin: 12pt 0 5pt; } .cases { display: flex; gap: 14pt; }
  .case { flex: 1; border: 0.8px solid #777; padding: 4pt 6pt; } .ch { font-weight: bold; margin-bottom: 3pt; } .case td { padding: 1pt 4pt 1pt 0; } .case .l { color: #444; white-space: nowrap; }
  .how { font-size: 7.5pt; } .act { width: 70%; } .act th { border-bottom: 0.5px solid #000; padding: 2pt 4pt; } .act td { padding: 2pt 4pt; }
  .tot { margin: 10pt 0 0 auto; } .tot td { padding: 1pt 0 1pt 20pt; } .due td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'anesthesia-case-label-blocks-activity-table',
  font: 'DejaVu Sans',
  features: 'anesthesia statement with each case as a bordered block of label/value pairs side by side (date, facility, surgeon, procedure, ASA code, modifiers "AA P2", start, end, minutes, base units, time units in tenths, total units, rate, charge); credits in an Account Activity table with amounts in parentheses and $; totals with the amount owed and due date in one label; "Jun 9, 2025"',
  content,
  layout,
};
