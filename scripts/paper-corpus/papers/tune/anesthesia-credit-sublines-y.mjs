// An anesthesia practice's statement where each case's charge is followed by
// its credits as lines of their own without a date (the plan's payment and
// the contractual adjustment indented under the charge, in a Payments/Adj
// column as negatives), the code printed with its modifiers joined
// ("00810-QZ"), the anesthesia start and stop times on a second line of the
// description, and the total units; the statement's facts in
// a box at the right headed by the remit stub.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const cases = [
  { date: '2025-03-11', code: '00810', modifiers: 'QZ', desc: 'Anesthesia, lower intestinal endoscopy', times: '07:42 - 08:19', base: 5, time: 3, charge: 736.00,
    credits: [{ desc: 'Payment - Great Plains Health', insPaid: 281.60 }, { desc: 'Contractual adjustment', adjustment: 342.72 }] },
  { date: '2025-03-18', code: '01402', modifiers: 'AA, P2', desc: 'Anesthesia, total knee arthroplasty', times: '10:05 - 12:31', base: 7, time: 10, charge: 1564.00,
    credits: [{ desc: 'Payment - Great Plains Health', insPaid: 1412.48 }, { desc: 'Contractual adjustment', adjustment: 26.60 }] },
  { date: '2025-03-18', code: '64447', modifiers: '', desc: 'Femoral nerve block, single injection', times: '', base: 0, time: 0, charge: 288.00,
    credits: [] },
];
const items = cases.flatMap((c) => [
  { date: c.date, code: c.code, modifiers: c.modifiers || undefined, desc: c.desc, qty: c.base + c.time || undefined, charge: c.charge },
  ...c.credits.map((credit) => ({ ...credit, ...(credit.adjustment ? { adjLabel: credit.desc } : {}) })),
]);

const content = {
  kind: 'statement',
  header: {
    practice: 'Prairie Crossing Anesthesiologists',
    practiceAddress: ['PO Box 80417', 'Lincoln, NE 68501'],
    practicePhone: '(402) 555-0119',
    patient: 'Augustin Pelletier',
    account: '77031884',
    statementDate: '2025-04-22',
    dueDate: '2025-05-15',
    totalCharges: statementTotals(items).totalCharges,
    balanceDue: statementTotals(items).balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const credited = Math.round((h.totalCharges - h.balanceDue) * 100) / 100;
  const rows = cases.map((k) => {
    const code = k.modifiers ? `${k.code}-${k.modifiers.split(', ').join('-')}` : k.code;
    const units = k.base ? String(k.base + k.time) : '';
    const head = `<tr><td>${date(k.date, 'mdy')}</td><td>${esc(code)}</td><td>${esc(k.desc)}${k.times ? `<br><span class="sm">Anesthesia time ${esc(k.times)}</span>` : ''}</td>`
      + `<td class="amt">${units}</td><td class="amt">${m(k.charge)}</td><td class="amt"></td></tr>`;
    const credits = k.credits.map((credit) => `<tr class="cr"><td></td><td></td><td class="ind">${esc(credit.desc)}</td><td></td><td></td><td class="amt">-${m(credit.insPaid || credit.adjustment)}</td></tr>`);
    return [head, ...credits].join('\n');
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing questions ${esc(h.practicePhone)}</div></div>
<div class="stub"><div class="s">Please detach and return with your payment</div>
<table><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr><tr><td>Account Number</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient Name</td><td>${esc(h.patient)}</td></tr><tr><td>Payment Due</td><td>${date(h.dueDate, 'mdy')}</td></tr>
<tr><td><b>Amount Due</b></td><td><b>$${m(h.balanceDue)}</b></td></tr></table></div></div>
<table class="items"><tr><th>Date of Service</th><th>Procedure</th><th>Description</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Payments/Adj</th></tr>
${rows}
<tr class="tot"><td colspan="4">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">-${m(credited)}</td></tr></table>
<p class="fine">Your insurance has paid its share for the first two services. The nerve block of 03/18/2025 is waiting for Great Plains Health's answer.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 14pt; } .name { font-size: 14pt; font-weight: bold; }
  .stub { border: 1px dashed #000; padding: 5pt; } .stub .s { font-size: 7pt; margin-bottom: 3pt; } .stub td { padding: 1pt 8pt 1pt 0; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .sm { font-size: 7.5pt; color: #444; } .ind { padding-left: 18pt !important; font-style: italic; } .tot td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'anesthesia-credit-sublines-y',
  font: 'DejaVu Serif',
  features: 'anesthesia statement: each charge followed by its credits as undated indented lines (plan payment, contractual adjustment) with negatives in a Payments/Adj column; code with modifiers joined by hyphens (00810-QZ, 01402-AA-P2); anesthesia start/stop times on a second description line; total units; remit stub box at the right with labels left of values; totals row with the credits together',
  content,
  layout,
};
