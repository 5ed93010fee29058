// A regional reference lab's bill on an A5 landscape sheet: a bordered grid
// whose shaded heading row holds capitals over two lines; the one test with
// its amount billed and the plan's payment and adjustment in parentheses in
// columns of their own; AMOUNT DUE 0.00 in the row and "$0.00" in a box with
// a note not to pay; the requisition number and ordering doctor (who does not
// bill) among the labels; "3 February 2026" dates.
import { date, money, esc } from '../../format.mjs';
import { cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const item = { date: '2026-02-03', code: '88142', desc: 'CYTOPATHOLOGY C/V THIN LAYER PREP', charge: 139.00, insPaid: 27.61, adjustment: 111.39 };

const content = {
  kind: 'statement',
  header: {
    practice: 'Great Basin Diagnostic Laboratory',
    npi: '1831946207',
    practiceAddress: ['PO Box 27750', 'Reno, NV 89520'],
    practicePhone: '775-555-0152',
    patient: 'Marisol Quintanilla',
    guarantor: 'Marisol Quintanilla',
    account: 'GB2602-118730',
    statementDate: '2026-03-05',
    insurance: 'Sierra Summit Health',
    visitFrom: item.date,
    balanceDue: cents(item.charge - item.insPaid - item.adjustment),
  },
  lines: [item],
};

function layout(c, font) {
  const h = c.header;
  const credit = (value) => money(value, { credit: 'paren' }, true);
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' | '))}</div><div>Client Services ${esc(h.practicePhone)} &nbsp; NPI ${esc(h.npi)}</div></div>
<div class="due"><div>AMOUNT DUE</div><div class="big">${money(h.balanceDue, { dollar: true })}</div><div>Please do not pay.</div></div></div>
<table class="facts"><tr><td>BILL TO</td><td>${esc(h.guarantor)}</td><td>ACCOUNT NUMBER</td><td>${esc(h.account)}</td></tr>
<tr><td>PATIENT</td><td>${esc(h.patient)}</td><td>STATEMENT DATE</td><td>${date(h.statementDate, 'dmonth')}</td></tr>
<tr><td>REQUISITION</td><td>RQ 5520418</td><td>ORDERING PHYSICIAN</td><td>Delphine Achebe-Moss, MD</td></tr>
<tr><td>COLLECTED</td><td>${date(h.visitFrom, 'dmonth')}</td><td>INSURANCE BILLED</td><td>${esc(h.insurance)}</td></tr></table>
<table class="grid"><tr><th>DATE OF<br>SERVICE</th><th>CPT<br>CODE</th><th>TEST<br>PERFORMED</th><th class="amt">AMOUNT<br>BILLED</th><th class="amt">INSURANCE<br>PAYMENT</th>
<th class="amt">INSURANCE<br>ADJUSTMENT</th><th class="amt">AMOUNT<br>DUE</th></tr>
<tr><td>${date(item.date, 'dmonth')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${money(item.charge)}</td><td class="amt">${credit(item.insPaid)}</td>
<td class="amt">${credit(item.adjustment)}</td><td class="amt">${money(h.balanceDue)}</td></tr></table>
<p>${esc(h.insurance)} has paid this test under its contract with us and the rest has been adjusted. Your balance is zero; this statement is for your records.</p>`;
  return page({
    title: 'Laboratory Statement', font, size: '8pt', paper: 'A5 landscape', margin: '9mm 10mm', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 12pt; font-weight: bold; }
  .due { border: 1.5px solid #000; text-align: center; padding: 3pt 12pt; } .big { font-size: 14pt; font-weight: bold; }
  .facts { margin: 8pt 0; } .facts td { padding: 1pt 8pt 1pt 0; } .facts td:nth-child(odd) { font-size: 6.8pt; color: #333; }
  .grid { width: 100%; } .grid th, .grid td { border: 0.7px solid #000; padding: 2pt 4pt; } .grid th { background: #d4d4d4; vertical-align: bottom; font-size: 7pt; }`,
  });
}

export default {
  name: 'lab-a5-landscape-grid-paren-credits-zero-due',
  font: 'C059',
  features: 'A5 landscape one-test lab bill in 8pt: a bordered grid with a shaded heading of capitals over two lines (DATE OF SERVICE, AMOUNT BILLED, INSURANCE PAYMENT, INSURANCE ADJUSTMENT, AMOUNT DUE); credits in parentheses; AMOUNT DUE $0.00 in a box with "Please do not pay"; small capital labels beside values (BILL TO, REQUISITION, ORDERING PHYSICIAN who does not bill, INSURANCE BILLED); the lab NPI; "3 February 2026" dates',
  content,
  layout,
};
