// A hospital's itemized statement over two pages: the revenue code first, a
// HCPCS/CPT column only on some lines, units and a unit price, charges and
// credits in columns of their own and a running account balance; dates as
// 05-MAR-2025; the page heading and column heading repeated on page two.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const charge = (day, rev, code, desc, qty, rate) => ({ date: day, rev, code, desc, qty, rate, charge: Math.round(qty * rate * 100) / 100 });
const items = [
  charge('2025-03-05', '0450', '99284', 'Emergency dept visit, moderate-high severity', 1, 1486.00),
  charge('2025-03-05', '0300', '85025', 'Complete blood count w/ auto diff', 1, 74.50),
  charge('2025-03-05', '0301', '80053', 'Comprehensive metabolic panel', 1, 212.00),
  charge('2025-03-05', '0301', '83690', 'Lipase', 1, 96.25),
  charge('2025-03-05', '0352', '74177', 'CT abdomen and pelvis with contrast', 1, 3318.00),
  charge('2025-03-05', '0636', 'Q9967', 'Low osmolar contrast, per ml', 100, 1.85),
  charge('2025-03-05', '0258', undefined, 'IV solution, sodium chloride 0.9% 1000 ml', 2, 64.00),
  charge('2025-03-05', '0260', '96360', 'IV hydration, initial hour', 1, 388.00),
  charge('2025-03-05', '0250', undefined, 'Pharmacy, ondansetron 4 mg', 2, 31.40),
  charge('2025-03-06', '0120', undefined, 'Room and board, semi-private', 1, 2940.00),
  charge('2025-03-06', '0250', undefined, 'Pharmacy, piperacillin-tazobactam 3.375 g', 4, 58.75),
  charge('2025-03-06', '0300', '85025', 'Complete blood count w/ auto diff', 1, 74.50),
  charge('2025-03-06', '0301', '80048', 'Basic metabolic panel', 1, 148.00),
  charge('2025-03-06', '0402', '76705', 'Ultrasound, abdomen limited', 1, 1125.00),
  charge('2025-03-07', '0120', undefined, 'Room and board, semi-private', 1, 2940.00),
  charge('2025-03-07', '0250', undefined, 'Pharmacy, piperacillin-tazobactam 3.375 g', 3, 58.75),
  charge('2025-03-07', '0300', '85025', 'Complete blood count w/ auto diff', 1, 74.50),
  charge('2025-03-07', '0272', undefined, 'Sterile supply, IV start kit', 2, 22.80),
  charge('2025-03-07', '0250', undefined, 'Pharmacy, acetaminophen 500 mg', 6, 4.15),
  charge('2025-03-08', '0300', '86140', 'C-reactive protein', 1, 61.00),
  charge('2025-03-08', '0942', undefined, 'Diet instruction, individual', 1, 145.00),
  charge('2025-03-08', '0250', undefined, 'Pharmacy, amoxicillin-clavulanate 875 mg', 2, 9.60),
  { date: '2025-04-11', desc: 'Payment - Cedar Valley Health Plan', insPaid: 9846.32 },
  { date: '2025-04-11', desc: 'Contractual allowance - Cedar Valley Health Plan', adjLabel: 'Contractual allowance - Cedar Valley Health Plan', adjustment: 3122.15 },
  { date: '2025-04-28', desc: 'Guarantor payment - check 2231', patientPaid: 250.00 },
];
// Each charge as the content keeps it: a revenue code beside a CPT/HCPCS
// code is no box, and a line with only a revenue code takes it as its code.
const shown = items.map((item) => (item.charge !== undefined && !item.code ? { ...item, code: item.rev } : item));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Valley Regional Medical Center',
    practiceAddress: ['2100 Orchard Pkwy', 'Cedar Falls, IA 50613'],
    practicePhone: '(319) 555-0148',
    patient: 'Rosalind K. Achterberg',
    guarantor: 'Rosalind K. Achterberg',
    account: 'H0092517734',
    statementDate: '2025-05-02',
    dueDate: '2025-05-27',
    insurance: 'Cedar Valley Health Plan',
    visitFrom: '2025-03-05',
    visitTo: '2025-03-08',
    ...totals,
  },
  lines: shown,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const balances = runningBalances(c.lines);
  const d = (iso) => date(iso, 'dmon');
  const row = (item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    const isCharge = item.charge !== undefined;
    return `<tr><td>${esc(isCharge ? item.rev : '')}</td><td>${d(item.date)}</td><td>${esc(item.desc)}</td>`
      + `<td>${esc(isCharge && item.code !== item.rev ? item.code : '')}</td><td class="amt">${isCharge ? item.qty : ''}</td>`
      + `<td class="amt">${isCharge ? m(item.rate) : ''}</td><td class="amt">${isCharge ? m(item.charge) : ''}</td>`
      + `<td class="amt">${credit ? m(credit) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`;
  };
  const heads = `<tr><th>Rev<br>Code</th><th>Post<br>Date</th><th>Item Description</th><th>HCPCS/<br>CPT</th><th class="amt">Units</th>
<th class="amt">Unit<br>Price</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Account<br>Balance</th></tr>`;
  const mast = (n) => `<table class="mast"><tr><td><div class="hosp">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Financial Services ${esc(h.practicePhone)}</div></td>
<td class="r"><div class="t">ITEMIZED STATEMENT</div><div>Page ${n} of 2</div></td></tr></table>`;
  const first = c.lines.slice(0, 15);
  const rest = c.lines.slice(15);
  const body = `${mast(1)}
<table class="facts">
<tr><td>Patient Name</td><td>${esc(h.patient)}</td><td>Account No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Guarantor</td><td>${esc(h.guarantor)}</td><td>Statement Date</td><td>${d(h.statementDate)}</td></tr>
<tr><td>Admit Date</td><td>${d(h.visitFrom)}</td><td>Discharge Date</td><td>${d(h.visitTo)}</td></tr>
<tr><td>Primary Payer</td><td>${esc(h.insurance)}</td><td>Attending</td><td>Dr. Lucas Vandermeer</td></tr>
</table>
<table class="items">${heads}
${first.map((item, i) => row(item, i)).join('\n')}
<tr class="carry"><td></td><td></td><td>Balance carried to next page</td><td></td><td></td><td></td><td></td><td></td><td class="amt">${m(balances[14])}</td></tr>
</table>
<div class="brk"></div>
${mast(2)}
<div class="cont">${esc(h.patient)} &nbsp; Account No. ${esc(h.account)} (continued)</div>
<table class="items">${heads}
<tr class="carry"><td></td><td></td><td>Balance from previous page</td><td></td><td></td><td></td><td></td><td></td><td class="amt">${m(balances[14])}</td></tr>
${rest.map((item, i) => row(item, i + 15)).join('\n')}
</table>
<table class="sum">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Contractual Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Patient Balance Due by ${d(h.dueDate)}</td><td class="amt">$${m(h.balanceDue)}</td></tr>
</table>
<p class="fine">Charges are listed by the date they were posted. Credits lower your balance. Ask for a payment plan: balances over $500.00 may be
paid in up to 12 monthly installments with no interest.</p>`;
  return page({
    title: 'Itemized Statement', font, size: '8.5pt', margin: '0.5in 0.45in', body, css: `
  .mast { width: 100%; border-bottom: 2px solid #333; } .hosp { font-size: 13pt; font-weight: bold; } .r { text-align: right; } .t { font-size: 12pt; letter-spacing: 1pt; }
  .facts { margin: 8pt 0; } .facts td { padding: 1pt 10pt 1pt 0; } .facts td:nth-child(odd) { color: #555; }
  .items { width: 100%; margin-top: 4pt; } .items th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 3pt; }
  .items td { padding: 2.5pt 3pt; } .items tr:nth-child(even) td { background: #f2f2f2; } .carry td { font-style: italic; }
  .brk { break-after: page; } .cont { margin: 6pt 0; font-style: italic; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1.5pt 0 1.5pt 30pt; } .due td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'hospital-rev-first-unit-price-two-pages',
  font: 'Liberation Serif',
  features: 'two-page hospital itemized statement: revenue code first, HCPCS/CPT on some lines only, units and unit price, Charges and Credits columns, running Account Balance; carried balance rows; 05-MAR-2025 dates; admit and discharge dates',
  content,
  layout,
};
