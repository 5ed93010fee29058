// An anesthesia practice's statement printed by a billing service: each
// case's anesthesia start and stop times, minutes, base, time and total
// units printed with two decimals, the rate a unit, the charge, and the
// plan's payment and adjustment in columns printed in parentheses; the
// balance column left at zero or in credit. Physical-status modifiers after
// the code in one cell.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const rate = 62.00;
const row = (item) => {
  const time = cents(item.minutes / 15);
  const qty = cents(item.base + time);
  const charge = cents(qty * rate);
  return { ...item, time, qty, charge };
};
const items = [
  row({ date: '2025-04-08', doctor: 'Anselm Kowalczyk, MD', code: '00731', modifiers: 'AA, P2', desc: 'Anesth upper GI endoscopy', start: '08:02', stop: '08:47', minutes: 45, base: 5, insPaid: 301.44, adjustment: 172.56 }),
  row({ date: '2025-04-08', doctor: 'Anselm Kowalczyk, MD', code: '00811', modifiers: 'AA, P2', desc: 'Anesth lower GI endoscopy', start: '08:47', stop: '09:26', minutes: 39, base: 4, insPaid: 250.00, adjustment: 148.08 }),
  row({ date: '2025-05-19', doctor: 'Renata Osei, CRNA', code: '01400', modifiers: 'QZ, P1', desc: 'Anesth open knee procedure', start: '13:10', stop: '14:25', minutes: 75, base: 4, insPaid: 0, adjustment: 0 }),
];
const lineOf = ({ start, stop, minutes, base, time, ...item }) => item;
const balance = (item) => cents(item.charge - item.insPaid - item.adjustment);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeview Anesthesia Group',
    practiceAddress: ['3300 Lakeview Parkway, Suite 110', 'Madison, WI 53711'],
    practicePhone: '(608) 555-0186',
    patient: 'Philippa Strand',
    account: 'LAG-70412',
    statementDate: '2025-06-03',
    insurance: 'Badger State Health Plan',
    totalCharges: sum(items, 'charge'),
    totalInsPaid: sum(items, 'insPaid'),
    totalAdjustments: sum(items, 'adjustment'),
    balanceDue: cents(sum(items, 'charge') - sum(items, 'insPaid') - sum(items, 'adjustment')),
  },
  lines: items.map(lineOf),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const paren = (value) => money(value, { comma: true, credit: 'paren' }, true);
  const u = (value) => value.toFixed(2);
  const body = `<table class="hd"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></td>
<td class="box"><table><tr><td>Patient:</td><td>${esc(h.patient)}</td></tr><tr><td>Account:</td><td>${esc(h.account)}</td></tr>
<tr><td>Statement Date:</td><td>${date(h.statementDate, 'mdy')}</td></tr><tr><td>Insurance:</td><td>${esc(h.insurance)}</td></tr></table></td></tr></table>
<table class="items"><tr><th>DOS</th><th>Provider</th><th>CPT/Mod</th><th>Description</th><th>Start</th><th>Stop</th><th class="amt">Min</th>
<th class="amt">Base</th><th class="amt">Time</th><th class="amt">Total Units</th><th class="amt">Rate</th><th class="amt">Charge</th><th class="amt">Ins Paid</th><th class="amt">Adjustment</th><th class="amt">Balance</th></tr>
${items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.doctor)}</td><td class="nowrap">${item.code} ${item.modifiers.replace(', ', ' ')}</td><td>${esc(item.desc)}</td>`
    + `<td>${item.start}</td><td>${item.stop}</td><td class="amt">${item.minutes}</td><td class="amt">${u(item.base)}</td><td class="amt">${u(item.time)}</td><td class="amt">${u(item.qty)}</td>`
    + `<td class="amt">${m(rate)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${paren(item.insPaid)}</td><td class="amt">${paren(item.adjustment)}</td><td class="amt">${m(balance(item))}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="11">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${paren(h.totalInsPaid)}</td><td class="amt">${paren(h.totalAdjustments)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<div class="due">Balance Due: $${m(h.balanceDue)}</div>
<p class="fine">Time units are minutes divided by 15. Charges are total units times the rate of $${m(rate)}. Amounts in parentheses are credits to your account.</p>`;
  return page({
    title: 'Statement', font, size: '7pt', body, css: `
  .hd { width: 100%; margin-bottom: 10pt; } .name { font-size: 12pt; font-weight: bold; } .box { text-align: right; } .box table { margin-left: auto; border: 1px solid #000; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 2pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .due { text-align: right; font-size: 10pt; font-weight: bold; margin-top: 6pt; } .fine { font-size: 6.5pt; }`,
  });
}

export default {
  name: 'anesthesia-decimal-units-paren-credits-z',
  font: 'Liberation Serif',
  features: 'anesthesia statement: start and stop times, minutes, base, time and total units printed with two decimals, a rate a unit, the charge; Ins Paid and Adjustment columns in parentheses; a balance column; code and physical-status modifiers in one cell; an unpaid CRNA case; Totals row; MM/DD/YY',
  content,
  layout,
};
