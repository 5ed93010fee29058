// A genetic-testing laboratory's bill for one test: the test, its order
// number and the ordering clinician in a block, then a single row across
// Billed | Insurance allowed | Insurance paid | Adjustments | Your
// responsibility. "Insurance allowed" and "Your responsibility" are
// printed beside the charge and credits but are no charge or credit of their
// own; the amount due repeats the responsibility.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const BILLED = 4950.00;
const ALLOWED = 1824.00;
const PAID = 1459.20;
const items = [
  { date: '2025-02-27', code: '81162', desc: 'Hereditary breast and ovarian cancer panel: BRCA1, BRCA2 full sequence and deletion/duplication analysis',
    charge: BILLED, insPaid: PAID, adjustment: cents(BILLED - ALLOWED) },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Helixa Diagnostics, Inc.',
    practiceAddress: ['3400 Research Park Drive', 'Salt Lake City, UT 84108'],
    practicePhone: '1-888-555-0193',
    npi: '1790418236',
    tin: '26-4410783',
    patient: 'Renata Ilves',
    account: 'HX-25-0094417',
    statementDate: '2025-04-14',
    dueDate: '2025-05-14',
    insurance: 'Wasatch Benefit Health',
    balanceDue: statementTotals(items).balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const item = c.lines[0];
  const d = (value) => money(value, { dollar: true });
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient billing: ${esc(h.practicePhone)}</div></div>
<div class="r"><div class="t">Patient Invoice</div><div>Invoice date ${date(h.statementDate, 'month')}</div><div>Invoice no. ${esc(h.account)}</div></div></div>
<table class="two"><tr><td><div class="lab">Billed to</div>${esc(h.patient)}<br>488 Fairmont Circle<br>Ogden, UT 84403</td>
<td><div class="lab">Test information</div>
<table class="kv"><tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Date of birth</td><td>11/02/1984</td></tr>
<tr><td>Order no.</td><td>ORD-8830215</td></tr><tr><td>Specimen collected</td><td>${date('2025-02-21', 'month')}</td></tr>
<tr><td>Ordering clinician</td><td>Beatrix Lund, MS, CGC</td></tr><tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table></td></tr></table>
<table class="one"><tr><th>Date of service</th><th>Test (CPT)</th><th class="amt">Billed</th><th class="amt">Insurance<br>allowed</th><th class="amt">Insurance<br>paid</th>
<th class="amt">Adjustments</th><th class="amt">Your<br>responsibility</th></tr>
<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.desc)} (${esc(item.code)})</td><td class="amt">${d(item.charge)}</td><td class="amt">${d(ALLOWED)}</td>
<td class="amt">${d(item.insPaid)}</td><td class="amt">${d(item.adjustment)}</td><td class="amt">${d(h.balanceDue)}</td></tr></table>
<div class="pay"><div>Amount due by ${date(h.dueDate, 'month')}</div><div class="big">${d(h.balanceDue)}</div></div>
<p>Your plan allowed ${d(ALLOWED)} for this test and paid ${d(item.insPaid)}. The rest of the allowed amount is your coinsurance. We have written off the
difference between our price and the allowed amount; you do not owe it.</p>
<p>If you cannot pay this amount, you may qualify for our financial assistance program. No patient pays more than $100.00 out of pocket under it.
Apply at helixa.example/assist or call ${esc(h.practicePhone)}.</p>
<p class="fine">Lab NPI ${esc(h.npi)} &middot; Federal Tax ID ${esc(h.tin)} &middot; CLIA 46D2087731</p>`;
  return page({
    title: 'Patient Invoice', font, size: '9pt', margin: '0.7in', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 3px solid #4b2a7b; padding-bottom: 6pt; }
  .name { font-size: 14pt; font-weight: bold; color: #4b2a7b; } .r { text-align: right; } .t { font-size: 13pt; font-weight: bold; }
  .two { width: 100%; margin: 12pt 0; } .two > tbody > tr > td { width: 50%; } .lab { font-weight: bold; color: #4b2a7b; margin-bottom: 2pt; }
  .kv td { padding: 0.5pt 10pt 0.5pt 0; }
  .one { width: 100%; } .one th { background: #4b2a7b; color: #fff; padding: 4pt; vertical-align: bottom; } .one td { padding: 5pt 4pt; border-bottom: 1px solid #4b2a7b; }
  .one td:nth-child(2) { width: 36%; }
  .pay { margin: 12pt 0 12pt auto; width: 200pt; border: 2px solid #4b2a7b; padding: 6pt; text-align: right; } .big { font-size: 16pt; font-weight: bold; }
  .fine { font-size: 7.5pt; color: #555; margin-top: 18pt; }`,
  });
}

export default {
  name: 'genetic-lab-one-row-allowed-responsibility',
  font: 'DejaVu Serif',
  features: 'genetic-testing lab invoice of one row: Billed | Insurance allowed | Insurance paid | Adjustments | Your responsibility, all with "$"; a long test name with the CPT code in parentheses; test facts as label/value pairs (order number, specimen date, ordering genetic counselor); invoice number; amounts in sentences; "April 14, 2025" dates in the header, MM/DD/YYYY in the row',
  content,
  layout,
};
