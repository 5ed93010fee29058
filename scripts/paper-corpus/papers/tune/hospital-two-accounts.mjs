// A health system's statement of two hospital accounts (an emergency visit
// and an outpatient lab visit), each with its own heading, lines, credits as
// lines with a leading minus, and account balance; one amount due for both.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, sum, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const PLAN = 'Tri-County Health Plan';
const accounts = [
  { account: '88120045', title: 'Emergency Department Visit', date: '2025-03-02', items: [
    { date: '2025-03-02', code: '99283', desc: 'Emergency dept visit, moderate severity', charge: 1240.00 },
    { date: '2025-03-02', code: '72100', desc: 'X-ray lumbar spine, 2-3 views', charge: 386.00 },
    { date: '2025-03-02', code: 'J1885', desc: 'Ketorolac tromethamine injection', charge: 41.00 },
    { date: '2025-03-28', desc: `Insurance payment ${PLAN}`, insPaid: 1018.20 },
    { date: '2025-03-28', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 448.80 },
  ] },
  { account: '88120107', title: 'Outpatient Laboratory', date: '2025-03-09', items: [
    { date: '2025-03-09', code: '80053', desc: 'Comprehensive metabolic panel', charge: 185.00 },
    { date: '2025-03-09', code: '83036', desc: 'Hemoglobin A1c', charge: 92.00 },
    { date: '2025-03-09', code: '36415', desc: 'Collection of venous blood', charge: 18.00 },
    { date: '2025-04-02', desc: `Insurance payment ${PLAN}`, insPaid: 142.60 },
    { date: '2025-04-02', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 92.40 },
  ] },
];
const items = accounts.flatMap((account) => account.items.map((item) => ({ account: account.account, ...item })));

const content = {
  kind: 'statement',
  header: {
    practice: 'Valley Crest Health System',
    practiceAddress: ['900 Crest Medical Dr', 'Yakima, WA 98902'],
    practicePhone: '(509) 555-0177',
    patient: 'Ruth Abernathy',
    guarantor: 'Ruth Abernathy',
    statementDate: '2025-04-15',
    dueDate: '2025-05-10',
    insurance: PLAN,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const sections = accounts.map((account) => {
    const own = c.lines.filter((item) => item.account === account.account);
    const balance = cents(sum(own, 'charge') - sum(own, 'insPaid') - sum(own, 'adjustment'));
    const rows = own.map((item) => {
      const credit = item.insPaid || item.adjustment;
      return `<tr><td>${date(item.date)}</td><td>${esc(item.desc)}</td><td>${esc(item.code || '')}</td><td class="amt">${credit ? money(-credit, { comma: true }) : m(item.charge)}</td></tr>`;
    });
    return `<div class="acct"><div class="ahead">Account Number ${esc(account.account)} &nbsp;&nbsp; ${esc(account.title)} &nbsp;&nbsp; Date of service ${date(account.date, 'month')}</div>
<table class="items"><tr><th>Date</th><th>Description</th><th>CPT/HCPCS</th><th class="amt">Amount</th></tr>
${rows.join('\n')}
<tr class="bal"><td></td><td>Account balance</td><td></td><td class="amt">${m(balance)}</td></tr></table></div>`;
  });
  const body = `<div class="logo">${esc(h.practice)}</div><div class="addr">${esc(h.practiceAddress.join(', '))} · Patient Financial Services ${esc(h.practicePhone)}</div>
<table class="grid">
<tr><td>Guarantor Name</td><td>${esc(h.guarantor)}</td><td>Statement Date</td><td>${date(h.statementDate, 'month')}</td></tr>
<tr><td>Patient Name</td><td>${esc(h.patient)}</td><td>Please Pay By</td><td>${date(h.dueDate, 'month')}</td></tr>
<tr><td>Insurance on File</td><td>${esc(h.insurance)}</td><td>Total Amount Due</td><td><b>$${m(h.balanceDue)}</b></td></tr>
</table>
<p>This statement covers ${accounts.length} hospital accounts. Each account is billed to your insurance on its own.</p>
${sections.join('\n')}
<table class="sum">
<tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Total insurance payments</td><td class="amt">${money(-h.totalInsPaid, { comma: true })}</td></tr>
<tr><td>Total adjustments</td><td class="amt">${money(-h.totalAdjustments, { comma: true })}</td></tr>
<tr><td>Total patient payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Total amount due</td><td class="amt">$${m(h.balanceDue)}</td></tr>
</table>`;
  return page({
    title: 'Statement', font, size: '9.5pt', body, css: `
  .logo { font-size: 17pt; font-weight: bold; letter-spacing: 0.5pt; } .addr { font-size: 8pt; margin-bottom: 10pt; }
  .grid { width: 100%; border: 1px solid #555; } .grid td { padding: 3pt 6pt; border: 1px solid #aaa; }
  .grid td:nth-child(odd) { background: #eee; font-weight: bold; }
  .acct { margin-top: 14pt; } .ahead { font-weight: bold; border-bottom: 1px solid #000; padding-bottom: 2pt; }
  .items { width: 100%; } .items th { font-style: italic; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .bal td { font-weight: bold; border-top: 1px solid #777; }
  .sum { margin: 18pt 0 0 auto; } .sum td { padding: 2pt 0 2pt 30pt; } .sum .due td { font-weight: bold; font-size: 11pt; }`,
  });
}

export default {
  name: 'hospital-two-accounts',
  font: 'Nimbus Roman',
  features: 'two accounts, each with its heading, lines and balance; credits as lines with a leading minus; dates as "April 15, 2025" in the header and MM/DD/YYYY in the lines; label grid with four columns; totals with a $0.00-like patient payments line',
  content,
  layout,
};
