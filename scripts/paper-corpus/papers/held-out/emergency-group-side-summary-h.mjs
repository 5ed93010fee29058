// An emergency physicians' group statement of two visits: one Amount column
// with charges and the plan's payments and adjustments in parentheses, a
// balance carried over as the first row, and an account summary of labels
// and figures set at the right of the rows with no heading of its own; the
// hospital's facility bill is said to come apart, with an estimate in a
// sentence.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const forward = 64.00;
const items = [
  { date: '2025-02-11', code: '99283', desc: 'Emergency visit, low to moderate', charge: 612.00 },
  { date: '2025-02-11', code: '12001', desc: 'Simple laceration repair', charge: 344.00 },
  { date: '2025-03-06', desc: 'Payment - Tri-Rivers Health Plan', insPaid: 402.18 },
  { date: '2025-03-06', desc: 'Adjustment - contracted rate', adjLabel: 'Adjustment - contracted rate', adjustment: 361.82 },
  { date: '2025-03-20', desc: 'Payment received - thank you', patientPaid: 64.00 },
  { date: '2025-04-02', code: '99284', desc: 'Emergency visit, moderate', charge: 905.00 },
];
const totals = statementTotals(items, forward);

const content = {
  kind: 'statement',
  header: {
    practice: 'Three Rivers Emergency Physicians',
    practiceAddress: ['PO Box 8820', 'Pittsburgh, PA 15230'],
    practicePhone: '(412) 555-0174',
    patient: 'Cassius Vandermeer',
    account: 'TREP-118204',
    statementDate: '2025-04-15',
    insurance: 'Tri-Rivers Health Plan',
    totalCharges: totals.totalCharges,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const amount = (item) => (item.charge ? m(item.charge) : money(item.insPaid || item.adjustment || item.patientPaid, { comma: true, credit: 'paren' }, true));
  const summary = [['Previous Balance', m(forward)], ['New Charges', m(totals.totalCharges)], ['Payments', money(totals.totalInsPaid + totals.totalPatientPaid, { credit: 'paren' }, true)],
    ['Adjustments', money(totals.totalAdjustments, { credit: 'paren' }, true)], ['Estimated Insurance', m(724.00)], ['Amount Due', m(h.balanceDue)]];
  const rows = [{ date: '2025-01-15', desc: 'Balance forward', text: m(forward) }, ...c.lines].map((item, i) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${item.code || ''}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.text || amount(item)}</td><td class="gap"></td><td class="sl">${summary[i] ? esc(summary[i][0]) : ''}</td><td class="amt">${summary[i] ? summary[i][1] : ''}</td></tr>`).join('\n');
  const body = `<div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' • '))} • ${esc(h.practicePhone)}</div>
<table class="ids"><tr><td>Patient: ${esc(h.patient)}</td><td>Account: ${esc(h.account)}</td><td>Statement Date: ${date(h.statementDate, 'month')}</td></tr>
<tr><td colspan="3">Insurance: ${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Date</th><th>CPT</th><th>Description</th><th class="amt">Amount</th><th></th><th></th><th></th></tr>
${rows}</table>
<p class="fine">This bill is from your emergency room doctors only. Allegheny Valley Hospital will send its own bill. The 04/02/25 visit is with your plan, which we expect to pay about $724.00.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .name { font-size: 14pt; font-weight: bold; } .ids { width: 100%; margin: 10pt 0; } .ids td { padding: 1pt 0; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .gap { width: 40pt; } .sl { border-left: 1px solid #000; padding-left: 8pt; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'emergency-group-side-summary-h',
  font: 'Nimbus Roman',
  features: 'emergency physicians statement of two visits; one Amount column with charges and credits in parentheses; a balance forward row; an account summary (previous balance, new charges, payments, adjustments, estimated insurance, amount due) at the right of the rows, no heading; the facility billing apart and an estimate in a sentence; M/D/YY and Month D, YYYY',
  content,
  layout,
};
