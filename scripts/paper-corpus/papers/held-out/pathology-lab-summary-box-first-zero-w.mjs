// A reference laboratory's bill of one test on A4: the account summary box
// comes first, at the top right, with the credits in parentheses and "$0.00"
// due in large type; the one test line follows under it, the lab's own test
// number in a column before the description, an accession number and the
// collection date, the CPT code, and Billed, Paid by Insurer, Contractual
// Discount and Patient Balance columns. The ordering physician did not bill.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-08-06', code: '88305', desc: 'Tissue exam by pathologist, level IV', qty: 1, charge: 214.00, insPaid: 71.86, adjustment: 142.14 },
];
// The bill prints no total of patient payments.
const { totalPatientPaid, ...totals } = statementTotals(items);
const TEST_NO = '30420';
const ACCESSION = 'SP25-118804';

const content = {
  kind: 'statement',
  header: {
    practice: 'Cascadia Pathology Laboratories',
    practiceAddress: ['880 Pier Terrace', 'Bellingham, WA 98225'],
    practicePhone: '(360) 555-0187',
    npi: '1467205538',
    patient: 'Marguerite Olsen-Baptiste',
    account: 'CPL-5520937',
    statementDate: '2025-09-18',
    insurance: 'Evergreen Coast Health Cooperative',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const [item] = c.lines;
  const paren = (value) => money(value, { dollar: true, comma: true, credit: 'paren' }, true);
  const m = (value) => money(value, { dollar: true, comma: true });
  const body = `<div class="top"><div class="lab"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))}</div>
<div>Client Services ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div>
<div class="addr"><div>${esc(h.patient)}</div><div>77 Larkspur Lane</div><div>Ferndale, WA 98248</div></div></div>
<div class="summary"><div class="sh">ACCOUNT SUMMARY</div>
<table><tr><td>Billed</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Paid by Insurer</td><td class="amt">${paren(h.totalInsPaid)}</td></tr>
<tr><td>Contractual Discount</td><td class="amt">${paren(h.totalAdjustments)}</td></tr>
<tr class="due"><td>You Owe</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<div class="nothing">Nothing is due. Please keep this for your records.</div></div></div>
<table class="ids"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Lab Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Billed To</td><td>${esc(h.insurance)}</td><td>Date Issued</td><td>${date(h.statementDate, 'month')}</td></tr>
<tr><td>Ordered By</td><td>Dr. Hollis Vandermeer (did not bill)</td><td>Accession</td><td>${esc(ACCESSION)}</td></tr></table>
<table class="items"><tr><th>Collected</th><th>Lab Test No.</th><th>Test Description</th><th>CPT</th><th class="amt">Units</th><th class="amt">Billed</th><th class="amt">Paid by Insurer</th>
<th class="amt">Contractual Discount</th><th class="amt">Patient Balance</th></tr>
<tr><td>${date(item.date, 'month')}</td><td>${esc(TEST_NO)}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td>
<td class="amt">${paren(item.insPaid)}</td><td class="amt">${paren(item.adjustment)}</td><td class="amt">${m(0)}</td></tr></table>
<p class="fine">Your insurer's payment and our contracted discount cover this test in full. If your insurer later reprocesses the claim, we will send a new statement.</p>`;
  return page({
    title: 'Laboratory Bill', font, size: '9pt', paper: 'A4', margin: '18mm 16mm', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; } .addr { margin-top: 22pt; }
  .summary { width: 210pt; border: 2px solid #222; padding: 6pt; } .sh { font-weight: bold; letter-spacing: 1pt; margin-bottom: 4pt; }
  .summary table { width: 100%; } .summary td { padding: 1.5pt 0; } .summary .due td { font-size: 15pt; font-weight: bold; border-top: 1px solid #222; }
  .nothing { font-size: 8pt; margin-top: 4pt; }
  .ids { margin: 16pt 0 10pt; } .ids td { padding: 1.5pt 10pt 1.5pt 0; } .ids td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; border-top: 1px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .fine { margin-top: 14pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'pathology-lab-summary-box-first-zero-w',
  font: 'P052',
  features: 'A4 laboratory bill of one test: a boxed account summary first, top right, credits in parentheses with $, "You Owe" $0.00 in large type; a label grid with the insurer, an ordering physician who did not bill and an accession number; one line with the lab\'s test number in a column before the description, CPT, units, Billed, Paid by Insurer, Contractual Discount and Patient Balance columns; "Month D, YYYY" dates',
  content,
  layout,
};
