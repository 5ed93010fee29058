// A reference lab's one-line bill on a Letter sheet: the facts in
// small-label cards across the top (accession, collected, billed to), one
// test whose fee the plan paid and wrote down, a "Due From You" column, and a
// sentence saying nothing is owed; "Mar 4, 2025" dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-03-04', code: '80061', desc: 'Lipid panel (cholesterol, HDL, triglycerides)', qty: 1, charge: 96.00, insPaid: 38.42, adjustment: 57.58 },
];

// The bill prints no total of patient payments.
const printedTotals = ({ totalPatientPaid, ...totals }) => totals;

const content = {
  kind: 'statement',
  header: {
    practice: 'Meridian Clinical Laboratories',
    practiceAddress: ['5 Corporate Woods Blvd', 'Albany, NY 12211'],
    npi: '1386620945',
    patient: 'Hollis Jean Varga',
    account: 'A25-0630117',
    statementDate: '2025-04-17',
    insurance: 'Empire Crest Health',
    visitFrom: '2025-03-04',
    ...printedTotals(statementTotals(items)),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const card = (label, value) => `<div class="card"><div class="lb">${label}</div><div>${esc(value)}</div></div>`;
  const [l] = c.lines;
  const body = `<div class="top"><div class="lab">${esc(h.practice)}</div><div class="r">Patient Bill &middot; ${date(h.statementDate, 'mon')}</div></div>
<div class="addr">${esc(h.practiceAddress.join(', '))} &middot; CLIA 33D0987214 &middot; NPI ${esc(h.npi)}</div>
<div class="cards">${card('Patient', h.patient)}${card('Accession / Acct', h.account)}${card('Collected', date(h.visitFrom, 'mon'))}
${card('Billed To', h.insurance)}${card('Ordered By', 'Dr. Wendell Park')}</div>
<table class="items"><tr><th>Collected On</th><th>Test Name</th><th>CPT</th><th class="amt">Qty</th><th class="amt">Fee</th><th class="amt">Plan Paid</th>
<th class="amt">Contract Adj</th><th class="amt">Due From You</th></tr>
<tr><td>${date(l.date, 'mon')}</td><td>${esc(l.desc)}</td><td>${esc(l.code)}</td><td class="amt">${l.qty}</td><td class="amt">${m(l.charge)}</td>
<td class="amt">${m(l.insPaid)}</td><td class="amt">${m(l.adjustment)}</td><td class="amt">${m(0)}</td></tr></table>
<div class="foot"><div>Fees: ${m(h.totalCharges)} &nbsp; Plan paid: ${m(h.totalInsPaid)} &nbsp; Adjusted: ${m(h.totalAdjustments)}</div>
<div class="due">Balance: ${m(h.balanceDue)}</div></div>
<p class="fine">You owe nothing on this account. This notice is for your records; Dr. Park's office bills separately for the visit.</p>`;
  return page({
    title: 'Patient Bill', font, size: '8pt', margin: '0.5in 0.6in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: baseline; } .lab { font-size: 13pt; font-weight: bold; } .r { font-size: 10pt; }
  .addr { font-size: 7pt; border-bottom: 1px solid #000; padding-bottom: 3pt; }
  .cards { display: flex; gap: 6pt; margin: 8pt 0; } .card { border: 1px solid #aaa; padding: 3pt 6pt; flex: 1; } .lb { font-size: 6pt; text-transform: uppercase; color: #555; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; font-style: italic; } .items td { padding: 4pt 2pt; }
  .foot { display: flex; justify-content: space-between; border-top: 1px solid #000; margin-top: 8pt; padding-top: 4pt; } .due { font-weight: bold; font-size: 11pt; }
  .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'lab-accession-cards-due-from-you-column',
  font: 'DejaVu Serif',
  features: 'one-line lab bill; facts in small-label cards across the top (Patient, Accession / Acct, Collected, Billed To, Ordered By); Collected On / Test Name / CPT / Qty / Fee / Plan Paid / Contract Adj / Due From You; totals inline in one footer line; "Balance: $0.00"; "Mar 4, 2025" dates',
  content,
  layout,
};
