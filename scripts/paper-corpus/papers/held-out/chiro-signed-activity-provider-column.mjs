// A chiropractic clinic's account activity: one signed Amount column where
// payments and write-offs are lines with a trailing minus, a reference number
// first, the treating provider on every line, the modifier in its own narrow
// column and an account balance after each line; the patient box on the
// right and totals as a stacked box under the table.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const PREVIOUS = 0;
const DC = 'M. Okafor DC';
const items = [
  { date: '2025-05-05', code: '99203', modifiers: '25', desc: 'New patient exam, low complexity', qty: 1, charge: 145.00, doctor: DC },
  { date: '2025-05-05', code: '98940', desc: 'Spinal manipulation, 1-2 regions', qty: 1, charge: 55.00, doctor: DC },
  { date: '2025-05-05', code: '72100', desc: 'X-ray lumbar spine, 2-3 views', qty: 1, charge: 92.00, doctor: DC },
  { date: '2025-05-05', desc: 'Patient payment - Visa', patientPaid: 40.00 },
  { date: '2025-05-12', code: '98940', desc: 'Spinal manipulation, 1-2 regions', qty: 1, charge: 55.00, doctor: 'T. Lindqvist DC' },
  { date: '2025-05-12', code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise, 15 min', qty: 3, charge: 114.00, doctor: 'T. Lindqvist DC' },
  { date: '2025-06-02', desc: 'Payment - Harbor Mutual Health', insPaid: 231.64 },
  { date: '2025-06-02', desc: 'Write-off - Harbor Mutual contract', adjLabel: 'Write-off - Harbor Mutual contract', adjustment: 88.36 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Keystone Spine & Wellness Center',
    practiceAddress: ['880 Ridge Pike, Suite 4', 'Lansdale, PA 19446'],
    practicePhone: '215-555-0187',
    patient: 'Beatrix L. Fontaine',
    account: 'KSW-004417',
    statementDate: '2025-06-09',
    insurance: 'Harbor Mutual Health',
    ...statementTotals(items, PREVIOUS),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value, asCredit = false) => money(value, { comma: true, credit: 'trailing' }, asCredit);
  const balances = runningBalances(c.lines, PREVIOUS);
  const rows = c.lines.map((item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    const amount = item.charge ? m(item.charge) : m(credit, true);
    return `<tr><td>${10231 + i}</td><td>${date(item.date, 'mdyy')}</td><td>${esc(item.doctor || '')}</td><td>${esc(item.code || '')}</td>`
      + `<td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${amount}</td><td class="amt">${m(balances[i])}</td></tr>`;
  });
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing office ${esc(h.practicePhone)}</div></div>
<div class="pbox"><div class="cap">STATEMENT FOR</div><div>${esc(h.patient)}</div><div>1406 Sumneytown Pike</div><div>Harleysville, PA 19438</div>
<div class="cap2">Account No. ${esc(h.account)}</div><div>Date ${date(h.statementDate, 'mdyy')}</div></div></div>
<p>Primary insurance: ${esc(h.insurance)}</p>
<h2>Account Activity</h2>
<table class="act">
<tr><th>Ref #</th><th>Svc Date</th><th>Provider</th><th>Proc</th><th>Mod</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th><th class="amt">Acct Bal</th></tr>
${rows.join('\n')}
</table>
<table class="tot">
<tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid, true)}</td></tr>
<tr><td>Patient payments</td><td class="amt">${m(h.totalPatientPaid, true)}</td></tr>
<tr><td>Write-offs</td><td class="amt">${m(h.totalAdjustments, true)}</td></tr>
<tr class="due"><td>PLEASE PAY</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<p class="fine">A trailing minus marks a credit to your account. Questions? Call us Monday through Thursday, 8 to 4.</p>`;
  return page({
    title: 'Account Activity', font, size: '9pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; letter-spacing: 1px; }
  .pbox { border: 1.5px solid #000; padding: 5pt 8pt; width: 2.6in; } .cap { font-weight: bold; font-size: 8pt; } .cap2 { margin-top: 4pt; }
  h2 { font-size: 11pt; border-bottom: 1px solid #000; margin-top: 14pt; }
  .act { width: 100%; } .act th { text-align: left; padding: 2pt 4pt; border-bottom: 1px dotted #000; } .act td { padding: 2pt 4pt; }
  .tot { margin: 12pt 0 0 auto; border: 1px solid #000; } .tot td { padding: 2pt 8pt; } .due td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7.5pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'chiro-signed-activity-provider-column',
  font: 'Liberation Sans',
  features: 'one signed Amount column: payments and write-offs as lines with a trailing minus; Ref # first; Provider column before Proc; modifier in its own column; account balance after each line; patient box on the right; totals as a stacked label/amount box',
  content,
  layout,
};
