// A dermatology practice's statement closing an account the patient overpaid:
// one signed Amount column of charges and credits (credits with a trailing
// CR), the patient's payment at the visit and the plan's later payment
// leaving a credit balance, then the refund of that credit balance by check
// printed as a debit, and a balance of zero.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-02-11', code: '99213', desc: 'Office visit, established patient', charge: 168.00 },
  { date: '2025-02-11', code: '11102', desc: 'Tangential biopsy of skin, single lesion', charge: 214.00 },
  { date: '2025-02-11', code: '88305', desc: 'Surgical pathology, gross and microscopic', charge: 126.00 },
  { date: '2025-02-11', desc: 'Patient payment at check-in - Visa', patientPaid: 150.00 },
  { date: '2025-03-19', desc: 'Payment - Prairie Lakes Health Plan', insPaid: 298.40 },
  { date: '2025-03-19', desc: 'Contractual adjustment - Prairie Lakes Health Plan', adjLabel: 'Contractual adjustment - Prairie Lakes Health Plan', adjustment: 137.10 },
];
const totals = statementTotals(items);
const refund = cents(-totals.balanceDue);

const content = {
  kind: 'statement',
  header: {
    practice: 'Bluestem Dermatology Associates',
    practiceAddress: ['1120 Prairie Ridge Road', 'Sioux Falls, SD 57106'],
    practicePhone: '(605) 555-0136',
    patient: 'Leopold Marchetti',
    account: 'BDA-20871',
    statementDate: '2025-04-03',
    insurance: 'Prairie Lakes Health Plan',
    balanceDue: 0,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const signed = (value) => (value < 0 ? `${m(-value)} CR` : m(value));
  const rows = items.map((item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${signed(item.charge || -(item.insPaid || item.adjustment || item.patientPaid))}</td></tr>`).join('\n');
  const body = `<div class="head"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="facts"><tr><td>Statement Date</td><td>Account Number</td><td>Patient</td><td>Insurance</td></tr>
<tr><td>${date(h.statementDate, 'short')}</td><td>${esc(h.account)}</td><td>${esc(h.patient)}</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Date</th><th>CPT</th><th>Description</th><th class="amt">Amount</th></tr>
${rows}
<tr><td>${date('2025-03-28', 'short')}</td><td></td><td>Refund of credit balance - check 10442</td><td class="amt">${m(refund)}</td></tr></table>
<div class="due">Balance Due: ${m(h.balanceDue)}</div>
<p class="note">Your payment at the visit and your plan's payment came to more than you owed. We mailed you a refund check for $${m(refund)} on ${date('2025-03-28', 'short')}. No payment is due.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .head { text-align: center; } .name { font-size: 14pt; font-weight: bold; }
  .facts { margin: 12pt 0; width: 100%; } .facts td { border: 1px solid #000; padding: 2pt 6pt; } .facts tr:first-child td { font-weight: bold; background: #eee; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .due { text-align: right; font-weight: bold; margin-top: 10pt; } .note { margin-top: 12pt; }`,
  });
}

export default {
  name: 'dermatology-credit-balance-refund',
  font: 'URW Bookman',
  features: 'account closed by a refund: one signed Amount column with CR credits (a card payment at check-in, the plan payment and a contractual adjustment), then a refund of the credit balance by check printed as a positive figure that bills nothing; header facts as a bordered grid of headings over one row; Balance Due 0.00; short dates',
  content,
  layout,
};
