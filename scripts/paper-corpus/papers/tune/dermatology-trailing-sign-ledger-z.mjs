// A dermatology practice's ledger in one Charges column and one
// Payments/Adj column: payments and adjustments are rows of their own with
// a trailing minus ("118.40-"), the running balance prints CR when the
// account is in credit, and the account ends in credit.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const items = [
  { date: '2025-05-06', code: '99203', desc: 'New patient visit', charge: 182.00 },
  { date: '2025-05-06', code: '11102', desc: 'Tangential biopsy of skin, single lesion', charge: 156.00 },
  { date: '2025-05-06', code: '88305', desc: 'Surgical pathology, gross and micro', charge: 94.00 },
  { date: '2025-05-06', desc: 'Pt Pmt - Visa ending 4411', patientPaid: 60.00 },
  { date: '2025-06-02', desc: 'Ins Pmt - Prairie Sky Health Plan', insPaid: 214.62 },
  { date: '2025-06-02', desc: 'Contractual Adj', adjLabel: 'Contractual Adj', adjustment: 158.38 },
  { date: '2025-06-02', desc: 'Ins Pmt - Prairie Sky Health Plan', insPaid: 19.00 },
  { date: '2025-06-10', desc: 'Pt Pmt - Check 2208', patientPaid: 12.00 },
];
const balances = runningBalances(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cottonwood Dermatology',
    practiceAddress: ['2203 Prairie Avenue', 'Wichita, KS 67211'],
    practicePhone: '(316) 555-0147',
    patient: 'Ignatius Okafor',
    account: '7730215',
    statementDate: '2025-06-16',
    insurance: 'Prairie Sky Health Plan',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, credit: 'trailing' });
  const bal = (value) => money(value, { comma: true, credit: 'cr' });
  const columns = [
    { head: 'Date', value: (item) => date(item.date, 'mdy') },
    { head: 'Description', value: (item) => item.desc },
    { head: 'CPT', value: (item) => item.code || '' },
    { head: 'Charges', cls: 'amt', value: (item) => (item.charge ? m(item.charge) : '') },
    { head: 'Payments/Adj', cls: 'amt', value: (item) => {
      const credit = item.insPaid || item.adjustment || item.patientPaid;
      return credit ? money(credit, { comma: true, credit: 'trailing' }, true) : '';
    } },
    { head: 'Balance', cls: 'amt', value: (item) => bal(balances[c.lines.indexOf(item)]) },
  ];
  const body = `<table class="top"><tr><td><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Billing office ${esc(h.practicePhone)}</div></td>
<td class="right"><div>STATEMENT DATE ${date(h.statementDate, 'mdy')}</div><div>ACCOUNT ${esc(h.account)}</div></td></tr></table>
<table class="who"><tr><td>Patient Name</td><td>${esc(h.patient)}</td><td>Insurance on File</td><td>${esc(h.insurance)}</td></tr></table>
${table(columns, c.lines, { cls: 'items' })}
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${money(h.totalInsPaid, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${money(h.totalPatientPaid, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td><b>Balance</b></td><td class="amt"><b>${bal(h.balanceDue)}</b></td></tr></table>
<p class="fine">CR means a credit in your favor. Your plan paid $19.00 more on 06/02/25 after a review; no payment is due.</p>`;
  return page({
    title: 'Ledger', font, size: '9pt', body, css: `
  .top { width: 100%; } .right { text-align: right; } .name { font-size: 13pt; font-weight: bold; }
  .who { margin: 10pt 0; } .who td { padding: 2pt 6pt 2pt 0; } .who td:nth-child(odd) { color: #444; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 6pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dermatology-trailing-sign-ledger-z',
  font: 'URW Gothic',
  features: 'ledger with a Charges column and a Payments/Adj column; payments and adjustments as rows with a trailing minus; running balance with CR; account ends in credit (balance printed CR); code column after the description, empty on credit rows; totals as labels with trailing minus; an amount in a sentence; MM/DD/YYYY',
  content,
  layout,
};
