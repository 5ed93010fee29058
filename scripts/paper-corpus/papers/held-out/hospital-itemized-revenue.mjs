// A hospital's itemized statement over two pages: revenue codes beside the
// CPT/HCPCS codes (room and board with a revenue code only), lines grouped by
// department with a subtotal each, a running balance, page subtotals and the
// heading repeated on page 2, then payments and adjustments printed as lines
// with CR, and "Insurance billed:" above the table.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const charge = (day, rev, code, desc, qty, amount) => ({ date: day, rev, code: code || rev, desc, qty, charge: amount, cpt: Boolean(code) });

const GROUPS = [
  ['EMERGENCY ROOM', [charge('2025-02-03', '0450', '99284', 'ER VISIT LEVEL 4', 1, 1850.00)]],
  ['LABORATORY', [
    charge('2025-02-03', '0300', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 312.00),
    charge('2025-02-03', '0300', '85025', 'CBC W/AUTO DIFF', 1, 148.00),
    charge('2025-02-03', '0300', '84484', 'TROPONIN QUANT', 2, 396.00),
    charge('2025-02-04', '0300', '80048', 'BASIC METABOLIC PANEL', 1, 198.00),
  ]],
  ['RADIOLOGY', [
    charge('2025-02-03', '0320', '71046', 'XR CHEST 2 VIEWS', 1, 465.00),
    charge('2025-02-03', '0350', '70450', 'CT HEAD W/O CONTRAST', 1, 2940.00),
  ]],
  ['PHARMACY', [
    charge('2025-02-03', '0250', 'J1170', 'HYDROMORPHONE INJ UP TO 4 MG', 2, 86.40),
    charge('2025-02-03', '0636', 'J2405', 'ONDANSETRON INJ PER 1 MG', 4, 37.60),
    charge('2025-02-04', '0636', 'J1885', 'KETOROLAC INJ PER 15 MG', 2, 44.20),
  ]],
  ['ROOM AND BOARD', [
    charge('2025-02-03', '0120', '', 'SEMI-PRIVATE ROOM', 1, 1650.00),
    charge('2025-02-04', '0120', '', 'SEMI-PRIVATE ROOM', 1, 1650.00),
  ]],
  ['CARDIOLOGY', [charge('2025-02-03', '0730', '93005', 'ECG TRACING ONLY', 1, 285.00)]],
  ['PHYSICAL THERAPY', [charge('2025-02-05', '0420', '97161', 'PT EVAL LOW COMPLEXITY', 1, 410.00)]],
];

const CREDITS = [
  { date: '2025-03-05', desc: 'INSURANCE PAYMENT BLUE HERON HEALTH PLAN', insPaid: 6842.10 },
  { date: '2025-03-05', desc: 'CONTRACTUAL ADJUSTMENT', adjLabel: 'CONTRACTUAL ADJUSTMENT', adjustment: 3105.55 },
  { date: '2025-03-10', desc: 'PATIENT PAYMENT - THANK YOU', patientPaid: 250.00 },
];

const charges = GROUPS.flatMap(([, items]) => items).map(({ cpt, ...item }) => item);
const items = [...charges, ...CREDITS];

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Hollow Regional Medical Center',
    practiceAddress: ['1800 Cedar Hollow Pkwy', 'Bridgeport, WV 26330'],
    practicePhone: '(304) 555-0142',
    tin: '55-0839127',
    patient: 'MARSH, ELENA R',
    guarantor: 'MARSH, THOMAS J',
    account: 'H00482217',
    statementDate: '2025-03-18',
    dueDate: '2025-04-12',
    insurance: 'Blue Heron Health Plan',
    visitFrom: '2025-02-03',
    visitTo: '2025-02-05',
    ...statementTotals(items),
  },
  lines: items,
};

const m = (value) => money(value, { comma: true });
const credit = (value) => money(value, { comma: true, credit: 'cr' }, true);

function headBlock(h, pageNo) {
  return `<div class="top">
  <div class="org"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Accounts ${esc(h.practicePhone)}</div>
  <div>Federal Tax ID ${esc(h.tin)}</div></div>
  <div class="title"><div class="big">ITEMIZED STATEMENT</div><div>Page ${pageNo} of 2</div></div>
</div>
<table class="ids">
  <tr><td>Patient Name</td><td>${esc(h.patient)}</td><td>Account No.</td><td>${esc(h.account)}</td></tr>
  <tr><td>Guarantor</td><td>${esc(h.guarantor)}</td><td>Statement Date</td><td>${date(h.statementDate)}</td></tr>
  <tr><td>Admit Date</td><td>${date(h.visitFrom)}</td><td>Discharge Date</td><td>${date(h.visitTo)}</td></tr>
</table>`;
}

const HEAD = '<tr><th>Date</th><th>Rev<br>Code</th><th>CPT/<br>HCPCS</th><th>Description</th><th class="amt">Qty</th>'
  + '<th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr>';

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(c.lines);
  let at = 0;
  const row = (item) => {
    const balance = balances[at];
    at += 1;
    const creditValue = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date)}</td><td>${esc(item.rev || '')}</td><td>${esc(item.rev && item.code !== item.rev ? item.code : '')}</td>`
      + `<td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>`
      + `<td class="amt">${creditValue ? credit(creditValue) : ''}</td><td class="amt">${m(balance)}</td></tr>`;
  };
  const groupRows = (name, groupItems) => `<tr class="group"><td colspan="8">${esc(name)}</td></tr>\n${groupItems.map(row).join('\n')}\n`
    + `<tr class="sub"><td colspan="5">SUBTOTAL ${esc(name)}</td><td class="amt">${m(sum(groupItems, 'charge'))}</td><td></td><td></td></tr>`;
  const firstPage = GROUPS.slice(0, 4);
  const secondPage = GROUPS.slice(4);
  const pageTotal = (groups) => sum(groups.flatMap(([, groupItems]) => groupItems), 'charge');
  const chargeRows = (groups) => groups.map(([name, groupItems]) => groupRows(name, groupItems.map(({ cpt, ...item }) => item))).join('\n');
  const body = `${headBlock(h, 1)}
<div class="billed">Insurance billed: ${esc(h.insurance)} &nbsp;&nbsp; Claim sent ${date('2025-02-11')}</div>
<table class="items">${HEAD}
${chargeRows(firstPage)}
<tr class="pagesub"><td colspan="5">PAGE 1 SUBTOTAL</td><td class="amt">${m(pageTotal(firstPage))}</td><td></td><td></td></tr>
</table>
<div class="cont">Continued on next page</div>
<div class="break"></div>
${headBlock(h, 2)}
<table class="items">${HEAD}
${chargeRows(secondPage)}
<tr class="pagesub"><td colspan="5">PAGE 2 SUBTOTAL</td><td class="amt">${m(pageTotal(secondPage))}</td><td></td><td></td></tr>
<tr class="group"><td colspan="8">PAYMENTS AND ADJUSTMENTS</td></tr>
${CREDITS.map(row).join('\n')}
</table>
<table class="sum">
  <tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
  <tr><td>Insurance Payments</td><td class="amt">${credit(h.totalInsPaid)}</td></tr>
  <tr><td>Adjustments</td><td class="amt">${credit(h.totalAdjustments)}</td></tr>
  <tr><td>Patient Payments</td><td class="amt">${credit(h.totalPatientPaid)}</td></tr>
  <tr class="due"><td>Balance Due by ${date(h.dueDate)}</td><td class="amt">$${m(h.balanceDue)}</td></tr>
</table>
<p class="fine">This statement lists every service posted to your account for this stay. Physicians who treated you in the
hospital (emergency, radiology and anesthesia) bill separately. Questions? Call Patient Accounts at ${esc(h.practicePhone)}.</p>`;
  return page({
    title: 'Itemized Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; }
  .org .name { font-size: 14pt; font-weight: bold; }
  .title { text-align: right; } .title .big { font-size: 15pt; letter-spacing: 1pt; }
  .ids { margin-top: 10pt; } .ids td { padding: 1pt 18pt 1pt 0; } .ids td:nth-child(odd) { font-weight: bold; }
  .billed { margin: 8pt 0; font-style: italic; }
  .items { width: 100%; margin-top: 6pt; }
  .items th { border-bottom: 1.5px solid #000; vertical-align: bottom; padding: 2pt 4pt; }
  .items td { padding: 1.5pt 4pt; }
  .items tr.group td { font-weight: bold; padding-top: 7pt; }
  .items tr.sub td, .items tr.pagesub td { font-style: italic; border-top: 1px solid #999; }
  .items tr.pagesub td { font-weight: bold; }
  .cont { text-align: right; margin-top: 6pt; font-style: italic; }
  .break { break-after: page; }
  .sum { margin: 14pt 0 0 auto; } .sum td { padding: 2pt 0 2pt 30pt; }
  .sum tr.due td { font-weight: bold; border-top: 1.5px solid #000; }
  .fine { margin-top: 18pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'hospital-itemized-revenue',
  font: 'DejaVu Serif',
  features: 'two pages with the heading repeated; revenue codes beside CPT/HCPCS (room and board with a revenue code only); department groups with subtotals; running balance; page subtotals; credits as lines with CR; thousands commas; "Insurance billed:"; LAST, FIRST names; MM/DD/YYYY',
  content,
  layout,
};
