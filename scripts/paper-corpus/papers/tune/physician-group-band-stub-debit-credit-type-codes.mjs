// A cardiology group's statement from a hosted practice-management system on
// A4: the remit stub on top as a shaded band of three cells (Amount Due,
// Due Date, Account #) over the return address at the left and a space to
// write the amount paid at the right; under the tear line the patient's facts
// in a box at the right (patient, birth date, coverage); a ledger with a
// transaction-type column (CHG, PMT, ADJ) and Debit and Credit columns, each
// payment and adjustment a row of its own; a previous balance as the first
// row; one doctor for the whole bill; "02-03-2026" dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PREVIOUS = 62.40;
const items = [
  { date: '2026-01-07', code: '99204', desc: 'NEW PT OFFICE VISIT LEVEL 4', charge: 385.00 },
  { date: '2026-01-07', code: '93000', desc: 'ECG ROUTINE W/INTERPRETATION', charge: 96.00 },
  { date: '2026-01-07', code: '93306', modifiers: '26', desc: 'ECHO TTE COMPLETE W/DOPPLER', charge: 412.00 },
  { date: '2026-01-28', desc: 'BLUE RIDGE HEALTH - INS PMT', insPaid: 421.18 },
  { date: '2026-01-28', desc: 'BLUE RIDGE HEALTH - CONTRACT ADJ', adjustment: 326.82 },
  { date: '2026-02-03', code: '93224', desc: 'HOLTER MONITOR UP TO 48 HRS', charge: 264.00 },
  { date: '2026-02-03', desc: 'PATIENT PMT - VISA ENDING 4471', patientPaid: 62.40 },
];
items.forEach((item) => { if (item.adjustment) item.adjLabel = item.desc; });
const type = (item) => (item.charge ? 'CHG' : item.adjustment ? 'ADJ' : 'PMT');
const balances = runningBalances(items, PREVIOUS);

const content = {
  kind: 'statement',
  header: {
    practice: 'Blue Ridge Heart & Vascular',
    doctor: 'Samuel Okonkwo-Reyes, MD',
    practiceAddress: ['3300 Peters Creek Road, Suite 210', 'Roanoke, VA 24019'],
    practicePhone: '540-555-0162',
    patient: 'Wendell Pruett',
    account: '104-77362',
    statementDate: '2026-02-12',
    dueDate: '2026-03-04',
    insurance: 'Blue Ridge Health',
    ...statementTotals(items, PREVIOUS),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const row = (item, i) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${type(item)}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid || item.adjustment || item.patientPaid)}</td><td class="amt">${m(balances[i])}</td></tr>`;
  const body = `<table class="band"><tr><th>AMOUNT DUE</th><th>DUE DATE</th><th>ACCOUNT #</th></tr>
<tr><td>${money(h.balanceDue, { dollar: true })}</td><td>${date(h.dueDate, 'mdy-dash')}</td><td>${esc(h.account)}</td></tr></table>
<div class="stub"><div>Remit to:<br><b>${esc(h.practice)}</b><br>${esc(h.practiceAddress.join(', '))}</div>
<div class="paid">Amount Paid $ ______________<br><span>Charge my card: ☐ Visa ☐ MC ☐ Discover</span></div></div>
<div class="cut">✂ - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</div>
<div class="mid"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Billing questions: ${esc(h.practicePhone)}</div>
<div>Treating physician: ${esc(h.doctor)}</div><div>Statement date: ${date(h.statementDate, 'mdy-dash')}</div></div>
<table class="pbox"><tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Birth Date</td><td>08-19-1958</td></tr><tr><td>Coverage</td><td>${esc(h.insurance)}</td></tr></table></div>
<table class="ledger"><thead><tr><th>Date</th><th>Type</th><th>Code</th><th>Mod</th><th>Transaction</th><th class="amt">Debit</th><th class="amt">Credit</th><th class="amt">Acct Bal</th></tr></thead>
<tbody><tr class="prev"><td></td><td></td><td></td><td></td><td>Previous Balance</td><td></td><td></td><td class="amt">${m(PREVIOUS)}</td></tr>
${c.lines.map(row).join('\n')}</tbody></table>
<table class="sum"><tr><td>New Debits</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance Credits</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustment Credits</td><td class="amt">${m(h.totalAdjustments)}</td></tr><tr><td>Your Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Amount Due</td><td class="amt">${money(h.balanceDue, { dollar: true })}</td></tr></table>
<p class="msg">The Holter monitor of ${date('2026-02-03', 'mdy-dash')} was billed to ${esc(h.insurance)}; the amount due includes it until the plan pays. Thank you for your payment of ${money(62.40, { dollar: true })}.</p>`;
  return page({
    title: 'Statement', font, size: '9.2pt', paper: 'A4', margin: '14mm 16mm', body, css: `
  .band { width: 100%; } .band th { background: #555; color: #fff; padding: 2pt; text-align: center; font-size: 8pt; } .band td { border: 0.8px solid #555; text-align: center; padding: 3pt; font-size: 11pt; }
  .stub { display: flex; justify-content: space-between; margin-top: 8pt; } .paid { text-align: right; line-height: 2; } .paid span { font-size: 8pt; }
  .cut { margin: 8pt 0; font-size: 7pt; white-space: nowrap; overflow: hidden; } .mid { display: flex; justify-content: space-between; align-items: flex-start; margin-bottom: 10pt; }
  .name { font-size: 13pt; font-weight: bold; } .pbox { border: 1px solid #000; } .pbox td { padding: 2pt 6pt; } .pbox td:first-child { font-weight: bold; }
  .ledger { width: 100%; } .ledger th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; } .ledger td { padding: 2.5pt 3pt; white-space: nowrap; }
  .prev td { font-style: italic; } .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 20pt; } .due td { font-weight: bold; border-top: 1px solid #000; }
  .msg { font-size: 8.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'physician-group-band-stub-debit-credit-type-codes',
  font: 'Nimbus Roman',
  features: 'A4 cardiology group statement: remit stub on top as a shaded band of Amount Due, Due Date and Account #, remit-to address and an amount-paid blank; patient facts in a bordered box at the right under the tear line; ledger with a Type column (CHG, PMT, ADJ), Code and Mod columns, Debit and Credit columns and an Acct Bal; previous balance as the first row; insurance payment, contract adjustment and card payment as rows; one treating physician; MM-DD-YYYY',
  content,
  layout,
};
