// A small critical-access hospital's plain statement for one emergency
// visit: department names only, no codes; charges and credits in two
// unsigned columns with a running balance; Medicare and a supplement named
// only in their payment rows; a note on what is left; and a return portion
// under a dashed line.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const visit = '2025-06-14';
const items = [
  { date: visit, desc: 'EMERGENCY ROOM', charge: 612.00 },
  { date: visit, desc: 'LABORATORY', charge: 184.00 },
  { date: visit, desc: 'LABORATORY', charge: 96.50 },
  { date: visit, desc: 'RADIOLOGY', charge: 275.00 },
  { date: visit, desc: 'PHARMACY', charge: 38.75 },
  { date: visit, desc: 'MEDICAL SUPPLIES', charge: 22.40 },
  { date: '2025-07-09', desc: 'MEDICARE PAYMENT', insPaid: 721.38 },
  { date: '2025-07-09', desc: 'MEDICARE CONTRACTUAL', adjustment: 186.47 },
  { date: '2025-07-23', desc: 'BIG SKY BLUE SUPPLEMENT PAYMENT', insPaid: 192.70 },
];
items[7].adjLabel = items[7].desc;
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Granite Pass Community Hospital',
    practiceAddress: ['301 Hospital Hill Road', 'Granite Pass, MT 59744'],
    practicePhone: '(406) 555-0133',
    patient: 'Wilma Rasmussen',
    account: '25-04417',
    statementDate: '2025-08-01',
    visitFrom: visit,
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const balances = runningBalances(c.lines);
  const rows = c.lines.map((item, i) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.desc)}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>
<td class="amt">${item.charge ? '' : m(item.insPaid || item.adjustment || item.patientPaid)}</td><td class="amt">${m(balances[i])}</td></tr>`);
  const credits = h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid;
  const body = `<div class="head"><div class="name">${esc(h.practice.toUpperCase())}</div><div>A Critical Access Hospital</div>${lines(h.practiceAddress)}<div>Business Office ${esc(h.practicePhone)}</div></div>
<h2>STATEMENT</h2>
<table class="facts"><tr><td>Patient Name</td><td>${esc(h.patient)}</td><td>Statement Date</td><td>${date(h.statementDate, 'month')}</td></tr>
<tr><td>Account Number</td><td>${esc(h.account)}</td><td>Date of Service</td><td>${date(h.visitFrom, 'mdy')}</td></tr></table>
<table class="items"><tr><th>Date</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr>
${rows.join('\n')}
<tr class="tot"><td></td><td>TOTALS</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(credits)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="tot"><td>PLEASE PAY</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p>Medicare and your supplement have paid on this visit. The balance is the part of your Medicare Part B deductible your supplement does not cover.
If you have questions or would like to make payments, please call Darlene in our business office. We are glad to help.</p>
<div class="cut">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</div>
<div class="note">PLEASE RETURN THIS PORTION WITH YOUR PAYMENT</div>
<table class="stub"><tr><td>Make checks payable to:<br><b>${esc(h.practice)}</b><br>${lines(h.practiceAddress)}</td>
<td><table class="boxes"><tr><td>Account Number</td><td>${esc(h.account)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Balance Due</td><td>$${m(h.balanceDue)}</td></tr><tr><td>Amount Paid</td><td>$</td></tr></table>
<div class="small">&#9744; Check here if your address or insurance has changed, and write the change on the back.</div></td></tr></table>`;
  return page({
    title: 'Statement', font, size: '9.5pt', body, css: `
  .head { text-align: center; } .name { font-size: 14pt; font-weight: bold; letter-spacing: 1px; }
  h2 { text-align: center; font-size: 12pt; margin: 10pt 0 6pt; letter-spacing: 3px; }
  .facts { width: 100%; border: 1px solid #000; } .facts td { padding: 2pt 5pt; border: 1px solid #000; } .facts td:nth-child(odd) { font-weight: bold; width: 20%; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 5pt; } .items td { padding: 1pt 5pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 6pt; }
  .cut { margin-top: 18pt; white-space: nowrap; overflow: hidden; } .note { text-align: center; font-size: 8pt; font-weight: bold; margin: 2pt 0 6pt; }
  .stub { width: 100%; } .stub > tbody > tr > td { width: 50%; }
  .boxes td { border: 1px solid #000; padding: 3pt 8pt; min-width: 1.2in; } .small { font-size: 7.5pt; margin-top: 4pt; }`,
  });
}

export default {
  name: 'critical-access-plain-running-stub-k1',
  font: 'Nimbus Roman',
  features: 'critical-access hospital plain statement: centered letterhead; department names with no codes; Charges and Credits columns unsigned with a running balance; payers named only in payment rows; totals row and a Please Pay summary; a note in words; return portion under a dashed line with Amount Paid box; M/D/YY lines, Month D, YYYY header',
  content,
  layout,
};
