// A behavioral-health program's statement in two pages: page one a letter
// with the account summary and the payment slip, page two the detail of the
// program days and other services with credits in parentheses in their own
// column and a running balance.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const day = (iso) => ({ date: iso, rev: '0905', code: 'S9480', desc: 'Intensive outpatient program, per diem', qty: 1, charge: 585.00 });
const items = [
  { date: '2025-05-05', rev: '0900', code: '90791', desc: 'Psychiatric diagnostic evaluation', qty: 1, charge: 410.00 },
  { date: '2025-05-05', rev: '0300', code: '80305', desc: 'Drug screen, direct optical observation', qty: 1, charge: 95.00 },
  day('2025-05-05'),
  { date: '2025-05-05', desc: 'Copay received - card ending 6021', patientPaid: 40.00 },
  day('2025-05-06'), day('2025-05-08'), day('2025-05-12'), day('2025-05-13'), day('2025-05-15'), day('2025-05-19'),
  day('2025-05-20'), day('2025-05-22'),
  { date: '2025-05-30', desc: 'Evergreen Health Plan payment', insPaid: 2812.40 },
  { date: '2025-05-30', desc: 'Contractual adjustment - Evergreen', adjLabel: 'Contractual adjustment - Evergreen', adjustment: 1906.60 },
];
const balances = runningBalances(items);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Hollow Behavioral Health',
    practiceAddress: ['3307 Quarry Ridge Parkway', 'Boise, ID 83709'],
    practicePhone: '(208) 555-0139',
    patient: 'Lucas A. Brennan',
    account: 'CH-118274',
    statementDate: '2025-06-06',
    dueDate: '2025-07-01',
    insurance: 'Evergreen Health Plan',
    visitFrom: '2025-05-05',
    visitTo: '2025-05-22',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: totals.balanceDue,
  },
  lines: items.map((item, i) => ({ ...item, balance: balances[i] })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const cr = (value) => money(value, { comma: true, dollar: true, credit: 'paren' }, true);
  const d = (iso) => date(iso, 'month');
  const n = (iso) => date(iso, 'mdy');
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${n(item.date)}</td><td>${esc(item.desc)}</td><td>${item.rev || ''}</td><td>${esc(item.code || '')}</td><td class="amt">${item.qty || ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? cr(credit) : ''}</td><td class="amt">${m(item.balance)}</td></tr>`;
  }).join('\n');
  const body = `<section class="p1">
<div class="lh"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' | '))} | ${esc(h.practicePhone)}</div></div>
<div class="conf">PERSONAL AND CONFIDENTIAL</div>
<div class="addr">${esc(h.patient)}<br>1562 W Hillcrest Lane<br>Meridian, ID 83642</div>
<p>${d(h.statementDate)}</p>
<p>Dear ${esc(h.patient)},</p>
<p>This statement covers your participation in our Intensive Outpatient Program from ${d(h.visitFrom)} through ${d(h.visitTo)}. ${esc(h.insurance)} has processed the claim, and the balance below is your share under your plan's deductible and coinsurance. The services are listed on page 2.</p>
<table class="sum">
<tr><td>Account number</td><td class="amt">${esc(h.account)}</td></tr>
<tr><td>Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance due by ${d(h.dueDate)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>If paying the full balance now is hard, we can set up monthly payments with no interest. Please call our business office at ${esc(h.practicePhone)}. Your records and this bill are kept confidential under federal law.</p>
<p>Sincerely,<br><br>Patient Accounts</p>
<div class="slip"><div class="cut">Please return this part with your payment</div>
<table><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Statement date</td><td>${n(h.statementDate)}</td><td>Balance due</td><td><b>${m(h.balanceDue)}</b></td></tr>
<tr><td>Due by</td><td>${n(h.dueDate)}</td><td>Amount paid</td><td>$ ______________</td></tr></table>
<div class="remit">Make checks payable to Cedar Hollow Behavioral Health, PO Box 7740, Boise, ID 83707</div></div>
</section>
<section class="p2">
<div class="p2h"><b>${esc(h.practice)}</b> &nbsp; Statement detail &nbsp; Patient: ${esc(h.patient)} &nbsp; Account: ${esc(h.account)} <span>Page 2 of 2</span></div>
<table class="items"><tr><th>Date</th><th>Description</th><th>Rev</th><th>Code</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr>
${rows}
<tr class="tot"><td></td><td>Totals</td><td></td><td></td><td></td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${cr(h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">S9480 is billed once for each program day attended. Your clinicians' individual sessions are included in the day rate. Amounts in parentheses are payments and adjustments.</p>
</section>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .p2 { break-before: page; } .lh { border-bottom: 2px solid #3b4f3a; padding-bottom: 3pt; } .name { font-size: 14pt; color: #3b4f3a; font-variant: small-caps; }
  .conf { margin-top: 14pt; font-weight: bold; font-size: 8pt; } .addr { margin: 4pt 0 14pt; }
  .sum { margin: 8pt 0 8pt 30pt; width: 55%; } .sum td { padding: 2pt 4pt; border-bottom: 1px dotted #888; } .due td { font-weight: bold; border-bottom: 2px solid #000; }
  .slip { margin-top: 30pt; border-top: 1px dashed #000; } .cut { font-size: 7.5pt; text-align: center; margin-bottom: 4pt; } .slip td { padding: 2pt 10pt 2pt 0; } .remit { font-size: 8pt; margin-top: 4pt; }
  .p2h { border-bottom: 1px solid #000; padding-bottom: 2pt; margin-bottom: 6pt; font-size: 8pt; } .p2h span { float: right; }
  .items { width: 100%; font-size: 8.5pt; } .items th { border-bottom: 1px solid #000; padding: 2pt; } .items td { padding: 1.5pt 2pt; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'behavioral-iop-summary-page-detail-page-m1',
  font: 'C059',
  features: 'behavioral-health program statement: page 1 a letter with program dates in a sentence, a dotted account summary and a payment slip; page 2 the detail with Rev and Code columns, per-diem program days, a copay, plan payment and contractual adjustment interleaved by date in a Credits column in parentheses, running balance; "May 5, 2025" and MM/DD/YYYY',
  content,
  layout,
};
