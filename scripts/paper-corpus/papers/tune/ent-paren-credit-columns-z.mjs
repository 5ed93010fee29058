// An ear, nose and throat practice's statement whose credit columns print
// every amount in parentheses with its dollar sign ("($45.00)"), a line
// balance after each row, a balance carried from the last statement as a row
// of the table, and a patient who paid more than was left: the account ends
// with a credit balance, printed in parentheses too.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const start = 40.00;
const items = [
  { date: '2025-01-14', code: '99214', desc: 'Office visit, established, moderate', charge: 245.00, insPaid: 118.40, adjustment: 76.60, patientPaid: 50.00 },
  { date: '2025-01-14', code: '31231', desc: 'Nasal endoscopy, diagnostic', charge: 412.00, insPaid: 201.20, adjustment: 170.80, patientPaid: 52.00 },
  { date: '2025-01-14', code: '92567', desc: 'Tympanometry', charge: 68.00, insPaid: 29.75, adjustment: 38.25 },
  { date: '2025-02-03', code: '69210', modifiers: 'RT', desc: 'Removal impacted cerumen, instrument', charge: 96.00, adjustment: 21.00 },
];
const totals = statementTotals(items, start);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeshore Ear Nose & Throat',
    practiceAddress: ['1450 Marina Drive, Suite 300', 'Erie, PA 16507'],
    practicePhone: '(814) 555-0192',
    patient: 'Beatrix Lindqvist',
    account: 'LENT-40718',
    statementDate: '2025-02-20',
    insurance: 'Allegheny Mutual Health',
    ...totals,
  },
  // The balance carried over is paid by the first visit's copay overage: no line of its own.
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const credit = (value) => (value ? money(value, { dollar: true, comma: true, credit: 'paren' }, true) : '');
  let balance = start;
  const rows = c.lines.map((item) => {
    balance = cents(balance + item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
    const shown = balance < 0 ? money(balance, { dollar: true, credit: 'paren' }) : m(balance);
    return `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}${item.modifiers ? ` ${esc(item.modifiers)}` : ''}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${m(item.charge)}</td><td class="amt">${credit(item.insPaid)}</td><td class="amt">${credit(item.adjustment)}</td>`
      + `<td class="amt">${credit(item.patientPaid)}</td><td class="amt">${shown}</td></tr>`;
  });
  const due = h.balanceDue < 0 ? money(h.balanceDue, { dollar: true, credit: 'paren' }) : m(h.balanceDue);
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div class="facts"><table>
<tr><td>Statement Date:</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account #:</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient:</td><td>${esc(h.patient)}</td></tr>
<tr><td>Primary Insurance:</td><td>${esc(h.insurance)}</td></tr></table></div></div>
<table class="items"><thead><tr><th>Svc Date</th><th>Procedure</th><th>Description</th><th class="amt">Charges</th><th class="amt">Ins Paid</th>
<th class="amt">Adjustments</th><th class="amt">Pt Paid</th><th class="amt">Line Balance</th></tr></thead><tbody>
<tr><td>${date('2025-01-02', 'mdyy')}</td><td></td><td>Previous balance</td><td></td><td></td><td></td><td></td><td class="amt">${m(start)}</td></tr>
${rows.join('\n')}
<tr class="tot"><td></td><td></td><td>Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${credit(h.totalInsPaid)}</td>
<td class="amt">${credit(h.totalAdjustments)}</td><td class="amt">${credit(h.totalPatientPaid)}</td><td class="amt">${due}</td></tr></tbody></table>
<div class="due">Account Balance: ${due}</div>
<p class="fine">A balance in parentheses is a credit on your account. We will refund a credit of $25.00 or more within 30 days, or keep it toward your next visit.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; margin-bottom: 14pt; } .name { font-size: 14pt; font-weight: bold; }
  .facts td { padding: 1pt 4pt; } .facts td:first-child { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .due { text-align: right; font-size: 11pt; font-weight: bold; margin-top: 8pt; }
  .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'ent-paren-credit-columns-z',
  font: 'DejaVu Serif',
  features: 'credits as columns (Ins Paid, Adjustments, Pt Paid), every credit printed in parentheses with $; a line balance column; a previous balance as a table row; a credit balance at the end in parentheses; modifier after the code with a blank; labels with colons in a box at the right; MM/DD/YY',
  content,
  layout,
};
