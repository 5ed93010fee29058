// An orthodontic office's monthly statement on a treatment contract: the
// contract's terms and progress in a tinted panel at the left (treatment fee,
// insurance estimate, down payment, installments made of twenty, what is
// left), the month's activity beside it from a balance forward (a late fee
// and its waiver, a contract visit at 0.00, a bracket repair, the auto-draft
// installment and the plan's monthly ortho benefit), an account balance apart
// from the amount due now, and a coupon at the foot.
import { date, money, esc } from '../../format.mjs';
import { cents, runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const FORWARD = 1912.50;
const items = [
  { date: '2026-03-02', desc: 'Late fee, February installment', charge: 15.00 },
  { date: '2026-03-05', desc: 'Courtesy adjustment, late fee waived', adjLabel: 'Courtesy adjustment, late fee waived', adjustment: 15.00 },
  { date: '2026-03-09', code: 'D8670', desc: 'Periodic orthodontic treatment visit (contract)', charge: 0.00 },
  { date: '2026-03-11', code: 'D8696', desc: 'Repair of orthodontic appliance, maxillary', charge: 95.00 },
  { date: '2026-03-16', desc: 'Auto-draft payment, installment 14 of 20', patientPaid: 175.00 },
  { date: '2026-03-23', desc: 'Evergreen Dental Plan ortho benefit', insPaid: 62.50 },
];
const totals = statementTotals(items, FORWARD);
const accountBalance = totals.balanceDue;

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Ridge Orthodontics',
    doctor: 'Lionel Abara, DDS, MS',
    practiceAddress: ['2250 Millbrook Road, Suite B', 'Raleigh, NC 27615'],
    practicePhone: '(919) 555-0126',
    patient: 'Juniper Oyelaran',
    guarantor: 'Adaeze Oyelaran',
    account: '4471-02',
    statementDate: '2026-04-01',
    dueDate: '2026-04-15',
    insurance: 'Evergreen Dental Plan',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: cents(175.00 + 95.00),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const balances = runningBalances(c.lines, FORWARD);
  const credit = (l) => (l.insPaid || 0) + (l.adjustment || 0) + (l.patientPaid || 0);
  const rows = c.lines.map((l, i) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.code)}</td><td>${esc(l.desc)}</td>
<td class="amt">${l.charge !== undefined ? m(l.charge) : ''}</td><td class="amt">${l.charge !== undefined ? '' : m(credit(l))}</td><td class="amt">${m(balances[i])}</td></tr>`).join('\n');
  const panel = [['Treatment fee', '6,200.00'], ['Insurance estimate', '1,500.00'], ['Down payment', '1,200.00'], ['Monthly installment', '175.00'],
    ['Installments made', '14 of 20'], ['Insurance received to date', '875.00'], ['Left on your contract', '1,050.00'], ['Left for insurance', '625.00']];
  const body = `<div class="hd"><div><div class="nm">${esc(h.practice)}</div><div class="dr">${esc(h.doctor)} &middot; Specialist in Orthodontics</div></div>
<div class="addr">${esc(h.practiceAddress[0])}<br>${esc(h.practiceAddress[1])}<br>${esc(h.practicePhone)}</div></div>
<table class="ids"><tr><td><span>Responsible party</span>${esc(h.guarantor)}</td><td><span>Patient</span>${esc(h.patient)}</td><td><span>Account</span>${esc(h.account)}</td>
<td><span>Statement date</span>${date(h.statementDate, 'mdyy')}</td><td><span>Dental insurance</span>${esc(h.insurance)}</td></tr></table>
<table class="two"><tr><td class="panel"><div class="cap">Your treatment contract</div>
<div class="bar"><div style="width:70%"></div></div><div class="sm">Month 14 of 20 &middot; braces placed 01/12/25</div>
<table>${panel.map(([k, v]) => `<tr><td>${k}</td><td class="amt">${v}</td></tr>`).join('')}</table>
<div class="sm">Your plan pays its lifetime orthodontic benefit of $1,500.00 in monthly amounts of $62.50 while treatment continues.</div></td>
<td class="act"><div class="cap2">Activity 03/01/26 &ndash; 03/31/26</div>
<table class="t"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr>
<tr class="fw"><td>03/01/26</td><td></td><td>Balance forward</td><td></td><td></td><td class="amt">${m(FORWARD)}</td></tr>
${rows}
<tr class="tot"><td colspan="3">Totals this period</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(cents(h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid))}</td><td></td></tr>
</table>
<table class="sumr"><tr><td>Charges this period</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr><tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr><tr><td>Account balance</td><td class="amt">${m(accountBalance)}</td></tr></table>
<div class="now">Amount due now <b>$${m(h.balanceDue)}</b><span>installment 15 of 20 ($175.00) and the appliance repair ($95.00), due ${date(h.dueDate, 'mdyy')}</span></div>
</td></tr></table>
<p class="fine">Your installment is drafted from your bank account on the 15th. A late fee of $15.00 applies when an installment is more than ten days late.
Lost or broken appliances and retainers are not part of the treatment fee. Questions about your contract? Ask for Tamsin at the front desk.</p>
<div class="coupon"><div class="cut">&#9986; - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</div>
<table><tr><td><b>${esc(h.practice)}</b><br>${esc(h.practiceAddress[0])}<br>${esc(h.practiceAddress[1])}</td>
<td><table class="cg"><tr><td>Account</td><td>${esc(h.account)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Due date</td><td>${date(h.dueDate, 'mdyy')}</td></tr><tr><td>Amount due</td><td><b>$${m(h.balanceDue)}</b></td></tr><tr><td>Amount paid</td><td>$__________</td></tr></table></td></tr></table></div>`;
  return page({
    title: 'Orthodontic Statement', font, size: '8.5pt', body, css: `
  .hd { display: flex; justify-content: space-between; border-bottom: 2px solid #2e5d3a; padding-bottom: 4pt; }
  .nm { font-size: 16pt; font-weight: bold; color: #2e5d3a; } .dr { font-style: italic; } .addr { text-align: right; line-height: 1.3; }
  .ids { width: 100%; margin: 6pt 0 8pt; } .ids td { padding: 2pt 6pt 2pt 0; } .ids span { display: block; font-size: 7pt; color: #5b6b5e; }
  .two { width: 100%; } .two > tbody > tr > td { vertical-align: top; }
  .panel { width: 165pt; background: #eef4ee; padding: 6pt; } .panel table { width: 100%; margin: 4pt 0; } .panel td { padding: 1.5pt 0; }
  .cap { font-weight: bold; color: #2e5d3a; margin-bottom: 4pt; } .cap2 { font-weight: bold; margin-bottom: 3pt; }
  .bar { height: 6pt; background: #c9d9cb; } .bar div { height: 6pt; background: #2e5d3a; } .sm { font-size: 7.5pt; color: #444; margin-top: 3pt; }
  .act { padding-left: 12pt; } .t { width: 100%; } .t th { border-bottom: 1px solid #2e5d3a; padding: 2pt 3pt; } .t td { padding: 2pt 3pt; }
  .fw td { font-style: italic; } .tot td { border-top: 1px solid #2e5d3a; font-weight: bold; }
  .sumr { margin: 8pt 0 0 auto; } .sumr td { padding: 1pt 0 1pt 14pt; }
  .now { margin-top: 8pt; border: 2px solid #2e5d3a; padding: 5pt 8pt; font-size: 10pt; } .now span { display: block; font-size: 7.5pt; }
  .fine { font-size: 7.5pt; color: #444; margin-top: 12pt; }
  .coupon { margin-top: 24pt; } .cut { font-size: 7pt; color: #777; margin-bottom: 6pt; } .coupon > table { width: 100%; }
  .cg { margin-left: auto; } .cg td { border: 1px solid #888; padding: 2pt 6pt; }`,
  });
}

export default {
  name: 'orthodontic-contract-panel-month-ledger-coupon-s3',
  font: 'P052',
  features: 'orthodontic monthly statement on a treatment contract: orthodontist under the practice name; responsible party, patient, account, statement date and dental insurance as small labels over values in one row; tinted contract panel at the left (treatment fee, insurance estimate, down payment, installment, installments made, insurance received, left on the contract and for insurance) with a progress bar and the plan\'s monthly ortho benefit in a sentence; the month\'s activity beside it from a balance forward (late fee and its courtesy waiver, a D8670 contract visit at 0.00, a D8696 repair, the auto-draft installment, the plan\'s monthly benefit) in Charges and unsigned Credits columns with a running Balance and a totals row; a small recap ending in an account balance; "Amount due now" in a ruled box with what it is made of; coupon at the foot; MM/DD/YY',
  content,
  layout,
};
