// A practice statement whose amounts are set in accounting style, the dollar
// sign at the left of each cell and the figure at its right; upper-case short
// headings (DOS, CPT, CHG, INS PD, ADJ, PT PD, BAL); a previous balance row; a
// TOTALS row under the lines; M/D/YY dates; labels over values in small boxes.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const START = 40.00;
const items = [
  { date: '2025-04-07', code: '99214', qty: 1, desc: 'Office visit est, moderate', charge: 215.00, insPaid: 121.30, adjustment: 58.70, patientPaid: 35.00 },
  { date: '2025-04-07', code: '73562', qty: 1, desc: 'X-ray knee 3 views', charge: 142.00, insPaid: 61.88, adjustment: 64.65 },
  { date: '2025-04-07', code: '20610', modifiers: 'RT', qty: 1, desc: 'Arthrocentesis major joint', charge: 260.00, insPaid: 88.24, adjustment: 149.70 },
  { date: '2025-04-21', code: '97110', modifiers: 'GP', qty: 2, desc: 'Therapeutic exercise', charge: 130.00 },
];
const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Peak Orthopaedics',
    practiceAddress: ['3300 Foothill Rd, Bldg C', 'Boulder, CO 80301'],
    practicePhone: '303-555-0172',
    patient: 'Janelle Okonkwo',
    account: 'SPO-77261',
    statementDate: '2025-05-01',
    dueDate: '2025-05-21',
    ...statementTotals(items, START),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const bal = runningBalances(c.lines, START);
  const cell = (value) => (value ? `<td class="acct"><span>$</span>${money(value, { comma: true })}</td>` : '<td class="acct"></td>');
  const rows = c.lines.map((item, i) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.modifiers ? `${item.code} ${item.modifiers}` : item.code)}</td>`
    + `<td>${esc(String(item.qty))}</td><td>${esc(item.desc)}</td>${cell(item.charge)}${cell(item.insPaid)}${cell(item.adjustment)}${cell(item.patientPaid)}${cell(bal[i])}</tr>`).join('\n');
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div><div>${esc(h.practicePhone)}</div></div>
<div class="boxes"><div><small>STATEMENT DATE</small><br>${date(h.statementDate, 'short')}</div><div><small>ACCOUNT NO.</small><br>${esc(h.account)}</div>
<div><small>PAYMENT DUE</small><br>${date(h.dueDate, 'short')}</div><div><small>BALANCE DUE</small><br>$${money(h.balanceDue)}</div></div></div>
<p>PATIENT: ${esc(h.patient)}</p>
<table class="items"><tr><th>DOS</th><th>CPT</th><th>UNITS</th><th>DESCRIPTION</th><th>CHG</th><th>INS PD</th><th>ADJ</th><th>PT PD</th><th>BAL</th></tr>
<tr><td></td><td></td><td></td><td>PREVIOUS BALANCE</td><td></td><td></td><td></td><td></td>${cell(START)}</tr>
${rows}
<tr class="tot"><td></td><td></td><td></td><td>TOTALS</td>${cell(h.totalCharges)}${cell(h.totalInsPaid)}${cell(h.totalAdjustments)}${cell(h.totalPatientPaid)}${cell(h.balanceDue)}</tr></table>
<p class="fine">Please make checks payable to ${esc(h.practice)}. Balances over 60 days may be sent to collections.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; }
  .boxes { display: flex; gap: 4pt; } .boxes div { border: 1px solid #333; padding: 3pt 8pt; } small { font-size: 6.5pt; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-bottom: 2px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .acct { width: 62pt; text-align: right; white-space: nowrap; } .acct span { float: left; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'ortho-statement-accounting-dollars-x',
  font: 'Liberation Sans',
  features: 'accounting-style amounts ($ at the left of the cell, figure at the right); upper-case short headings (DOS, CPT, UNITS, CHG, INS PD, ADJ, PT PD, BAL); modifier after the code with a blank; previous balance row; TOTALS row; labels over values in small boxes; M/D/YY',
  content,
  layout,
};
