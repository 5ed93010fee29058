// A health system's statement of one surgery day billed by several of its
// providers: the hospital's surgery center, the surgeon's group, the
// anesthesia group and pathology, each a row group under a "Service Provider"
// column. No procedure codes: each row is a summary description. Columns:
// Date of Service | Service Provider | Description | Amount | Insurance
// Pending | You Owe; the insurance credits are rows of their own with a
// leading minus in Amount, and each provider's last row carries its pending
// and owed figures. Landscape; MM/DD/YYYY.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const DAY = '2025-07-15';
const providers = [
  { name: 'Cedar Ridge Surgery Center', pending: 0, rows: [
    { date: DAY, desc: 'Outpatient Surgery Services', charge: 9864.00 },
    { date: DAY, desc: 'Pharmacy', charge: 412.75 },
    { date: DAY, desc: 'Medical/Surgical Supplies', charge: 1287.40 },
    { date: '2025-08-12', desc: 'Insurance Payment - Summit Mutual', insPaid: 6021.88 },
    { date: '2025-08-12', desc: 'Insurance Adjustment - Summit Mutual', adjLabel: 'Insurance Adjustment - Summit Mutual', adjustment: 4842.27 },
  ] },
  { name: 'Cedar Ridge Orthopaedic Surgeons', pending: 2310.00, rows: [
    { date: DAY, desc: 'Surgery - Professional Services', charge: 4620.00 },
    { date: '2025-08-19', desc: 'Insurance Adjustment - Summit Mutual', adjLabel: 'Insurance Adjustment - Summit Mutual', adjustment: 2310.00 },
  ] },
  { name: 'Cedar Ridge Anesthesia Partners', pending: 0, rows: [
    { date: DAY, desc: 'Anesthesia - Professional Services', charge: 1980.00 },
    { date: '2025-08-05', desc: 'Insurance Payment - Summit Mutual', insPaid: 814.20 },
    { date: '2025-08-05', desc: 'Insurance Adjustment - Summit Mutual', adjLabel: 'Insurance Adjustment - Summit Mutual', adjustment: 962.25 },
  ] },
  { name: 'Cedar Ridge Pathology', pending: 0, rows: [
    { date: DAY, desc: 'Pathology - Professional Services', charge: 286.00 },
    { date: '2025-08-07', desc: 'Insurance Payment - Summit Mutual', insPaid: 93.60 },
    { date: '2025-08-07', desc: 'Insurance Adjustment - Summit Mutual', adjLabel: 'Insurance Adjustment - Summit Mutual', adjustment: 166.40 },
    { date: '2025-08-22', desc: 'Patient Payment - Thank You', patientPaid: 26.00 },
  ] },
];
const owes = (group) => cents(sum(group.rows, 'charge') - sum(group.rows, 'insPaid') - sum(group.rows, 'adjustment') - sum(group.rows, 'patientPaid') - group.pending);
const items = providers.flatMap((group) => group.rows);
const pending = sum(providers, 'pending');

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Ridge Health',
    practiceAddress: ['PO Box 7730', 'Spokane, WA 99207'],
    practicePhone: '509-555-0182',
    patient: 'Bartholomew Quince',
    guarantor: 'Bartholomew Quince',
    account: '20048817263',
    statementDate: '2025-09-02',
    dueDate: '2025-09-27',
    insurance: 'Summit Mutual Health',
    visitFrom: DAY,
    totalCharges: sum(items, 'charge'),
    balanceDue: cents(providers.reduce((total, group) => total + owes(group), 0)),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const rows = [];
  for (const group of providers) {
    group.rows.forEach((item, i) => {
      const credit = item.insPaid || item.adjustment || item.patientPaid;
      const last = i === group.rows.length - 1;
      rows.push(`<tr class="${last ? 'last' : ''}"><td>${date(item.date)}</td><td>${i === 0 ? esc(group.name) : ''}</td><td>${esc(item.desc)}</td>`
        + `<td class="amt">${credit ? money(-credit, { comma: true, dollar: true }) : m(item.charge)}</td>`
        + `<td class="amt">${last ? m(group.pending) : ''}</td><td class="amt">${last ? m(owes(group)) : ''}</td></tr>`);
    });
  }
  const body = `<table class="top"><tr><td><div class="org">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Questions? ${esc(h.practicePhone)}, Mon-Fri 8am-6pm</div></td>
<td class="facts"><table>
<tr><td>Guarantor</td><td>${esc(h.guarantor)}</td><td>Statement Date</td><td>${date(h.statementDate)}</td></tr>
<tr><td>Account #</td><td>${esc(h.account)}</td><td>Due Date</td><td>${date(h.dueDate)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td><td>Primary Ins</td><td>${esc(h.insurance)}</td></tr></table></td>
<td class="dueb"><div>Please Pay</div><div class="big">${m(h.balanceDue)}</div></td></tr></table>
<p class="intro">This statement shows your surgery on ${date(h.visitFrom)} and the providers who cared for you that day. You will get one statement for all of them.</p>
<table class="items"><thead><tr><th>Date of Service</th><th>Service Provider</th><th>Description</th><th class="amt">Amount</th><th class="amt">Insurance Pending</th><th class="amt">You Owe</th></tr></thead>
<tbody>${rows.join('\n')}
<tr class="tot"><td></td><td></td><td>Totals</td><td class="amt">${m(cents(h.totalCharges - sum(items, 'insPaid') - sum(items, 'adjustment') - sum(items, 'patientPaid')))}</td><td class="amt">${m(pending)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<table class="foot"><tr><td>Total Charges ${m(h.totalCharges)}</td><td>Insurance Pending ${m(pending)}</td><td><b>Amount You Owe ${m(h.balanceDue)}</b></td></tr></table>`;
  return page({
    title: 'Statement', font, size: '8.4pt', paper: 'Letter landscape', margin: '0.5in', body, css: `
  .top { width: 100%; } .org { font-size: 14pt; font-weight: bold; color: #1d4d3a; }
  .facts table td { padding: 1.5pt 6pt; } .facts table td:nth-child(odd) { color: #555; }
  .dueb { width: 130pt; border: 2px solid #1d4d3a; text-align: center; padding: 6pt; } .dueb .big { font-size: 16pt; font-weight: bold; }
  .intro { margin: 12pt 0 8pt; }
  .items { width: 100%; } .items th { background: #1d4d3a; color: #fff; padding: 3pt 5pt; } .items td { padding: 2.5pt 5pt; }
  .last td { border-bottom: 1px solid #9bb; padding-bottom: 5pt; } .tot td { font-weight: bold; border-top: 1.5px solid #000; }
  .foot { margin-top: 12pt; width: 100%; border: 1px solid #999; } .foot td { padding: 5pt 10pt; }`,
  });
}

export default {
  name: 'surgery-day-provider-summary-pending-you-owe',
  font: 'URW Bookman',
  features: 'landscape; one surgery day across four providers of one health system (surgery center, surgeon group, anesthesia group, pathology), the provider named in the first row of its group; no codes, summary descriptions; Amount | Insurance Pending | You Owe, the credits as rows with -$ in Amount and the pending and owed figures on each group\'s last row; totals row of net amounts; MM/DD/YYYY',
  content,
  layout,
};
