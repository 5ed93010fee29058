// A hospital's payment-plan statement: the plan's terms in a box (original
// plan amount, installment amount, installments made, next payment date,
// minimum payment due), then the account's activity since the plan began:
// the patient's monthly installments and one HSA card payment as credits
// in a Payments column, a late fee as a charge, and the remaining balance.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const opening = 1260.00;
const items = [
  { date: '2025-02-15', desc: 'Installment 1 of 12 - thank you', patientPaid: 105.00 },
  { date: '2025-03-15', desc: 'Installment 2 of 12 - thank you', patientPaid: 105.00 },
  { date: '2025-04-22', desc: 'Late fee - installment received after due date', charge: 15.00 },
  { date: '2025-04-22', desc: 'Installment 3 of 12 - HSA card', patientPaid: 120.00 },
];
const totals = statementTotals(items, opening);

const content = {
  kind: 'statement',
  header: {
    practice: 'Whitebark Regional Hospital',
    practiceAddress: ['900 Sawtooth Avenue', 'Twin Falls, ID 83301'],
    practicePhone: '(208) 555-0128',
    patient: 'Barnaby Ellingsworth',
    account: 'WRH7730912',
    statementDate: '2025-05-01',
    dueDate: '2025-05-15',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  let run = opening;
  const rows = items.map((item) => {
    run = cents(run + (item.charge || 0) - (item.patientPaid || 0));
    return `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>`
      + `<td class="amt">${item.patientPaid ? m(item.patientPaid) : ''}</td><td class="amt">${m(run)}</td></tr>`;
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Financial Services ${esc(h.practicePhone)}</div></div>
<div><div class="title">Payment Plan Statement</div><table class="facts">
<tr><td>Statement Date</td><td>${date(h.statementDate, 'mon')}</td></tr><tr><td>Guarantor Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr></table></div></div>
<div class="plan"><h3>Your Payment Plan</h3><table class="terms">
<tr><td>Original Plan Amount</td><td class="amt">${m(opening)}</td><td>Installments Made</td><td class="amt">3 of 12</td></tr>
<tr><td>Monthly Installment</td><td class="amt">${m(105)}</td><td>Next Payment Date</td><td class="amt">${date(h.dueDate, 'mon')}</td></tr>
<tr><td>Minimum Payment Due</td><td class="amt">${m(120)}</td><td>Past Due Amount</td><td class="amt">${m(15)}</td></tr></table></div>
<table class="items"><tr><th>Date</th><th>Activity</th><th class="amt">Charges</th><th class="amt">Payments</th><th class="amt">Plan Balance</th></tr>
<tr><td>${date('2025-01-15', 'mon')}</td><td>Payment plan opened</td><td></td><td></td><td class="amt">${m(opening)}</td></tr>
${rows}</table>
<div class="due">Remaining Balance Due: ${m(h.balanceDue)}</div>
<p class="fine">Pay at least the minimum payment due of $120.00 by ${date(h.dueDate, 'mon')} to keep your plan in good standing. A $15.00 late fee applies to an installment received after its due date.</p>`;
  return page({
    title: 'Payment Plan Statement', font, size: '8.8pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; } .title { font-size: 12pt; font-weight: bold; }
  .facts td { padding: 1pt 6pt 1pt 0; } .plan { border: 1px solid #000; padding: 4pt 10pt; margin: 10pt 0; } .plan h3 { margin: 2pt 0; font-size: 10pt; }
  .terms td { padding: 1pt 10pt 1pt 0; } .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .due { text-align: right; font-weight: bold; margin-top: 10pt; font-size: 10pt; } .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'payment-plan-installments',
  font: 'DejaVu Serif',
  features: 'payment-plan statement: plan terms as a four-column label grid in a box (original plan amount, monthly installment, installments made, next payment date, minimum payment due, past due amount); undated-code activity rows of installments and an HSA card payment in a Payments column, a late fee as a charge, a Plan Balance running column and an opening row with only a balance; "Remaining Balance Due"; fine print with amounts',
  content,
  layout,
};
