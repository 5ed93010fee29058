// An anesthesia bill whose unit columns are headed on one line each, set
// close together ("Base Units  Time Units  Total Units  Unit Price"), the
// care team's two rows for one case and a nerve block, the anesthesia time
// set in small type under each description, a "Mod" column with two
// modifiers, and the plan's payment expected in an "Ins Est" column. Nothing
// is paid yet; the bill asks for nothing.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const price = 71.25;
const row = (item) => ({ ...item, qty: item.base + item.time, charge: cents((item.base + item.time) * price), estimate: cents((item.base + item.time) * price * 0.5) });
const items = [
  row({ date: '2025-09-30', doctor: 'Thaddeus Mbeki, MD', code: '00630', modifiers: 'QK, P3', desc: 'Anesth lumbar region procedure', base: 8, time: 9, times: '07:40-09:55' }),
  row({ date: '2025-09-30', doctor: 'Inga Solberg, CRNA', code: '00630', modifiers: 'QX, P3', desc: 'Anesth lumbar region procedure', base: 8, time: 9, times: '07:40-09:55' }),
  row({ date: '2025-09-30', doctor: 'Thaddeus Mbeki, MD', code: '64483', modifiers: '59', desc: 'Transforaminal epidural injection', base: 3, time: 0, times: '' }),
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Riverside Anesthesia Consultants',
    practiceAddress: ['515 Mill Street', 'Chattanooga, TN 37402'],
    practicePhone: '(423) 555-0166',
    patient: 'Gideon Featherstone',
    account: 'RAC-2207731',
    statementDate: '2025-10-14',
    insurance: 'Tennessee Valley Health Plan',
    totalCharges: sum(items, 'charge'),
  },
  lines: items.map(({ estimate, base, time, times, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div><div>Statement Date: ${date(h.statementDate, 'mdy')}</div><div>Account No: ${esc(h.account)}</div><div>Patient: ${esc(h.patient)}</div><div>Insurance: ${esc(h.insurance)}</div></div></div>
<table class="items"><tr><th>Date</th><th>Provider</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Base Units</th><th class="amt">Time Units</th><th class="amt">Total Units</th>
<th class="amt">Unit Price</th><th class="amt">Charges</th><th class="amt">Ins Est</th></tr>
${items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.doctor)}</td><td>${item.code}</td><td>${item.modifiers.replace(', ', ' ')}</td>`
    + `<td>${esc(item.desc)}${item.times ? `<div class="small">Anesthesia time ${item.times}</div>` : ''}</td><td class="amt">${item.base}</td><td class="amt">${item.time}</td><td class="amt">${item.qty}</td>`
    + `<td class="amt">${m(price)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.estimate)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="9">Total Charges</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(sum(items, 'estimate'))}</td></tr></table>
<p>Your plan has not yet paid. Please do not pay until you receive your plan's explanation of benefits; we will bill you then.</p>`;
  return page({
    title: 'Anesthesia Statement', font, size: '7.5pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 10pt; } .name { font-size: 12pt; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; white-space: nowrap; } .items td { padding: 2pt 3pt; }
  .small { font-size: 6pt; color: #444; } .tot td { border-top: 1px solid #000; font-weight: bold; }`,
  });
}

export default {
  name: 'anesthesia-one-line-unit-headings-z',
  font: 'Nimbus Mono PS',
  features: 'anesthesia care team rows (QK and QX with physical status), a nerve block; Base Units, Time Units, Total Units and Unit Price headed on one line each, set close; anesthesia time in small type under the description; Ins Est column; Total Charges row with the estimate total beside it; nothing due; MM/DD/YYYY; monospace',
  content,
  layout,
};
