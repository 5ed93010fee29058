// A cardiology group's statement: charges and credits in two columns
// (Charges, Pmts/Adj), each payment and adjustment a row of its own printed
// in parentheses without a dollar sign, a running balance, and an account
// left in credit, shown as a labelled credit balance.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const items = [
  { date: '2025-09-02', code: '99204', desc: 'Office consultation, new patient', charge: 315.00 },
  { date: '2025-09-02', code: '93000', desc: 'Electrocardiogram, complete', charge: 62.00 },
  { date: '2025-09-02', code: '93306', desc: 'Echocardiogram, transthoracic', charge: 1240.00 },
  { date: '2025-09-02', desc: 'Copay - credit card', patientPaid: 40.00 },
  { date: '2025-10-01', desc: 'Insurance payment Riverbend Health Plan', insPaid: 702.35 },
  { date: '2025-10-01', desc: 'Contractual write-off', adjLabel: 'Contractual write-off', adjustment: 839.65 },
  { date: '2025-10-08', desc: 'Patient payment - check 1187', patientPaid: 50.00 },
];
const balances = runningBalances(items);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Northgate Heart & Vascular',
    practiceAddress: ['8800 Northgate Blvd', 'Sacramento, CA 95834'],
    practicePhone: '(916) 555-0175',
    patient: 'Octavia Reinholt',
    guarantor: 'Octavia Reinholt',
    account: 'NHV-261033',
    statementDate: '2025-10-15',
    insurance: 'Riverbend Health Plan',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const paren = (value) => money(value, { comma: true, credit: 'paren' }, true);
  const columns = [
    { head: 'Date', value: (item) => date(item.date, 'short') },
    { head: 'Code', value: (item) => item.code || '' },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Charges', cls: 'amt', value: (item) => (item.charge ? m(item.charge) : '') },
    { head: 'Pmts/Adj', cls: 'amt', value: (item) => {
      const credit = item.insPaid || item.adjustment || item.patientPaid;
      return credit ? paren(credit) : '';
    } },
    { head: 'Balance', cls: 'amt', value: (item) => { const b = balances[c.lines.indexOf(item)]; return b < 0 ? paren(-b) : m(b); } },
  ];
  const body = `<table class="hd"><tr><td class="name">${esc(h.practice)}<div class="addr">${esc(h.practiceAddress.join(' | '))} | ${esc(h.practicePhone)}</div></td>
<td class="stmt">PATIENT STATEMENT</td></tr></table>
<table class="ids"><tr><th>Guarantor</th><th>Patient</th><th>Account No.</th><th>Statement Date</th></tr>
<tr><td>${esc(h.guarantor)}</td><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.statementDate, 'mdy')}</td></tr></table>
<div class="plan">Insurance: ${esc(h.insurance)}</div>
${table(columns, c.lines, { cls: 'items' })}
<table class="foot"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Total Pmts/Adj</td><td class="amt">${paren(totals.totalInsPaid + totals.totalAdjustments + totals.totalPatientPaid)}</td></tr>
<tr><td><b>Credit Balance</b></td><td class="amt"><b>${m(-h.balanceDue)}</b></td></tr></table>
<p class="fine">Amounts in parentheses are payments and adjustments. You have a credit of ${m(-h.balanceDue)}; call us to have it refunded.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', body, css: `
  .hd { width: 100%; } .name { font-size: 14pt; font-weight: bold; } .addr { font-size: 8pt; font-weight: normal; } .stmt { text-align: right; font-size: 12pt; }
  .ids { width: 100%; margin: 10pt 0 4pt; border: 1px solid #000; } .ids th { background: #333; color: #fff; padding: 2pt 4pt; } .ids td { padding: 2pt 4pt; }
  .plan { margin-bottom: 8pt; } .items { width: 100%; } .items th { border-bottom: 2px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; border-bottom: 0.5px dotted #999; }
  .foot { margin: 10pt 0 0 auto; } .foot td { padding: 1pt 8pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'cardiology-pmts-adj-credit-balance-h',
  font: 'P052',
  features: 'Charges and Pmts/Adj columns; payments and adjustments as rows in parentheses without $; running balance in parentheses when in credit; a labelled credit balance printed without a sign; ids in a dark-headed grid; M/D/YY',
  content,
  layout,
};
