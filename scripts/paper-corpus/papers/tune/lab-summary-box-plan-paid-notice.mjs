// A reference laboratory's bill of one test that the plan settled: a summary
// box at the right ("Amount You Owe $0.00"), the one service as a row of
// Billed / Plan Payment / Network Discount / You Owe in that order, the
// referring physician named (who did not bill), and MM-DD-YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-08-12', code: '88175', desc: 'Cytopathology, cervical, automated thin layer', charge: 118.00, insPaid: 61.47, adjustment: 56.53 },
];
const { totalPatientPaid, ...totals } = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Meridian Path Reference Laboratories',
    practiceAddress: ['6500 Interchange Pkwy', 'Louisville, KY 40229'],
    practicePhone: '1-866-555-0139',
    tin: '61-1290447',
    patient: 'Soledad Marchetti',
    account: 'MPR 55019-774',
    statementDate: '2025-09-08',
    insurance: 'Bluegrass Commonwealth Health',
    visitFrom: '2025-08-12',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const [item] = c.lines;
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Customer Service ${esc(h.practicePhone)}</div><div>Federal Tax ID ${esc(h.tin)}</div></div>
<div class="sum"><div class="cap">ACCOUNT SUMMARY</div><table>
<tr><td>Invoice Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr><tr><td>Invoice Number</td><td>${esc(h.account)}</td></tr>
<tr><td>Total Charges</td><td>${m(h.totalCharges)}</td></tr><tr><td>Insurance Paid</td><td>${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td>${m(h.totalAdjustments)}</td></tr><tr class="owe"><td>Amount You Owe</td><td>${m(h.balanceDue)}</td></tr></table></div></div>
<div class="banner">THIS IS NOT A BILL. NO PAYMENT IS NEEDED.</div>
<table class="facts"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Date of Collection</td><td>${date(h.visitFrom, 'mdy-dash')}</td></tr>
<tr><td>Insurance</td><td>${esc(h.insurance)}</td><td>Referring Physician</td><td>Tamsin Oduya, MD</td></tr></table>
<table class="items"><tr><th>Service Date</th><th>CPT</th><th>Test Description</th><th class="amt">Billed</th><th class="amt">Plan Payment</th><th class="amt">Network Discount</th><th class="amt">You Owe</th></tr>
<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(0)}</td></tr></table>
<p>Your health plan processed this claim and paid the laboratory. The network discount is the part of our charge your plan's contract removes. Please keep this notice for your records.</p>`;
  return page({
    title: 'Laboratory Invoice', font, size: '9pt', paper: 'A4', margin: '16mm', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; color: #234; }
  .sum { border: 1.5px solid #234; padding: 5pt 8pt; } .sum td { padding: 1pt 6pt; } .sum td:last-child { text-align: right; } .cap { font-weight: bold; font-size: 7.5pt; }
  .owe td { font-weight: bold; border-top: 1px solid #000; } .banner { margin: 14pt 0; text-align: center; font-weight: bold; letter-spacing: 1pt; }
  .facts { width: 100%; margin-bottom: 10pt; } .facts td { padding: 2pt 4pt; } .facts td:nth-child(odd) { color: #555; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; border-top: 1px solid #000; padding: 3pt; } .items td { padding: 4pt 3pt; }`,
  });
}

export default {
  name: 'lab-summary-box-plan-paid-notice',
  font: 'DejaVu Sans',
  features: 'A4 reference-lab invoice of one test; "THIS IS NOT A BILL"; account summary box at the top right with "Amount You Owe $0.00"; Billed / Plan Payment / Network Discount / You Owe in that order; referring physician printed; invoice number as the account; tax ID; MM-DD-YYYY',
  content,
  layout,
};
