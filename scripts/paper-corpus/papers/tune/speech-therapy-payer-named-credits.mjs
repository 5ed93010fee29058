// A speech therapy practice's statement whose credits name the payer only by
// its own name ("Pmt Kestrel Ridge #44120", "Adj Kestrel Ridge"), with a
// "Paid" column and an "Adj" column beside Charges, the primary insurance
// named in the header, and the patient's card payment as a row of its own.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-06-10', code: '92523', desc: 'Evaluation of speech sound production and language', charge: 265.00 },
  { date: '2025-06-17', code: '92507', desc: 'Speech/language treatment, individual', charge: 142.00 },
  { date: '2025-06-24', code: '92507', desc: 'Speech/language treatment, individual', charge: 142.00 },
  { date: '2025-07-08', desc: 'Pmt Kestrel Ridge #44120', insPaid: 301.18 },
  { date: '2025-07-08', desc: 'Adj Kestrel Ridge', adjLabel: 'Adj Kestrel Ridge', adjustment: 172.82 },
  { date: '2025-07-15', desc: 'Pmt Visa x2291', patientPaid: 40.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Brightvoice Speech Therapy',
    practiceAddress: ['512 Alder Street', 'Eugene, OR 97401'],
    practicePhone: '(541) 555-0126',
    patient: 'Rosamund Achebe',
    account: 'BST-00761',
    statementDate: '2025-07-21',
    insurance: 'Kestrel Ridge',
    totalCharges: totals.totalCharges,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid || item.patientPaid)}</td><td class="amt">${m(item.adjustment)}</td></tr>`).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="facts"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mon')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Primary Insurance</td><td>${esc(h.insurance)}</td></tr></table></div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Paid</th><th class="amt">Adj</th></tr>
${rows}
<tr class="tot"><td colspan="3">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(totals.totalInsPaid + totals.totalPatientPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td></tr></table>
<div class="due">Balance Due ${m(h.balanceDue)}</div>`;
  return page({
    title: 'Statement', font, size: '8.8pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 14pt; font-weight: bold; }
  .facts td { padding: 1pt 6pt; } .facts td:first-child { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .due { text-align: right; font-weight: bold; margin-top: 8pt; }`,
  });
}

export default {
  name: 'speech-therapy-payer-named-credits',
  font: 'P052',
  features: 'credits that name the payer only by its own name (no plan word) in a Paid column and an Adj column beside Charges; primary insurance named in the header; a card payment row; totals row with paid summed over payers; Mon D, YYYY dates',
  content,
  layout,
};
