// A reference laboratory's bill for one test, paid in full by the plan: the
// test on one row with its charge, the plan's payment and its adjustment in
// columns, "Your Balance $0.00" and "No payment is due" in a box, the
// ordering doctor and the specimen date as labels above the row.
import { date, money, esc } from '../../format.mjs';
import { cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const item = { date: '2025-04-08', code: '87086', desc: 'Urine culture, quantitative colony count', charge: 96.00, insPaid: 14.62, adjustment: 81.38 };

const content = {
  // The doctor who ordered the test is no box of the bill.
  ordering: 'Dr. Anselm Whitlock',
  kind: 'statement',
  header: {
    practice: 'Keystone Reference Laboratories',
    practiceAddress: ['PO Box 9120', 'Allentown, PA 18105'],
    practicePhone: '(610) 555-0184',
    patient: 'Cressida Vandermeer',
    account: 'KRL4481902',
    statementDate: '2025-05-01',
    balanceDue: cents(item.charge - item.insPaid - item.adjustment),
  },
  lines: [item],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing: ${esc(h.practicePhone)}</div></div>
<div class="box"><div>Your Balance</div><div class="big">${m(h.balanceDue)}</div><div>No payment is due</div></div></div>
<table class="facts"><tr><td>Patient:</td><td>${esc(h.patient)}</td><td>Bill Date:</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account:</td><td>${esc(h.account)}</td><td>Ordering Physician:</td><td>${esc(c.ordering)}</td></tr>
<tr><td>Specimen Collected:</td><td>${date(item.date, 'mdy')}</td><td></td><td></td></tr></table>
<table class="items"><tr><th>Date of Service</th><th>Test Code</th><th>Test Name</th><th class="amt">Charge</th><th class="amt">Insurance Paid</th><th class="amt">Adjustment</th><th class="amt">Balance</th></tr>
<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td>
<td class="amt">${m(item.adjustment)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">Thank you. Your insurance has paid this bill in full under its agreement with us. Keep this notice for your records.</p>`;
  return page({
    title: 'Laboratory Bill', font, size: '9pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 14pt; font-weight: bold; }
  .box { border: 2px solid #000; padding: 6pt 14pt; text-align: center; } .big { font-size: 16pt; font-weight: bold; }
  .facts td { padding: 1pt 8pt 1pt 0; } .facts td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'lab-single-test-paid-in-full',
  font: 'URW Gothic',
  features: 'one-test lab bill paid in full: charge, insurance paid and adjustment columns on the one row, a Balance column of 0.00; "Your Balance $0.00" over "No payment is due" in a box at the top right; ordering physician and specimen date as labels in a grid',
  content,
  layout,
};
