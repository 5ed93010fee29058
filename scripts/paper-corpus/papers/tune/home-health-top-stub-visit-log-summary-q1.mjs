// A home-health agency's monthly statement: the remit stub across the top
// (account, patient, amount due, an amount-enclosed box) above a dashed tear
// line; the agency letterhead under it; the visits as a log with revenue
// code, HCPCS code and 15-minute units; the plan's payments and allowances
// as rows of their own with a trailing minus under the visits; the totals in
// a boxed summary beside the payments. The physician who ordered the care is
// named, but did not bill.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const visit = (day, rev, code, desc, qty, charge) => ({ date: day, rev, code, desc, qty, charge });
const visits = [
  visit('2025-01-06', '0551', 'G0299', 'Skilled nursing visit, RN', 4, 212.00),
  visit('2025-01-08', '0421', 'G0151', 'Physical therapy visit', 3, 186.00),
  visit('2025-01-10', '0571', 'G0156', 'Home health aide visit', 4, 96.00),
  visit('2025-01-13', '0551', 'G0299', 'Skilled nursing visit, RN', 3, 159.00),
  visit('2025-01-15', '0421', 'G0151', 'Physical therapy visit', 4, 248.00),
  visit('2025-01-17', '0571', 'G0156', 'Home health aide visit', 4, 96.00),
  visit('2025-01-22', '0431', 'G0152', 'Occupational therapy visit', 3, 183.00),
  visit('2025-01-27', '0551', 'G0299', 'Skilled nursing visit, RN', 2, 106.00),
];
const credits = [
  { date: '2025-02-18', desc: 'Evergreen Senior Advantage payment', insPaid: 864.90 },
  { date: '2025-02-18', desc: 'Evergreen contractual allowance', adjustment: 251.10, adjLabel: 'Evergreen contractual allowance' },
  { date: '2025-02-25', desc: 'Payment by check #2218', patientPaid: 60.00 },
];
const items = [...visits, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Hearthstone Home Health Services',
    practiceAddress: ['5120 Delmar Boulevard', 'St. Louis, MO 63108'],
    practicePhone: '314-555-0136',
    tin: '43-1887205',
    patient: 'Augustin Breckenridge',
    guarantor: 'Celeste Breckenridge',
    account: 'HH-0071934',
    statementDate: '2025-03-03',
    dueDate: '2025-03-28',
    insurance: 'Evergreen Senior Advantage',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { credit: 'trailing' }, true);
  const plain = (value) => money(value);
  const d = (iso) => date(iso, 'short');
  const visitRows = c.lines.filter((item) => item.charge).map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.rev)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="c">${item.qty}</td><td class="amt">${plain(item.charge)}</td></tr>`).join('\n');
  const creditRows = c.lines.filter((item) => !item.charge).map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.insPaid ?? item.adjustment ?? item.patientPaid)}</td></tr>`).join('\n');
  const body = `<div class="stub">
<div class="s1"><div class="cap">Remit to</div><b>${esc(h.practice)}</b><div>Dept. 4471, PO Box 790300</div><div>St. Louis, MO 63179-0300</div></div>
<div class="s2"><div class="sf"><span>Account</span>${esc(h.account)}</div><div class="sf"><span>Patient</span>${esc(h.patient)}</div><div class="sf"><span>Due date</span>${d(h.dueDate)}</div></div>
<div class="s3"><div class="cap">Amount due</div><div class="amtdue">$${plain(h.balanceDue)}</div><div class="cap">Amount enclosed</div><div class="enc">$</div></div>
</div>
<div class="tear">Please detach and return the top portion with your payment &mdash; keep the lower portion for your records</div>
<div class="lh"><div><div class="pn">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])} &middot; ${esc(h.practiceAddress[1])}</div><div>${esc(h.practicePhone)} &middot; Federal Tax ID ${esc(h.tin)}</div></div>
<div class="st">MONTHLY STATEMENT<div>Statement date ${d(h.statementDate)}</div></div></div>
<div class="who"><div><span>Responsible party</span>${esc(h.guarantor)}<br>88 Fairground Court<br>Kirkwood, MO 63122</div>
<div><span>Patient</span>${esc(h.patient)}</div><div><span>Primary payer</span>${esc(h.insurance)}</div><div><span>Physician ordering care</span>Priyanka Venkataraman, MD</div></div>
<h3>Visits this period</h3>
<table class="t"><thead><tr><th>Visit date</th><th>Rev</th><th>HCPCS</th><th>Discipline / service</th><th class="c">Units (15 min)</th><th class="amt">Charges</th></tr></thead>
<tbody>${visitRows}</tbody></table>
<div class="lower"><div class="pay"><h3>Payments and adjustments</h3><table class="t"><thead><tr><th>Posted</th><th>Description</th><th class="amt">Amount</th></tr></thead><tbody>${creditRows}</tbody></table></div>
<table class="sum"><tr><td>Total charges</td><td class="amt">${plain(h.totalCharges)}</td></tr><tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr><tr><td>Patient payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="bd"><td>Balance due</td><td class="amt">$${plain(h.balanceDue)}</td></tr></table></div>
<p class="msg">Your plan has paid its share for January. The balance is your coinsurance for the month, less your payment. Hearthstone accepts payment plans; call ${esc(h.practicePhone)}.</p>`;
  return page({
    title: 'Home Health Statement', font, size: '8.5pt', margin: '0.5in', body, css: `
  .stub { display: flex; gap: 14pt; border: 1px solid #333; padding: 6pt 8pt; } .s1 { flex: 1.2; } .s2 { flex: 1.3; } .s3 { flex: 1; }
  .cap { font-size: 6.6pt; text-transform: uppercase; color: #555; } .sf { margin-bottom: 3pt; } .sf span { display: inline-block; width: 52pt; font-size: 7pt; color: #555; text-transform: uppercase; }
  .amtdue { font-size: 14pt; font-weight: bold; margin-bottom: 3pt; } .enc { border: 1px solid #333; height: 15pt; padding: 1pt 3pt; }
  .tear { border-top: 1.5px dashed #333; margin: 8pt 0 10pt; padding-top: 2pt; font-size: 6.8pt; text-align: center; color: #555; }
  .lh { display: flex; justify-content: space-between; } .pn { font-size: 14pt; font-weight: bold; color: #5a3d1e; } .st { text-align: right; font-weight: bold; font-size: 11pt; } .st div { font-size: 8.5pt; font-weight: normal; }
  .who { display: flex; gap: 16pt; margin: 10pt 0; background: #f6efe6; padding: 5pt 8pt; } .who div { flex: 1; } .who span { display: block; font-size: 6.8pt; text-transform: uppercase; color: #5a3d1e; }
  h3 { font-size: 9.5pt; margin: 8pt 0 3pt; color: #5a3d1e; } .t { width: 100%; } .t th { border-bottom: 1px solid #5a3d1e; padding: 2pt 4pt; } .t td { padding: 1.8pt 4pt; } .c { text-align: center; }
  .lower { display: flex; gap: 18pt; align-items: flex-start; } .pay { flex: 1; } .sum { margin-top: 24pt; border: 1.5px solid #5a3d1e; width: 2.3in; } .sum td { padding: 2pt 6pt; } .bd td { font-weight: bold; border-top: 1px solid #5a3d1e; font-size: 10pt; }
  .msg { margin-top: 12pt; font-size: 7.8pt; }`,
  });
}

export default {
  name: 'home-health-top-stub-visit-log-summary-q1',
  font: 'Nimbus Sans',
  features: 'home-health agency monthly statement: remit stub across the top in a bordered band (remit-to PO box, account, patient, due date, amount due, amount-enclosed box) over a dashed tear line; letterhead with the federal tax ID; tinted row of small labels (responsible party, patient, primary payer, an ordering physician who did not bill); visit log with Rev, HCPCS and 15-minute units; plan payment, contractual allowance and patient check as rows with a trailing minus in a table of their own; boxed totals summary beside them; M/D/YY',
  content,
  layout,
};
