// A hospital's outpatient statement whose rows carry the charge, the plan's
// payment and its adjustment, then the patient's share split into Deductible
// Amount, Copay Amount and Coinsurance columns and what is still owed in an
// "Amount Owed" column; descriptions wrap over two lines; an "Amount Enclosed"
// box in the stub at the foot.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const row = (item) => ({ ...item, owed: cents((item.deductible || 0) + (item.copay || 0) + (item.coins || 0)) });
const items = [
  row({ date: '2025-05-19', rev: '0450', code: '99284', modifiers: '25', qty: 1, desc: 'Emergency department visit, moderate severity with detailed history', charge: 1840.00, insPaid: 612.35, adjustment: 927.65, copay: 150.00, coins: 150.00 }),
  row({ date: '2025-05-19', rev: '0320', code: '71046', qty: 1, desc: 'Radiology, chest two views frontal and lateral', charge: 412.00, insPaid: 96.20, adjustment: 291.75, coins: 24.05 }),
  row({ date: '2025-05-19', rev: '0301', code: '80053', qty: 1, desc: 'Comprehensive metabolic panel', charge: 286.00, insPaid: 0, adjustment: 241.88, deductible: 44.12 }),
  row({ date: '2025-05-19', rev: '0636', code: 'J2405', desc: 'Ondansetron injection per 1 mg', qty: 4, charge: 88.40, insPaid: 12.18, adjustment: 73.18, coins: 3.04 }),
];
const lineOf = ({ rev, deductible, copay, coins, owed, ...item }) => item;

const content = {
  kind: 'statement',
  header: {
    practice: 'Saint Brendan Regional Hospital',
    practiceAddress: ['1200 Harbor View Drive', 'Duluth, MN 55802'],
    practicePhone: '(218) 555-0160',
    patient: 'Wendell Okonkwo',
    account: 'HB40022817',
    statementDate: '2025-07-02',
    dueDate: '2025-07-27',
    insurance: 'Northwoods Mutual Health',
    totalCharges: sum(items, 'charge'),
    totalInsPaid: sum(items, 'insPaid'),
    totalAdjustments: sum(items, 'adjustment'),
    balanceDue: sum(items, 'owed'),
  },
  lines: items.map(lineOf),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '0.00');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Accounts ${esc(h.practicePhone)}</div></div>
<div class="facts"><div>Patient Name: ${esc(h.patient)}</div><div>Account Number: ${esc(h.account)}</div><div>Statement Date: ${date(h.statementDate, 'mon')}</div>
<div>Insurance: ${esc(h.insurance)}</div></div></div>
<table class="items"><tr><th>Service<br>Date</th><th>Rev<br>Code</th><th>CPT/<br>HCPCS</th><th>Description</th><th class="amt">Units</th><th class="amt">Charge<br>Amount</th>
<th class="amt">Insurance<br>Payments</th><th class="amt">Insurance<br>Adjustments</th><th class="amt">Deductible<br>Amount</th><th class="amt">Copay<br>Amount</th>
<th class="amt">Coinsurance</th><th class="amt">Amount<br>Owed</th></tr>
${items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.rev)}</td><td>${esc(item.code + (item.modifiers ? ` ${item.modifiers}` : ''))}</td><td class="desc">${esc(item.desc)}</td>`
    + `<td class="amt">${item.qty || 1}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td>`
    + `<td class="amt">${m(item.deductible)}</td><td class="amt">${m(item.copay)}</td><td class="amt">${m(item.coins)}</td><td class="amt">${m(item.owed)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="5">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td>
<td class="amt">${m(sum(items, 'deductible'))}</td><td class="amt">${m(sum(items, 'copay'))}</td><td class="amt">${m(sum(items, 'coins'))}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">Your plan applied $44.12 to your 2025 deductible; $1,455.88 of your $1,500.00 deductible remains. Estimated amounts are not shown.</p>
<div class="stub"><div>Please return this portion with your payment</div><table><tr><td>Account Number</td><td>${esc(h.account)}</td></tr>
<tr><td>Amount Due</td><td>$${m(h.balanceDue)}</td></tr><tr><td>Due Date</td><td>${date(h.dueDate, 'mon')}</td></tr><tr><td>Amount Enclosed</td><td>$__________</td></tr></table></div>`;
  return page({
    title: 'Hospital Statement', font, size: '7.6pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 14pt; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; }
  .desc { width: 22%; } .tot td { font-weight: bold; border-top: 1px solid #000; } .fine { font-size: 7pt; }
  .stub { margin-top: 24pt; border-top: 1.5px dashed #000; padding-top: 8pt; } .stub td { border: 1px solid #000; padding: 3pt 10pt; }`,
  });
}

export default {
  name: 'hospital-patient-share-columns',
  font: 'DejaVu Sans',
  features: 'hospital statement: rows carry charge, insurance payments and insurance adjustments, then the patient share split into Deductible Amount, Copay Amount and Coinsurance and an Amount Owed column; headings over two lines; rev code beside CPT with a modifier after a blank; descriptions wrap; units; totals row; deductible progress in fine print; remit stub at the foot with Amount Due and an empty Amount Enclosed',
  content,
  layout,
};
