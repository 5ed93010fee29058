// A pathology lab's patient invoice for one test: the accession number,
// collection date and client (the ordering office) as labels over values,
// one row with Billed, Plan Paid, Write-Off and Pt Due, and "Amount Due:
// $0.00" in words beside "THIS IS NOT A BILL"; "March 4, 2025" dates.
import { date, money, esc } from '../../format.mjs';
import { cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const item = { date: '2025-02-11', code: '88305', desc: 'Tissue exam by pathologist, level IV', qty: 1, charge: 187.00, insPaid: 71.46, adjustment: 115.54 };

const content = {
  kind: 'statement',
  header: {
    practice: 'Meridian Pathology Services',
    practiceAddress: ['4470 Technology Parkway', 'Suite B', 'Norcross, GA 30092'],
    practicePhone: '1-877-555-0102',
    npi: '1497735108',
    patient: 'Thaddeus Okonkwo-Bright',
    account: 'MPS-5501937',
    statementDate: '2025-03-20',
    insurance: 'Peachtree Health Alliance',
    visitFrom: item.date,
    balanceDue: cents(item.charge - item.insPaid - item.adjustment),
  },
  lines: [item],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const body = `<div class="band"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Client Services ${esc(h.practicePhone)} &middot; NPI ${esc(h.npi)}</div></div>
<div class="nb">THIS IS NOT A BILL<br><span>Amount Due: ${m(h.balanceDue)}</span></div></div>
<h1>Patient Invoice Summary</h1>
<table class="facts"><tr><th>Invoice Date</th><th>Patient</th><th>Patient Acct</th><th>Accession No.</th></tr>
<tr><td>${date(h.statementDate, 'month')}</td><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>S25-011842</td></tr>
<tr><th>Date Collected</th><th>Client</th><th>Referring Physician</th><th>Billed To</th></tr>
<tr><td>${date(h.visitFrom, 'month')}</td><td>Gwinnett Dermatology Center</td><td>Halvard Strom, MD</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>CPT</th><th>Test Description</th><th class="amt">Qty</th><th class="amt">Billed</th><th class="amt">Plan Paid</th><th class="amt">Write-Off</th><th class="amt">Pt Due</th></tr>
<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>${esc(h.insurance)} processed this claim on March 14, 2025 and paid ${m(item.insPaid)}. Under our contract with your plan the remaining ${m(item.adjustment)} has been written off. You owe nothing for this test. Please keep this notice with your records.</p>`;
  return page({
    title: 'Patient Invoice', font, size: '9.5pt', margin: '0.75in 0.9in', body, css: `
  .band { display: flex; justify-content: space-between; border-bottom: 3px solid #000; padding-bottom: 6pt; } .name { font-size: 15pt; letter-spacing: 0.5pt; }
  .nb { text-align: right; font-weight: bold; font-size: 11pt; } .nb span { font-size: 10pt; font-weight: normal; }
  h1 { font-size: 12pt; margin: 14pt 0 6pt; } .facts { width: 100%; } .facts th { font-size: 7.5pt; color: #333; padding: 6pt 6pt 0 0; } .facts td { padding: 1pt 6pt 2pt 0; }
  .items { width: 100%; margin: 16pt 0; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 4pt 3pt; }`,
  });
}

export default {
  name: 'lab-accession-one-row-plan-paid-writeoff',
  font: 'Nimbus Roman',
  features: 'pathology lab invoice for one test: "THIS IS NOT A BILL" with "Amount Due: $0.00" at the top right; labels over values in two rows (Invoice Date, Patient, Patient Acct, Accession No.; Date Collected, Client, Referring Physician, Billed To); one row with CPT, Qty, Billed, Plan Paid, Write-Off, Pt Due; payment and write-off repeated in a sentence; "March 20, 2025" dates',
  content,
  layout,
};
