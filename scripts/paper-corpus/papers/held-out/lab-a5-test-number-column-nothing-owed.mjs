// A reference lab's bill on A5 for one test, settled by the plan: the lab's
// own test number before the CPT code, List Price / Payer Paid / Contract
// Disc. / Patient Owes columns, an ordering physician who is no box, M/D/YY
// dates and a balance of $0.00 in a banner with a sentence under it.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-04-07', code: '83036', desc: 'Hemoglobin A1c', qty: 1, charge: 118.00, insPaid: 13.27, adjustment: 104.73 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Cobalt Ridge Reference Laboratories',
    practiceAddress: ['PO Box 88120', 'Tulsa, OK 74148'],
    practicePhone: '1-866-555-0137',
    npi: '1366402918',
    patient: 'Wendeline Oyelaran',
    account: 'CR91-0448213',
    statementDate: '2025-05-02',
    insurance: 'Pinecrest Health Cooperative',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const [item] = c.lines;
  const m = (value) => money(value, { comma: true });
  const body = `<div class="band"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))} · ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div></div>
<table class="ids">
<tr><td>Invoice Date</td><td>${date(h.statementDate, 'short')}</td><td>Bill Acct</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td><td>Accession</td><td>A25-7730194</td></tr>
<tr><td>Billed To</td><td colspan="3">${esc(h.insurance)}</td></tr>
<tr><td>Ordered By</td><td colspan="3">Farid Haddad, DO</td></tr>
</table>
<table class="items">
<thead><tr><th>Draw Date</th><th>Test #</th><th>CPT</th><th>Test Description</th><th class="amt">Qty</th><th class="amt">List Price</th><th class="amt">Payer Paid</th><th class="amt">Contract Disc.</th><th class="amt">Patient Owes</th></tr></thead>
<tbody><tr><td>${date(item.date, 'short')}</td><td>004721</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td>
<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">0.00</td></tr></tbody>
</table>
<div class="due"><span>BALANCE DUE</span><span>$${m(h.balanceDue)}</span></div>
<p>Your plan has settled this test in full. No payment is needed and you do not need to return anything.</p>
<p class="small">Questions about this invoice? Call ${esc(h.practicePhone)} and have your Bill Acct number ready.</p>`;
  return page({
    title: 'Laboratory Invoice', font, size: '8pt', paper: 'A5', margin: '10mm', body, css: `
  .band { background: #1f3a5f; color: #fff; padding: 5pt 7pt; } .band .name { font-size: 12pt; font-weight: bold; }
  .ids { margin: 8pt 0; } .ids td { padding: 1.5pt 8pt 1.5pt 0; } .ids td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; } .items th { font-size: 7pt; border-bottom: 1px solid #1f3a5f; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; }
  .due { display: flex; justify-content: space-between; border: 2px solid #1f3a5f; padding: 4pt 8pt; margin-top: 10pt; font-size: 11pt; font-weight: bold; }
  .small { font-size: 7pt; }`,
  });
}

export default {
  name: 'lab-a5-test-number-column-nothing-owed',
  font: 'Liberation Serif',
  features: 'A5; one test; the lab\'s test number before CPT; List Price / Payer Paid / Contract Disc. / Patient Owes columns; ordering physician no box; M/D/YY; $0.00 in a banner',
  content,
  layout,
};
