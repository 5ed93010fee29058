// A reference laboratory bills the patient once the plan has processed the
// tests: one block per requisition (specimen collected, ordering clinician,
// claim processed) whose tests show the test name with the lab's test number
// and CPT code under it in small type, then the charge, what the plan paid
// and the network discount in "Less" columns without signs, and the
// patient's amount. A prompt-pay discount is offered in a sentence.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const requisitions = [
  { req: 'Q7731904', collected: '2025-06-11', orderedBy: 'Anneliese Okafor, NP', processed: '06/30/2025', note: 'Your plan paid these tests after your deductible; the amounts you owe are coinsurance.', tests: [
    { test: '10231', code: '80053', desc: 'Comprehensive metabolic panel', qty: 1, charge: 148.00, insPaid: 18.20, adjustment: 104.60 },
    { test: '6399', code: '85025', desc: 'CBC with differential/platelet', qty: 1, charge: 92.00, insPaid: 9.10, adjustment: 67.40 },
    { test: '899', code: '84443', desc: 'TSH, 3rd generation', qty: 1, charge: 136.00, insPaid: 20.35, adjustment: 95.15 },
    { test: '496', code: '83036', desc: 'Hemoglobin A1c', qty: 1, charge: 78.00, insPaid: 11.05, adjustment: 53.45 },
  ] },
  { req: 'Q7745218', collected: '2025-06-25', orderedBy: 'Anneliese Okafor, NP', processed: '07/14/2025', note: 'Applied to your deductible: the plan paid nothing for this requisition.', tests: [
    { test: '395', code: '87086', desc: 'Culture, urine, quantitative', qty: 1, charge: 64.00, insPaid: 0, adjustment: 41.20 },
    { test: '8405', code: '87088', desc: 'Culture, urine, isolation & identification', qty: 2, charge: 112.00, insPaid: 0, adjustment: 72.10 },
    { test: '2930', code: '87186', desc: 'Susceptibility, MIC, per plate', qty: 1, charge: 58.00, insPaid: 0, adjustment: 38.75 },
    { test: '9000', code: '36415', desc: 'Routine venipuncture', qty: 1, charge: 19.00, insPaid: 0, adjustment: 16.00 },
  ] },
];
const items = requisitions.flatMap((r) => r.tests.map(({ test, ...row }) => ({ date: r.collected, ...row })));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Corvalis Diagnostic Laboratories',
    practiceAddress: ['Patient Billing, 55 Bracken Parkway', 'Raleigh, NC 27617'],
    practicePhone: '1-866-555-0195',
    npi: '1730594462',
    patient: 'Philippa Nakashima-Doyle',
    account: 'C4481-09371',
    statementDate: '2025-07-21',
    dueDate: '2025-08-20',
    insurance: 'Piedmont Blue Select',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const yours = (row) => cents(row.charge - row.insPaid - row.adjustment);
  let at = 0;
  const blocks = requisitions.map((r) => {
    const rows = c.lines.slice(at, at + r.tests.length);
    at += r.tests.length;
    return `<tbody class="req"><tr class="rh"><td colspan="6"><span>Requisition</span> ${esc(r.req)} <span>Collected</span> ${date(r.collected, 'mon')} <span>Ordered by</span> ${esc(r.orderedBy)} <span>Claim processed</span> ${r.processed}</td></tr>
${rows.map((row, i) => `<tr><td><div>${esc(row.desc)}</div><div class="sub">Test ${r.tests[i].test} &nbsp; CPT ${row.code}</div></td><td class="amt">${row.qty}</td><td class="amt">${m(row.charge)}</td><td class="amt">${m(row.insPaid)}</td><td class="amt">${m(row.adjustment)}</td><td class="amt">${m(yours(row))}</td></tr>`).join('\n')}
<tr class="rt"><td colspan="2">${esc(r.note)}</td><td class="amt">${m(sum(rows, 'charge'))}</td><td class="amt">${m(sum(rows, 'insPaid'))}</td><td class="amt">${m(sum(rows, 'adjustment'))}</td><td class="amt">${m(sum(rows.map((row) => ({ y: yours(row) })), 'y'))}</td></tr></tbody>`;
  }).join('\n');
  const prompt = cents(h.balanceDue * 0.9);
  const body = `<table class="top"><tr><td class="lab"><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))}</div><div>Billing questions ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div></td>
<td><table class="key"><tr><td>Statement date</td><td>${date(h.statementDate, 'mon')}</td></tr><tr><td>Account number</td><td>${esc(h.account)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Insurance billed</td><td>${esc(h.insurance)}</td></tr><tr class="owe"><td>You owe</td><td>$${m(h.balanceDue)}</td></tr><tr><td>Due by</td><td>${date(h.dueDate, 'mon')}</td></tr></table></td></tr></table>
<p>We billed ${esc(h.insurance)} for the tests below. They have processed every claim, and this is the amount left for you to pay.</p>
<table class="items"><thead><tr><th>Test</th><th class="amt">Qty</th><th class="amt">Lab<br>Charge</th><th class="amt">Less:<br>Plan Paid</th><th class="amt">Less: Network<br>Discount</th><th class="amt">Your<br>Amount</th></tr></thead>
${blocks}
<tbody><tr class="gt"><td colspan="2">Account total</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<div class="offer">Pay in full by ${date(h.dueDate, 'mon')} and we will take 10% off: pay $${m(prompt)} instead of $${m(h.balanceDue)}. Interest-free plans start at $25 a month.</div>
<p class="fine">The network discount is the part of our charge your plan's contract does not allow us to bill. Tests are performed at our regional laboratory; your doctor's office is not billing you for them.</p>`;
  return page({
    title: 'Laboratory Statement', font, size: '8.8pt', body, css: `
  .top { width: 100%; } .lab { vertical-align: top; } .nm { font-size: 15pt; font-weight: bold; font-style: italic; }
  .key { margin-left: auto; border: 1px solid #000; } .key td { padding: 1.5pt 6pt; } .key td:first-child { font-size: 7.5pt; } .owe td { font-weight: bold; font-size: 11pt; background: #eee; }
  .items { width: 100%; } .items th { vertical-align: bottom; border-bottom: 2px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .rh td { background: #f1f1f1; border-top: 1px solid #000; font-weight: bold; } .rh span { font-weight: normal; font-size: 7pt; margin-left: 8pt; text-transform: uppercase; }
  .sub { font-size: 7pt; color: #555; } .rt td { border-top: 0.5px solid #000; font-style: italic; font-size: 8pt; padding-bottom: 6pt; }
  .gt td { border-top: 2px solid #000; font-weight: bold; } .offer { border: 1px dashed #000; padding: 5pt; margin: 10pt 0; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'reference-lab-requisition-blocks-less-columns-m2',
  font: 'Nimbus Roman',
  features: 'reference lab billing after insurance: key facts and "You owe" in a bordered box top right; one block per requisition under a shaded row of small capital labels (requisition, collected, ordered by, claim processed); test name with the lab test number and CPT in small type under it; Qty; Lab Charge, Less: Plan Paid and Less: Network Discount columns unsigned, 0.00 where the plan paid nothing; Your Amount column; requisition subtotals with a note in the row; prompt-pay discount in a sentence; Mon D, YYYY',
  content,
  layout,
};
