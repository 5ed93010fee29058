// An urgent-care clinic's bill to a patient without insurance: the visit's
// charges, a self-pay discount and an FSA card payment as rows with their
// credits in a Credits column, and beside the balance an offer of a
// further prompt-pay discount if paid in full by a date, with the smaller
// amount to pay then.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-06-09', code: '99203', desc: 'New patient visit, low complexity', charge: 225.00 },
  { date: '2025-06-09', code: '87880', desc: 'Rapid strep test', charge: 48.00 },
  { date: '2025-06-09', code: 'J0696', desc: 'Ceftriaxone injection, 250 mg', qty: 2, charge: 62.00 },
  { date: '2025-06-09', desc: 'Self-pay discount 35%', adjLabel: 'Self-pay discount 35%', adjustment: 117.25 },
  { date: '2025-06-09', desc: 'FSA card payment at check-in', patientPaid: 75.00 },
];
const totals = statementTotals(items);
const prompt = cents(totals.balanceDue * 0.9);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lantern Hill Urgent Care',
    practiceAddress: ['18 Quarry Road, Suite 2', 'Montpelier, VT 05602'],
    practicePhone: '802-555-0149',
    patient: 'Philippa Oyelaran',
    account: '00418827',
    statementDate: '2025-06-20',
    dueDate: '2025-07-20',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty || ''}</td>`
    + `<td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${item.charge ? '' : m(item.adjustment || item.patientPaid)}</td></tr>`).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Tel ${esc(h.practicePhone)}</div></div>
<table class="facts"><tr><td>Patient Name</td><td>${esc(h.patient)}</td></tr><tr><td>Account #</td><td>${esc(h.account)}</td></tr>
<tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr><tr><td>Payment Due</td><td>${date(h.dueDate, 'mdy-dash')}</td></tr>
<tr><td>Coverage</td><td>Self-pay</td></tr></table></div>
<table class="items"><tr><th>Service Date</th><th>CPT</th><th>Service</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Credits</th></tr>
${rows}</table>
<div class="sum"><div class="offer">Pay in full by ${date(h.dueDate, 'mdy-dash')} and save 10%:<br>Prompt-Pay Amount ${m(prompt)}</div>
<table class="tot"><tr><td>Total Charges</td><td class="amt">${m(totals.totalCharges)}</td></tr>
<tr><td>Balance Due</td><td class="amt"><b>${m(h.balanceDue)}</b></td></tr></table></div>
<p class="fine">The self-pay discount is given to every patient without insurance. An HSA or FSA card may be used to pay this bill; keep this statement for your account's records.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 13pt; font-weight: bold; }
  .facts td { padding: 1pt 6pt; border: 1px solid #999; } .items { width: 100%; } .items th { background: #ddd; padding: 3pt; } .items td { padding: 3pt; }
  .sum { display: flex; justify-content: space-between; margin-top: 12pt; } .offer { border: 1px dashed #000; padding: 6pt 10pt; }
  .tot td { padding: 2pt 8pt; } .fine { font-size: 7.5pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'urgent-care-self-pay-discount-hsa',
  font: 'Liberation Sans',
  features: 'self-pay urgent-care bill: Charges and Credits columns, a self-pay discount row and an FSA card payment row as unsigned credits, units; a prompt-pay offer box beside the totals ("Pay in full by ... and save 10%: Prompt-Pay Amount") left of Total Charges and Balance Due; account and dates in a bordered label table; dashed dates',
  content,
  layout,
};
