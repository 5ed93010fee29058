// A chiropractic office's statement: a balance brought forward, charges and
// credits on the same lines with credits in parentheses, a running balance,
// the modifier joined to its code ("97140-GP"), units, and dates as "Jan 6, 2025".
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const PREVIOUS = 45.00;
const items = [
  { date: '2025-01-06', code: '98941', desc: 'Chiropractic manipulation, 3-4 regions', qty: 1, charge: 68.00 },
  { date: '2025-01-06', code: '97140', modifiers: 'GP', desc: 'Manual therapy, each 15 min', qty: 2, charge: 96.00 },
  { date: '2025-01-06', code: '97012', desc: 'Mechanical traction', qty: 1, charge: 38.00 },
  { date: '2025-01-06', desc: 'Copay - thank you', patientPaid: 25.00 },
  { date: '2025-01-13', code: '98941', desc: 'Chiropractic manipulation, 3-4 regions', qty: 1, charge: 68.00 },
  { date: '2025-01-13', code: '97140', modifiers: 'GP', desc: 'Manual therapy, each 15 min', qty: 2, charge: 96.00 },
  { date: '2025-01-13', desc: 'Copay - thank you', patientPaid: 25.00 },
  { date: '2025-02-03', desc: 'Ins pmt - Prairie Lakes Insurance', insPaid: 194.30 },
  { date: '2025-02-03', desc: 'Contractual adj - Prairie Lakes', adjLabel: 'Contractual adj - Prairie Lakes', adjustment: 58.70 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Willow Bend Chiropractic & Rehab',
    practiceAddress: ['3150 Willow Bend Rd', 'Ames, IA 50010'],
    practicePhone: '(515) 555-0136',
    doctor: 'Dr. Jolene Achterberg, DC',
    patient: 'Harold P. Emmerich',
    account: '11822',
    statementDate: '2025-02-10',
    dueDate: '2025-03-01',
    ...statementTotals(items, PREVIOUS),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value, asCredit = false) => money(value, { comma: true, credit: 'paren' }, asCredit);
  const balances = runningBalances(c.lines, PREVIOUS);
  const rows = c.lines.map((item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    const code = item.code ? `${item.code}${item.modifiers ? `-${item.modifiers}` : ''}` : '';
    return `<tr><td class="nowrap">${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td>${esc(code)}</td><td class="amt">${item.qty ?? ''}</td>`
      + `<td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? m(credit, true) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`;
  });
  const body = `<div class="center"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="info">
  <tr><td>Patient</td><td>${esc(h.patient)}</td><td>Statement Date</td><td>${date(h.statementDate, 'mon')}</td></tr>
  <tr><td>Account</td><td>${esc(h.account)}</td><td>Due Date</td><td>${date(h.dueDate, 'mon')}</td></tr>
  <tr><td>Treating Doctor</td><td colspan="3">${esc(h.doctor)}</td></tr>
</table>
<table class="items">
<tr><th>Date</th><th>Description</th><th>Code</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Payments /<br>Adjustments</th><th class="amt">Balance</th></tr>
<tr class="fwd"><td></td><td>Previous balance</td><td></td><td></td><td></td><td></td><td class="amt">${m(PREVIOUS)}</td></tr>
${rows.join('\n')}
</table>
<table class="sum">
  <tr><th>Previous Balance</th><th>New Charges</th><th>Insurance Payments</th><th>Your Payments</th><th>Adjustments</th><th>Amount Due</th></tr>
  <tr><td>${m(PREVIOUS)}</td><td>${m(h.totalCharges)}</td><td>${m(h.totalInsPaid, true)}</td><td>${m(h.totalPatientPaid, true)}</td>
  <td>${m(h.totalAdjustments, true)}</td><td><b>${m(h.balanceDue)}</b></td></tr>
</table>
<p class="fine">Thank you for choosing our office. Amounts in parentheses are credits to your account.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .center { text-align: center; } .center .name { font-size: 15pt; font-weight: bold; }
  .info { margin: 14pt 0 10pt; } .info td { padding: 2pt 14pt 2pt 0; } .info td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #000; padding: 3pt; vertical-align: bottom; }
  .items td { padding: 3pt; } .items tr:nth-child(even) td { background: #f1f1f1; }
  .fwd td { font-style: italic; }
  .sum { width: 100%; margin-top: 16pt; border: 1px solid #000; } .sum th, .sum td { border: 1px solid #000; padding: 3pt; text-align: center; }
  .fine { margin-top: 12pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'chiropractic-running-balance',
  font: 'URW Bookman',
  features: 'balance brought forward; credits as lines in parentheses in a Payments/Adjustments column; running balance; modifier joined to the code; units; "Jan 6, 2025" dates; totals as a row of headings over amounts',
  content,
  layout,
};
