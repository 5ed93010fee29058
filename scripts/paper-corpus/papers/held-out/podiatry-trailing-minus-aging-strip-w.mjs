// A podiatry practice's monthly statement: a "Previous Balance" row opens the
// transaction table, then charges, a finance charge on the past-due balance,
// and credits (insurance payment, contractual adjustment, the patient's
// payment) in the same Amount column with a trailing minus; a reference
// number column before the procedure code. The summary is a strip of boxes
// (previous balance, new charges, payments, adjustments, amount due) with
// payments and adjustments trailing a minus, and the aging of the balance a
// second strip (current, over 30, 60, 90, 120 days).
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PREVIOUS = 85.00;
const items = [
  { date: '2025-09-08', code: '99213', desc: 'Office visit, established patient', charge: 142.00 },
  { date: '2025-09-08', code: '11721', desc: 'Debridement of nails, 6 or more', charge: 96.00 },
  { date: '2025-09-15', desc: 'Payment - thank you (check 2214)', patientPaid: 40.00 },
  { date: '2025-09-30', desc: 'Finance charge 1.5% on past-due balance', charge: 1.50 },
  { date: '2025-10-06', desc: 'Blue Mesa Health Plan payment', insPaid: 118.30 },
  { date: '2025-10-06', desc: 'Blue Mesa contractual adjustment', adjLabel: 'Blue Mesa contractual adjustment', adjustment: 64.20 },
];
const REFS = ['40817', '40818', '40902', '41055', '41163', '41164'];
// The statement prints payments as one figure, insurance and patient together.
const { totalInsPaid, totalPatientPaid, ...totals } = statementTotals(items, PREVIOUS);
const PAYMENTS = cents(totalInsPaid + totalPatientPaid);
const AGING = [['Current', 55.50], ['Over 30', 0], ['Over 60', 46.50], ['Over 90', 0], ['Over 120', 0]];

const content = {
  kind: 'statement',
  header: {
    practice: 'Red Rock Foot & Ankle Clinic',
    doctor: 'Kestrel Amani, DPM',
    practiceAddress: ['3901 Montgomery Blvd NE, Suite B', 'Albuquerque, NM 87109'],
    practicePhone: '505-555-0161',
    patient: 'Evangeline Quarshie',
    guarantor: 'Evangeline Quarshie',
    account: '22871',
    statementDate: '2025-10-10',
    dueDate: '2025-10-31',
    insurance: 'Blue Mesa Health Plan',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const t = (value) => money(value, { comma: true, credit: 'trailing' }, true);
  const m = (value) => money(value, { comma: true });
  const amount = (item) => (item.charge ? m(item.charge) : t(item.insPaid || item.adjustment || item.patientPaid));
  if (cents(sum(AGING.map(([, value]) => ({ value })), 'value')) !== h.balanceDue) throw new Error('aging does not add up to the amount due');
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.doctor)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Tel ${esc(h.practicePhone)}</div></div>
<table class="box"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr><tr><td>Account Number</td><td>${esc(h.account)}</td></tr>
<tr><td>Please Pay By</td><td>${date(h.dueDate, 'mdy-dash')}</td></tr><tr><td>Amount Due</td><td><b>${money(h.balanceDue, { dollar: true })}</b></td></tr></table></div>
<div class="to"><div class="sm">Statement for</div>${esc(h.guarantor)}<br>2217 Calle Alamo NW<br>Albuquerque, NM 87104</div>
<p class="pat">Patient: ${esc(h.patient)} · Insurance: ${esc(h.insurance)}</p>
<table class="items"><tr><th>Date</th><th>Ref #</th><th>Proc</th><th>Description</th><th class="amt">Amount</th></tr>
<tr class="prev"><td>${date('2025-09-01', 'mdy-dash')}</td><td></td><td></td><td>Previous Balance</td><td class="amt">${m(PREVIOUS)}</td></tr>
${c.lines.map((item, i) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${REFS[i]}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${amount(item)}</td></tr>`).join('\n')}
</table>
<table class="strip"><tr><th>Previous Balance</th><th>New Charges</th><th>Payments</th><th>Adjustments</th><th>Amount Due</th></tr>
<tr><td>${m(PREVIOUS)}</td><td>${m(h.totalCharges)}</td><td>${t(PAYMENTS)}</td><td>${t(h.totalAdjustments)}</td><td><b>${m(h.balanceDue)}</b></td></tr></table>
<table class="strip aging"><tr>${AGING.map(([label]) => `<th>${label}</th>`).join('')}</tr><tr>${AGING.map(([, value]) => `<td>${m(value)}</td>`).join('')}</tr></table>
<p class="fine">An amount followed by a minus sign is a payment or credit. A finance charge of 1.5% a month is added to any balance more than 60 days past due.
Part of your balance is over 60 days old; please pay it now or call us to set up a payment plan.</p>`;
  return page({
    title: 'Statement', font, size: '9.5pt', margin: '0.45in', body, css: `
  .head { display: flex; justify-content: space-between; } .name { font-size: 15pt; font-weight: bold; font-style: italic; }
  .box { border: 1.5px solid #000; } .box td { padding: 2pt 8pt; } .box td:first-child { font-size: 8pt; }
  .to { margin: 14pt 0 8pt 36pt; } .sm { font-size: 7pt; } .pat { font-weight: bold; }
  .items { width: 100%; } .items th { border-top: 1.5px solid #000; border-bottom: 1.5px solid #000; padding: 3pt; } .items td { padding: 2.5pt 3pt; }
  .prev td { font-style: italic; }
  .strip { width: 100%; margin-top: 10pt; border: 1.5px solid #000; } .strip th, .strip td { border: 1px solid #000; text-align: center; padding: 3pt; }
  .strip th { font-size: 8pt; background: #eee; } .aging th { background: #fff; }
  .fine { font-size: 8pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'podiatry-trailing-minus-aging-strip-w',
  font: 'Liberation Serif',
  features: 'podiatry statement: a Previous Balance row opening the transaction table; Date, Ref #, Proc, Description, one Amount column with credits trailing a minus; a finance charge line; a summary strip (previous balance, new charges, payments of insurance and patient together, adjustments, amount due) and an aging strip (current, over 30/60/90/120); the doctor under the practice name; MM-DD-YYYY',
  content,
  layout,
};
