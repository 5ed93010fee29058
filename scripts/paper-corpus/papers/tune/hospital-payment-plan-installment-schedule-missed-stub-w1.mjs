// A hospital's payment-plan statement: the outpatient account's charges,
// the insurance payment, the contractual allowance and the down payment in
// one detail table with CR credits, then the installment schedule itself
// (paid, missed, due now, scheduled) with a running plan balance. Only the
// installments received credit anything; the scheduled ones bill nothing.
// The account summary sits at the right of the schedule, and the amount due
// is the past-due installment plus this month's.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const DOS = '2026-01-14';
const charges = [
  { rev: '0360', code: '29881', desc: 'OR services - knee arthroscopy w/ meniscectomy', qty: 1, charge: 8420.00 },
  { rev: '0250', code: '0250', desc: 'Pharmacy - general', qty: 6, charge: 318.40 },
  { rev: '0636', code: 'J2250', desc: 'Midazolam HCl injection per 1 mg', qty: 2, charge: 24.60 },
  { rev: '0272', code: '0272', desc: 'Sterile supply', qty: 14, charge: 412.75 },
  { rev: '0370', code: '0370', desc: 'Anesthesia - facility', qty: 1, charge: 1186.00 },
  { rev: '0300', code: '85025', desc: 'Complete blood count w/ auto diff', qty: 1, charge: 68.00 },
  { rev: '0710', code: '0710', desc: 'Recovery room - first hour', qty: 1, charge: 960.00 },
].map((row) => ({ date: DOS, ...row }));
const installment = 185.00;
const planCount = 10;
const planAmount = cents(installment * planCount);
const downPayment = 250.00;
const insPaid = 4912.38;
const chargeTotal = sum(charges, 'charge');
const contractual = cents(chargeTotal - insPaid - downPayment - planAmount);
const credits = [
  { date: '2026-02-20', desc: 'Payment - Keystone Mutual Health PPO', insPaid },
  { date: '2026-02-20', desc: 'Contractual adjustment - Keystone Mutual', adjLabel: 'Contractual adjustment - Keystone Mutual', adjustment: contractual },
  { date: '2026-03-02', desc: 'Patient payment - plan down payment', patientPaid: downPayment },
];
// Installments: due date, date received (or none), status.
const schedule = Array.from({ length: planCount }, (_, i) => {
  const due = `2026-${String(4 + i > 12 ? 4 + i - 12 : 4 + i).padStart(2, '0')}-01`.replace(/^2026-(0[1-3])/, '2027-$1');
  return { n: i + 1, due };
});
schedule[0].received = '2026-03-30';
schedule[1].received = '2026-04-29';
schedule[2].status = 'NOT RECEIVED';
schedule[3].status = 'DUE NOW';
const paidInstallments = schedule.filter((row) => row.received)
  .map((row) => ({ date: row.received, desc: `Installment ${row.n} of ${planCount}`, patientPaid: installment }));
const items = [...charges, ...credits, ...paidInstallments];
const totals = statementTotals(items);
const amountDue = cents(installment * 2);

const content = {
  kind: 'statement',
  header: {
    practice: 'Larkspur Valley Medical Center',
    practiceAddress: ['Patient Financial Services', 'PO Box 66120', 'Harrisburg, PA 17106-6120'],
    practicePhone: '717-555-0184',
    patient: 'Teodor Halvorsen',
    guarantor: 'Teodor Halvorsen',
    account: '40077318552',
    statementDate: '2026-06-12',
    dueDate: schedule[3].due,
    insurance: 'Keystone Mutual Health PPO',
    visitFrom: DOS,
    ...totals,
    balanceDue: amountDue,
  },
  lines: items,
  plan: { number: 'PPA-118-40077', schedule },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  const d = (value) => money(value, { comma: true, dollar: true });
  const detail = c.lines.filter((row) => !/^Installment/.test(row.desc)).map((row) => {
    const credit = row.insPaid || row.adjustment || row.patientPaid;
    return `<tr><td>${date(row.date, 'mdy')}</td><td>${esc(row.rev || '')}</td><td>${row.rev && row.code !== row.rev ? esc(row.code) : ''}</td>`
      + `<td>${esc(row.desc)}</td><td class="amt">${row.qty ?? ''}</td><td class="amt">${row.charge ? m(row.charge) : ''}</td><td class="amt">${credit ? cr(credit) : ''}</td></tr>`;
  }).join('\n');
  let left = planAmount;
  const sched = c.plan.schedule.map((row) => {
    const paid = Boolean(row.received);
    if (paid) left = cents(left - installment);
    const cls = row.status === 'NOT RECEIVED' ? 'miss' : row.status === 'DUE NOW' ? 'now' : '';
    return `<tr class="${cls}"><td>Installment ${row.n} of ${planCount}</td><td>${date(row.due, 'mdyy')}</td><td class="amt">${m(installment)}</td>`
      + `<td>${paid ? date(row.received, 'mdyy') : esc(row.status || '')}</td><td class="amt">${paid ? m(installment) : ''}</td><td class="amt">${paid ? m(left) : ''}</td></tr>`;
  }).join('\n');
  const body = `<div class="top"><div class="lh"><div class="hosp">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Customer Service ${esc(h.practicePhone)} &middot; Mon&ndash;Fri 8:00&ndash;4:30</div></div>
<table class="keybox"><tr><td colspan="2" class="kt">PAYMENT PLAN STATEMENT</td></tr>
<tr><td>STATEMENT DATE</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>GUARANTOR ACCOUNT</td><td>${esc(h.account)}</td></tr>
<tr><td>PAYMENT PLAN ID</td><td>${esc(c.plan.number)}</td></tr>
<tr class="big"><td>AMOUNT DUE</td><td>${d(h.balanceDue)}</td></tr>
<tr><td>DUE DATE</td><td>${date(h.dueDate, 'mdy')}</td></tr></table></div>
<div class="mid"><div class="addr"><div>${esc(h.guarantor.toUpperCase())}</div><div>118 CHESTNUT HOLLOW RD</div><div>MECHANICSBURG PA 17050-2291</div></div>
<div class="facts"><div><span>Patient:</span> ${esc(h.patient)}</div><div><span>Service Date:</span> ${date(h.visitFrom, 'mdy')} &nbsp; Outpatient Surgery</div>
<div><span>Primary Insurance:</span> ${esc(h.insurance)}</div><div><span>Insurance status:</span> Processed &ndash; balance is yours to pay</div></div></div>
<div class="banner">YOUR PAYMENT PLAN IS PAST DUE &ndash; installment 3 of ${planCount} was not received. Please pay ${d(h.balanceDue)} by ${date(h.dueDate, 'mdy')} to keep your plan active.</div>
<div class="sec">ACCOUNT DETAIL</div>
<table class="det"><thead><tr><th>Date</th><th>Rev</th><th>CPT/<br>HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Payments/<br>Adjustments</th></tr></thead>
<tbody>${detail}
<tr class="placed"><td colspan="7">Remaining balance of ${d(planAmount)} placed on payment plan ${esc(c.plan.number)} on 03/02/2026</td></tr></tbody></table>
<div class="two"><div class="schedw"><div class="sec">INSTALLMENT SCHEDULE</div>
<table class="sch"><thead><tr><th>Installment</th><th>Due</th><th class="amt">Amount</th><th>Received</th><th class="amt">Paid</th><th class="amt">Plan Balance</th></tr></thead>
<tbody>${sched}</tbody></table></div>
<div class="sumw"><div class="sec">ACCOUNT SUMMARY</div><table class="sum">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr class="rule"><td>Account Balance</td><td class="amt">${m(cents(h.totalCharges - h.totalInsPaid - h.totalAdjustments - h.totalPatientPaid))}</td></tr>
<tr><td>Past Due</td><td class="amt">${m(installment)}</td></tr>
<tr><td>Current Installment</td><td class="amt">${m(installment)}</td></tr>
<tr class="rule b"><td>Amount Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table></div></div>
<p class="fine">Your interest-free plan calls for ${planCount} monthly installments of ${d(installment)}. When two installments in a row are not received, the plan is
cancelled and the account balance of ${d(cents(planAmount - 2 * installment))} becomes due at once and may be referred to an outside agency. You may pay more than the
installment at any time; extra payments shorten the plan and do not change the monthly amount. Larkspur Valley Medical Center Federal Tax ID 23-1884061.</p>
<div class="tear">&#9986; - - - - - - - - - - - - - - - - - - - - - - - - Detach and return this portion with your payment - - - - - - - - - - - - - - - - - - - - - - - -</div>
<div class="stub"><div><div>Guarantor: ${esc(h.guarantor)}</div><div>Account: ${esc(h.account)}</div><div>Plan: ${esc(c.plan.number)}</div>
<div class="rem">Make check payable to Larkspur Valley Medical Center<br>PO Box 66120, Harrisburg, PA 17106-6120</div></div>
<table class="sbox"><tr><td>Amount Due</td><td class="amt">${d(h.balanceDue)}</td></tr><tr><td>Due Date</td><td class="amt">${date(h.dueDate, 'mdy')}</td></tr>
<tr><td>Amount Enclosed</td><td class="blank">$</td></tr></table></div>`;
  return page({
    title: 'Payment Plan Statement', font, size: '8pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; } .hosp { font-size: 13pt; font-weight: bold; letter-spacing: 0.5pt; }
  .keybox { border: 1.2pt solid #000; font-size: 7.5pt; } .keybox td { padding: 1.5pt 6pt; } .keybox td:last-child { text-align: right; font-weight: bold; }
  .keybox .kt { background: #000; color: #fff; text-align: center !important; font-weight: bold; font-size: 8.5pt; }
  .keybox .big td { font-size: 10pt; border-top: 1pt solid #000; border-bottom: 1pt solid #000; }
  .mid { display: flex; justify-content: space-between; margin: 12pt 0 8pt; } .addr { margin-left: 24pt; line-height: 1.3; }
  .facts { width: 48%; } .facts span { display: inline-block; width: 92pt; color: #444; }
  .banner { border: 1pt solid #000; background: #e6e6e6; padding: 4pt 6pt; font-weight: bold; margin-bottom: 8pt; }
  .sec { font-weight: bold; font-size: 8.5pt; border-bottom: 1.2pt solid #000; margin: 6pt 0 2pt; }
  table.det, table.sch { width: 100%; } .det th, .sch th { font-size: 7pt; vertical-align: bottom; border-bottom: 0.6pt solid #000; padding: 1pt 3pt; }
  .det td, .sch td { padding: 1.2pt 3pt; } .placed td { border-top: 0.6pt dotted #000; font-style: italic; }
  .two { display: flex; gap: 14pt; } .schedw { flex: 1 1 auto; } .sumw { width: 170pt; }
  .sch .miss td { font-weight: bold; } .sch .now td { background: #e6e6e6; font-weight: bold; }
  .sum { width: 100%; } .sum td { padding: 1.5pt 3pt; } .sum .rule td { border-top: 0.8pt solid #000; } .sum .b td { font-weight: bold; font-size: 9pt; }
  .fine { font-size: 6.8pt; margin: 8pt 0; }
  .tear { font-size: 6.5pt; text-align: center; margin: 8pt 0 6pt; white-space: nowrap; overflow: hidden; }
  .stub { display: flex; justify-content: space-between; } .rem { margin-top: 4pt; font-size: 7pt; }
  .sbox { border: 1pt solid #000; } .sbox td { padding: 2pt 8pt; border-bottom: 0.6pt solid #000; } .sbox .blank { width: 80pt; }`,
  });
}

export default {
  name: 'hospital-payment-plan-installment-schedule-missed-stub-w1',
  font: 'URW Gothic',
  features: 'hospital payment-plan statement: key box at the top right under a black caption (statement date, guarantor account, plan ID, amount due, due date); past-due banner; account detail with Rev and CPT/HCPCS columns, most lines revenue code only, insurance payment, contractual adjustment and down payment with CR in one Payments/Adjustments column, an italic row placing the remaining balance on the plan with its amount in the sentence; installment schedule of ten rows (paid with their received dates, one not received, one due now, the rest scheduled) with a running plan balance; account summary at the right of the schedule ending in past due + current installment = amount due; terms with amounts in small print; tear-off stub; MM/DD/YYYY and MM/DD/YY',
  content,
  layout,
};
