// A multi-specialty clinic's transaction detail: every charge followed by
// indented sub-lines of what the plan did with it (its payment and
// adjustment as credits, and the patient's share told as "Applied to
// deductible", "Coinsurance" and "Transferred to patient responsibility"
// with their amounts set in the Amount column although they move nothing),
// one signed Amount column, and the account total.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const charges = [
  { date: '2025-01-21', code: '99204', desc: 'Office visit, new patient, moderate', charge: 312.00, doctor: 'Tobias Lindgren, MD',
    subs: [{ desc: 'Insurance payment - Blue Mesa Health', insPaid: 104.61 }, { desc: 'Contractual adjustment - Blue Mesa Health', adjustment: 118.22 },
      { desc: 'Applied to deductible', share: 89.17 }, { desc: 'Transferred to patient responsibility', share: 89.17 }] },
  { date: '2025-01-21', code: '81003', desc: 'Urinalysis, automated', charge: 28.00, doctor: 'Tobias Lindgren, MD',
    subs: [{ desc: 'Insurance payment - Blue Mesa Health', insPaid: 2.62 }, { desc: 'Contractual adjustment - Blue Mesa Health', adjustment: 24.10 },
      { desc: 'Coinsurance', share: 0.66 }, { desc: 'Copay', share: 0.62 }] },
  { date: '2025-02-04', code: '20552', desc: 'Trigger point injection, one or two muscles', charge: 164.00, doctor: 'Amara Osei, DO', subs: [] },
];
const items = charges.flatMap(({ subs, ...item }) => [item,
  ...subs.filter((sub) => !sub.share).map((sub) => ({ ...sub, ...(sub.adjustment ? { adjLabel: sub.desc } : {}) }))]);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Red Canyon Medical Group',
    practiceAddress: ['2250 Mesa Verde Drive', 'Grand Junction, CO 81505'],
    practicePhone: '(970) 555-0163',
    patient: 'Evangeline Thorsby',
    account: 'RCM-1190447',
    statementDate: '2025-02-18',
    insurance: 'Blue Mesa Health',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, credit: 'paren' });
  const rows = charges.map((item) => {
    const main = `<tr class="chg"><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td>${esc(item.doctor)}</td><td class="amt">${m(item.charge)}</td></tr>`;
    const subs = item.subs.map((sub) => `<tr class="subl"><td></td><td></td><td class="ind">${esc(sub.desc)}</td><td></td>`
      + `<td class="amt">${sub.share ? m(sub.share) : m(-(sub.insPaid || sub.adjustment))}</td></tr>`).join('\n');
    return `${main}\n${subs}`;
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="facts"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table></div>
<h3>Transaction Detail</h3>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th>Provider</th><th class="amt">Amount</th></tr>
${rows}</table>
<div class="due">Account Balance Due: ${m(h.balanceDue)}</div>`;
  return page({
    title: 'Statement', font, size: '8.6pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; }
  .facts td { padding: 1pt 6pt; } .facts td:first-child { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 2pt 3pt; }
  .chg td { padding-top: 6pt; } .subl td { font-size: 8pt; color: #333; } .ind { padding-left: 18pt !important; }
  .due { text-align: right; font-weight: bold; margin-top: 10pt; font-size: 10pt; }`,
  });
}

export default {
  name: 'clinic-ledger-share-sublines',
  font: 'DejaVu Sans',
  features: 'transaction detail: each charge followed by indented undated sub-lines: the plan payment and contractual adjustment as credits in parentheses, and the patient share (applied to deductible, coinsurance, copay, transferred to patient responsibility) with amounts in the same Amount column that move nothing; provider column after the description; balance due line',
  content,
  layout,
};
