// No bill, EOB or plan letter: a bank's monthly statement of a health savings
// account, its card's medical purchases as debits beside a contribution and
// interest as credits, a running balance and an account summary.
import { date, money, esc } from '../../format.mjs';
import { cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const OPENING = 2184.37;
const ROWS = [
  { date: '2026-10-01', desc: 'Payroll contribution', kind: 'Contribution', credit: 175.00 },
  { date: '2026-10-03', desc: 'Card purchase: Ridgeway Pharmacy #214', kind: 'Pharmacy', debit: 42.18 },
  { date: '2026-10-09', desc: 'Card purchase: Summit Smiles Family Dental', kind: 'Dental', debit: 186.00 },
  { date: '2026-10-15', desc: 'Payroll contribution', kind: 'Contribution', credit: 175.00 },
  { date: '2026-10-21', desc: 'Card purchase: Clearview Eye Care', kind: 'Vision', debit: 129.95 },
  { date: '2026-10-27', desc: 'Online payment: Pinecrest Medical Group', kind: 'Medical', debit: 64.30 },
  { date: '2026-10-31', desc: 'Interest paid', kind: 'Interest', credit: 1.27 },
];

const content = { kind: 'none' };

function layout(c, font) {
  const m = (value) => money(value, { dollar: false });
  let balance = OPENING;
  const rows = ROWS.map((row) => {
    balance = cents(balance + (row.credit || 0) - (row.debit || 0));
    return `<tr><td>${date(row.date, 'mdyy')}</td><td>${esc(row.desc)}</td><td>${esc(row.kind)}</td><td class="amt">${row.debit ? m(row.debit) : ''}</td>`
      + `<td class="amt">${row.credit ? m(row.credit) : ''}</td><td class="amt">${m(balance)}</td></tr>`;
  }).join('\n');
  const credits = cents(ROWS.reduce((total, row) => total + (row.credit || 0), 0));
  const debits = cents(ROWS.reduce((total, row) => total + (row.debit || 0), 0));
  const body = `<div class="top"><div class="bank">Larchmont Savings Bank</div><div class="r">Health Savings Account Statement<br>October 1 - October 31, 2026</div></div>
<div class="who"><div>Teodora V. Lindqvist<br>84 Halsted Ave<br>Rochester, MN 55901</div>
<table class="acct"><tr><td>Account</td><td>HSA ending 4471</td></tr><tr><td>Card</td><td>Debit card ending 0932</td></tr><tr><td>Coverage</td><td>Self-only</td></tr></table></div>
<table class="sum"><tr><td>Beginning balance</td><td class="amt">$${m(OPENING)}</td></tr><tr><td>Deposits and interest</td><td class="amt">+$${m(credits)}</td></tr>
<tr><td>Card purchases and payments</td><td class="amt">-$${m(debits)}</td></tr><tr class="end"><td>Ending balance</td><td class="amt">$${m(balance)}</td></tr></table>
<table class="tx"><tr><th>Date</th><th>Description</th><th>Category</th><th class="amt">Withdrawals</th><th class="amt">Deposits</th><th class="amt">Balance</th></tr>
${rows}</table>
<p class="ytd">2026 contributions so far: $3,850.00 of your $4,400.00 annual limit. Keep receipts for your card purchases; the IRS may ask you to show they were for qualified medical expenses.</p>
<p class="fine">Member FDIC. Questions about a transaction? Call 1-800-555-0199 within 60 days of this statement.</p>`;
  return page({
    title: 'HSA Statement', font, size: '8.5pt', margin: '0.6in 0.5in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 1px solid #333; padding-bottom: 4pt; } .bank { font-size: 17pt; font-weight: bold; color: #00457c; }
  .r { text-align: right; } .who { display: flex; justify-content: space-between; margin: 12pt 0; } .acct td { padding: 1pt 6pt; }
  .sum { width: 45%; border: 1px solid #00457c; } .sum td { padding: 2pt 6pt; } .end td { font-weight: bold; border-top: 1px solid #00457c; }
  .tx { width: 100%; margin-top: 14pt; } .tx th { background: #00457c; color: #fff; padding: 3pt; } .tx td { padding: 3pt; border-bottom: 0.5px solid #ccc; }
  .ytd { margin-top: 10pt; } .fine { font-size: 7pt; color: #555; }`,
  });
}

export default {
  name: 'hsa-card-medical-purchases',
  font: 'Nimbus Sans',
  features: 'a bank\'s health savings account statement (no boxes): card purchases at a pharmacy, dentist and eye clinic and a payment to a medical group as withdrawals, contributions and interest as deposits, amounts without dollar signs, a running balance, an account summary, a year-to-date contribution sentence; MM/DD/YY',
  content,
  layout,
};
