// A reference laboratory's bill on a half sheet: one test, the plan's payment
// and the network discount in a ledger of three columns, and $0.00 due, with a
// "no payment needed" banner; dates as January 5, 2025.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-06-19', code: '87804', desc: 'Influenza A/B antigen, rapid immunoassay', qty: 2, charge: 118.00, insPaid: 41.36, adjustment: 76.64 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Pinecrest Reference Laboratories',
    practicePhone: '1-800-555-0129',
    npi: '1457203981',
    patient: 'Ansel Whitcombe',
    account: 'PRL-7730-1185',
    statementDate: '2025-07-24',
    insurance: 'Evergreen Coastal Health',
    visitFrom: '2025-06-19',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const [item] = c.lines;
  const body = `<div class="top"><span class="lab">${esc(h.practice)}</span><span>Questions? ${esc(h.practicePhone)}</span></div>
<div class="banner">NO PAYMENT NEEDED &mdash; Balance ${m(h.balanceDue)}</div>
<table class="kv"><tr><td>Billed to</td><td>${esc(h.patient)}</td></tr><tr><td>Invoice no.</td><td>${esc(h.account)}</td></tr>
<tr><td>Bill date</td><td>${date(h.statementDate, 'month')}</td></tr><tr><td>Collected</td><td>${date(h.visitFrom, 'month')}</td></tr>
<tr><td>Plan billed</td><td>${esc(h.insurance)}</td></tr><tr><td>Lab NPI</td><td>${esc(h.npi)}</td></tr></table>
<table class="items"><tr><th>Test (Code)</th><th class="amt">Qty</th><th class="amt">Price</th><th class="amt">Plan Paid</th><th class="amt">Discount</th></tr>
<tr><td>${esc(item.desc)}<br><span class="code">${esc(item.code)}</span> &nbsp; ${date(item.date, 'month')}</td><td class="amt">${item.qty}</td>
<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td></tr></table>
<table class="tot"><tr><td>Total billed</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Paid by your plan</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Network discount</td><td class="amt">${m(h.totalAdjustments)}</td></tr><tr class="b"><td>You owe</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">This is a copy for your records. Your plan has paid this test in full under its agreement with us; please do not send a payment.</p>`;
  return page({
    title: 'Laboratory Bill', font, size: '8.5pt', margin: '0.4in', paper: '5.5in 8.5in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 1px solid #000; padding-bottom: 3pt; } .lab { font-size: 11pt; font-weight: bold; }
  .banner { margin: 10pt 0; padding: 5pt; border: 2px solid #2e7d32; color: #2e7d32; text-align: center; font-weight: bold; }
  .kv td { padding: 1pt 10pt 1pt 0; } .kv td:first-child { color: #555; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-bottom: 1px solid #000; padding: 2pt; } .items td { padding: 3pt 2pt; } .code { font-weight: bold; }
  .tot { margin: 8pt 0 0 auto; } .tot td { padding: 1pt 0 1pt 20pt; } .tot .b td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'lab-half-sheet-plan-paid-zero-due',
  font: 'Nimbus Sans',
  features: 'one-test lab bill on a half sheet: $0.00 due in a banner and a You owe row, the code under the description with the date beside it, Plan Paid and Discount columns on the one row, a label list of invoice facts, "Month D, YYYY" dates',
  content,
  layout,
};
