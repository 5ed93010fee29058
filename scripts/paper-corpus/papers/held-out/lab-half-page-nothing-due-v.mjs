// A reference laboratory's bill on a half-letter page for one test: the
// lab's own test number beside the CPT code, the ordering doctor (who does
// not bill), a single row with the plan's payment and discount in columns,
// and nothing left to pay.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-03-04';
const items = [{ date: DAY, code: '83036', desc: 'Hemoglobin A1c', charge: 86.00, insPaid: 11.74, adjustment: 74.26 }];
const { totalPatientPaid, ...totals } = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Pinecrest Diagnostic Laboratories',
    practiceAddress: ['PO Box 7719', 'Lexington, KY 40522'],
    practicePhone: '1-866-555-0132',
    npi: '1639204857',
    patient: 'Harold J. Beaumont',
    account: 'PDL 5571 0394',
    statementDate: '2025-04-11',
    insurance: 'Bluegrass Commonwealth Health',
    visitFrom: DAY,
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const [item] = c.lines;
  const body = `<div class="top"><div class="name">${esc(h.practice)}</div><div>${h.practiceAddress.map(esc).join(' · ')} · ${esc(h.practicePhone)}</div><div>Lab NPI ${esc(h.npi)}</div></div>
<div class="title">PATIENT INVOICE</div>
<table class="kv">
<tr><td>Invoice Date</td><td>${date(h.statementDate, 'month')}</td></tr>
<tr><td>Account #</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Date of Service</td><td>${date(h.visitFrom, 'month')}</td></tr>
<tr><td>Ordering Physician</td><td>Dr. Rosalind Achterberg</td></tr>
<tr><td>Billed To</td><td>${esc(h.insurance)}</td></tr>
</table>
<table class="items"><tr><th>Collected</th><th>Test No.</th><th>CPT</th><th>Test Name</th><th class="amt">Billed</th><th class="amt">Ins Paid</th><th class="amt">Ins Disc</th><th class="amt">Balance</th></tr>
<tr><td>${date(item.date, 'short')}</td><td>004358</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td>
<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(0)}</td></tr></table>
<table class="tot">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Paid</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr class="due"><td>AMOUNT DUE</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<div class="note">Your insurance has settled this account. <b>No payment is due.</b> Please keep this notice for your records.</div>`;
  return page({
    title: 'Patient Invoice', font, size: '7.5pt', paper: '5.5in 8.5in', margin: '0.35in', body, css: `
  .top { text-align: center; border-bottom: 1px solid #000; padding-bottom: 4pt; } .name { font-size: 11pt; font-weight: bold; }
  .title { text-align: center; font-size: 10pt; font-weight: bold; margin: 8pt 0; letter-spacing: 2pt; }
  .kv td { padding: 1pt 8pt 1pt 0; } .kv td:first-child { color: #555; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-bottom: 1px solid #000; padding: 2pt 2pt; font-size: 6.5pt; } .items td { padding: 3pt 2pt; }
  .tot { margin: 10pt 0 0 auto; } .tot td { padding: 1pt 0 1pt 18pt; } .tot .due td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; }
  .note { margin-top: 14pt; border: 1px solid #000; padding: 5pt; text-align: center; }`,
  });
}

export default {
  name: 'lab-half-page-nothing-due-v',
  font: 'Nimbus Sans',
  features: 'half-letter page; one test; the lab\'s test number beside the CPT; an ordering physician who does not bill; label/value facts one above the other; credits as columns (Ins Paid, Ins Disc) and a $0.00 row balance; AMOUNT DUE $0.00; "Month D, YYYY" in the header, M/D/YY in the row',
  content,
  layout,
};
