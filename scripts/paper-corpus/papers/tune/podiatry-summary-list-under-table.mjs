// A podiatry practice's statement whose table of services ends without a
// totals row: the account's summary follows right under it as a list of
// labels and amounts set to the right, its amounts standing under the
// table's amount columns (New Charges, Payments Received, Insurance
// Payments, Adjustments, Amount Due), then the fine print.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-09-09', code: '99203', desc: 'New patient visit, low complexity', charge: 175.00 },
  { date: '2025-09-09', code: '11721', desc: 'Debridement of nails, six or more', charge: 92.00 },
  { date: '2025-09-09', code: '73630', modifiers: 'LT', desc: 'X-ray foot, three views', charge: 118.00 },
  { date: '2025-10-01', desc: 'Ins Pmt Great Basin Health', insPaid: 168.42 },
  { date: '2025-10-01', desc: 'Adjustment Great Basin Health', adjLabel: 'Adjustment Great Basin Health', adjustment: 146.58 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'High Desert Foot & Ankle',
    practiceAddress: ['1915 Sunrise Boulevard', 'Reno, NV 89509'],
    practicePhone: '(775) 555-0178',
    patient: 'Cornelius Abernathy',
    account: '44071',
    statementDate: '2025-10-09',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code ? item.code + (item.modifiers ? ` ${item.modifiers}` : '') : '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit(item) ? m(credit(item)) : ''}</td></tr>`).join('\n');
  const summary = [['New Charges', h.totalCharges], ['Payments Received', h.totalPatientPaid], ['Insurance Payments', h.totalInsPaid],
    ['Adjustments', h.totalAdjustments], ['Amount Due', h.balanceDue]]
    .map(([label, value]) => `<tr class="s"><td></td><td></td><td class="lab">${label}</td><td></td><td class="amt">${m(value)}</td></tr>`).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div><div>Statement Date: ${date(h.statementDate, 'mdy')}</div><div>Account No: ${esc(h.account)}</div><div>Patient: ${esc(h.patient)}</div></div></div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th></tr>
${rows}
${summary}</table>
<p class="fine">Please pay the Amount Due within 30 days. We accept cash, checks and cards. Call ${esc(h.practicePhone)} with any question about your bill.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 14pt; } .name { font-size: 14pt; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .s td { padding: 1pt 3pt; } .s .lab { text-align: right; font-weight: bold; } .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'podiatry-summary-list-under-table',
  font: 'URW Gothic',
  features: 'statement whose table ends with no totals row: the account summary (New Charges, Payments Received 0.00, Insurance Payments, Adjustments, Amount Due) as label rows right under it, labels right-aligned in the description column, amounts under the Credits column; Charges and Credits columns; modifier after a blank',
  content,
  layout,
};
