// A pediatric practice's family statement to the guarantor, covering three
// children: no patient in the header; each child a section under a coloured
// side bar with the child's name and birth date; Provider column per row;
// vaccines supplied by a state program at 0.00 with the SL modifier;
// Ins Paid, Adjust and Family Paid columns with a leading minus and empty
// cells for visits waiting on insurance; a Your Part column that is a
// running share, "pending" where insurance has not paid; each child's
// subtotal; a family payment as a row of its own under account activity;
// the family summary at the top right with aging buckets under it.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const VOSS = 'Hannah Voss, MD';
const IDOWU = 'Marcus Idowu, DO';
const CASTILLO = 'Renee Castillo, PA-C';
const CHILDREN = [
  {
    name: 'Theo Abernathy', born: '2016-09-03', rows: [
      { date: '2026-03-18', doctor: VOSS, code: '99393', desc: 'Well child visit, age 5-11', qty: 1, charge: 245.00, insPaid: 196.00, adjustment: 49.00 },
      { date: '2026-03-18', doctor: VOSS, code: '92551', desc: 'Hearing screening, pure tone', qty: 1, charge: 32.00, adjustment: 6.40 },
      { date: '2026-03-18', doctor: VOSS, code: '90460', desc: 'Vaccine admin, first component', qty: 1, charge: 38.00, insPaid: 30.40, adjustment: 7.60 },
      { date: '2026-03-18', doctor: VOSS, code: '90715', modifiers: 'SL', desc: 'Tdap vaccine (state supplied)', qty: 1, charge: 0.00 },
    ],
  },
  {
    name: 'Lila Abernathy', born: '2019-11-27', rows: [
      { date: '2026-04-02', doctor: IDOWU, code: '99213', desc: 'Office visit, established, low', qty: 1, charge: 158.00, insPaid: 86.20, adjustment: 41.80, patientPaid: 30.00 },
      { date: '2026-04-02', doctor: IDOWU, code: '87880', desc: 'Rapid strep test', qty: 1, charge: 42.00, insPaid: 0.00, adjustment: 7.90 },
      { date: '2026-04-21', doctor: CASTILLO, code: '99212', desc: 'Office visit, established, straightforward', qty: 1, charge: 112.00, patientPaid: 30.00, pending: true },
    ],
  },
  {
    name: 'Jonah Abernathy', born: '2023-10-14', rows: [
      { date: '2026-04-28', doctor: VOSS, code: '99392', desc: 'Well child visit, age 1-4', qty: 1, charge: 230.00, pending: true },
      { date: '2026-04-28', doctor: VOSS, code: '96110', desc: 'Developmental screening', qty: 1, charge: 28.00, pending: true },
      { date: '2026-04-28', doctor: VOSS, code: '90460', desc: 'Vaccine admin, first component', qty: 1, charge: 38.00, pending: true },
      { date: '2026-04-28', doctor: VOSS, code: '90461', desc: 'Vaccine admin, each added component', qty: 2, charge: 48.00, pending: true },
      { date: '2026-04-28', doctor: VOSS, code: '90710', modifiers: 'SL', desc: 'MMRV vaccine (state supplied)', qty: 1, charge: 0.00 },
    ],
  },
];
const FAMILY = [{ date: '2026-05-01', desc: 'Payment - check 2207 - thank you', patientPaid: 25.00 }];

const strip = ({ pending, ...row }) => row;
const childRows = CHILDREN.flatMap((child) => child.rows);
const all = [...childRows, ...FAMILY];
const share = (r) => cents((r.charge || 0) - (r.insPaid || 0) - (r.adjustment || 0) - (r.patientPaid || 0));
const pendingAmount = sum(childRows.filter((r) => r.pending).map((r) => ({ v: share(r) })), 'v');
const accountBalance = cents(sum(all, 'charge') - sum(all, 'insPaid') - sum(all, 'adjustment') - sum(all, 'patientPaid'));
const amountDue = cents(accountBalance - pendingAmount);

const content = {
  kind: 'statement',
  header: {
    practice: 'Willow Creek Pediatrics',
    practiceAddress: ['880 Alder Grove Way, Suite 100', 'Bend, OR 97702'],
    practicePhone: '(541) 555-0127',
    tin: '93-1184620',
    guarantor: 'Simone Abernathy',
    account: 'WCP-41872',
    statementDate: '2026-05-12',
    dueDate: '2026-06-05',
    insurance: 'Pinecrest Family Health HMO',
    totalCharges: sum(all, 'charge'),
    totalInsPaid: sum(all, 'insPaid'),
    totalAdjustments: sum(all, 'adjustment'),
    totalPatientPaid: sum(all, 'patientPaid'),
    balanceDue: amountDue,
  },
  lines: all.map(strip),
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v);
  const neg = (v) => (v === undefined ? '' : money(v, {}, true));
  const row = (r) => `<tr><td>${date(r.date, 'mdy')}</td><td>${esc(r.doctor)}</td><td>${esc(r.code)}${r.modifiers ? ` <span class="mod">${esc(r.modifiers)}</span>` : ''}</td>
<td>${esc(r.desc)}</td><td class="amt">${r.qty ?? ''}</td><td class="amt">${r.charge !== undefined ? m(r.charge) : ''}</td><td class="amt">${neg(r.insPaid)}</td><td class="amt">${neg(r.adjustment)}</td>
<td class="amt">${neg(r.patientPaid)}</td><td class="amt part">${r.pending ? '<i>pending</i>' : m(share(r))}</td></tr>`;
  const sections = CHILDREN.map((child) => {
    const done = child.rows.filter((r) => !r.pending);
    return `<tr class="kid"><td colspan="10"><b>${esc(child.name)}</b> &nbsp; born ${date(child.born, 'mdy')}</td></tr>
${child.rows.map(row).join('\n')}
<tr class="sub"><td colspan="9">Your part for ${esc(child.name.split(' ')[0])}${done.length < child.rows.length ? ' (visits processed so far)' : ''}</td><td class="amt">${m(sum(done.map((r) => ({ v: share(r) })), 'v'))}</td></tr>`;
  }).join('\n');
  const aging = [['Current', amountDue], ['31-60', 0], ['61-90', 0], ['Over 90', 0]];
  const body = `<table class="top"><tr><td>
<div class="logo">Willow Creek <span>Pediatrics</span></div>
<div class="addr">${h.practiceAddress.map(esc).join('<br>')}<br>Phone ${esc(h.practicePhone)} &middot; Tax ID ${esc(h.tin)}</div>
<div class="to"><div class="lbl">Responsible party</div>${esc(h.guarantor)}<br>61 Larkspur Trail<br>Bend, OR 97701</div>
<div class="meta">Account ${esc(h.account)} &nbsp;&middot;&nbsp; Statement date ${date(h.statementDate, 'mdy')}<br>Insurance: ${esc(h.insurance)}</div></td>
<td class="sumcol"><div class="sum"><div class="st">Family Account Summary</div><table>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${neg(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${neg(h.totalAdjustments)}</td></tr>
<tr><td>Family Payments</td><td class="amt">${neg(h.totalPatientPaid)}</td></tr>
<tr class="rule"><td>Account Balance</td><td class="amt">${m(accountBalance)}</td></tr>
<tr><td>Waiting on Insurance</td><td class="amt">${neg(pendingAmount)}</td></tr>
<tr class="due"><td>Amount Due</td><td class="amt">$${m(h.balanceDue)}</td></tr>
<tr><td>Please Pay By</td><td class="amt">${date(h.dueDate, 'mdy')}</td></tr></table></div>
<table class="aging"><tr>${aging.map(([k]) => `<th>${k}</th>`).join('')}</tr><tr>${aging.map(([, v]) => `<td>${m(v)}</td>`).join('')}</tr></table></td></tr></table>
<table class="t"><thead><tr><th>Date</th><th>Provider</th><th>Code</th><th>Service</th><th class="amt">Units</th><th class="amt">Charge</th><th class="amt">Ins Paid</th><th class="amt">Adjust</th><th class="amt">Family<br>Paid</th><th class="amt">Your<br>Part</th></tr></thead>
<tbody>
${sections}
<tr class="kid fam"><td colspan="10"><b>Family account activity</b></td></tr>
${FAMILY.map((r) => `<tr><td>${date(r.date, 'mdy')}</td><td></td><td></td><td>${esc(r.desc)}</td><td></td><td></td><td></td><td></td><td class="amt">${neg(r.patientPaid)}</td><td></td></tr>`).join('\n')}
</tbody></table>
<p class="note">Visits marked <i>pending</i> were sent to ${esc(h.insurance)} and are not part of your amount due yet. Vaccines marked SL are supplied free by the
Oregon Vaccines for Children program; we bill only for giving them. Copays of $30.00 are collected at each sick visit. Pinecrest applied $34.10 of Lila&rsquo;s strep test to the family deductible and does not cover Theo&rsquo;s hearing screening at a well visit. Questions? Call our billing desk at ${esc(h.practicePhone)}.</p>`;
  return page({
    title: 'Family Statement', font, size: '8.5pt', margin: '0.5in', body, css: `
  .top { width: 100%; } .top > tbody > tr > td { vertical-align: top; }
  .logo { font-size: 18pt; font-weight: bold; color: #2e7d32; } .logo span { color: #f9a825; } .addr { font-size: 8pt; margin-bottom: 10pt; }
  .to { margin-left: 20pt; font-size: 9.5pt; line-height: 1.3; } .lbl { font-size: 7pt; color: #666; text-transform: uppercase; }
  .meta { margin-top: 10pt; }
  .sumcol { width: 215pt; } .sum { border: 2px solid #2e7d32; border-radius: 6pt; padding: 4pt 6pt; } .st { font-weight: bold; color: #2e7d32; font-size: 10pt; margin-bottom: 2pt; }
  .sum table { width: 100%; } .sum td { padding: 1pt 0; } .sum .rule td { border-top: 1px solid #999; } .sum .due td { font-weight: bold; font-size: 11pt; }
  .aging { width: 100%; margin-top: 4pt; } .aging th, .aging td { border: 1px solid #aaa; text-align: center; padding: 1pt 2pt; font-size: 7.5pt; } .aging th { background: #f1f8e9; }
  .t { width: 100%; margin-top: 12pt; } .t th { background: #2e7d32; color: #fff; padding: 2pt 3pt; vertical-align: bottom; font-size: 8pt; } .t td { padding: 1.5pt 3pt; }
  .kid td { border-left: 5pt solid #f9a825; background: #fffde7; padding-top: 4pt; font-size: 9.5pt; } .fam td { border-left-color: #2e7d32; }
  .t td:nth-child(-n+3) { white-space: nowrap; }
  .sub td { font-style: italic; border-top: 1px dotted #777; color: #333; } .mod { font-size: 7pt; } .part { color: #2e7d32; }
  .note { font-size: 7.5pt; margin-top: 12pt; color: #333; }`,
  });
}

export default {
  name: 'pediatric-family-children-sections-aging-u2',
  font: 'DejaVu Serif',
  features: 'pediatric practice\'s family statement to the responsible party for three children, no patient in the header: each child a section under a yellow side bar with name and birth date; Provider column (two doctors and a PA); state-supplied vaccines at 0.00 with SL after the code in small type; Units column; Ins Paid, Adjust and Family Paid columns with a leading minus, empty cells on pending visits; a Your Part column with "pending"; italic per-child subtotals; a family check as a row under "Family account activity"; rounded family summary at the top right (total charges, credits, account balance, waiting on insurance, amount due, pay by) with aging buckets under it; tax ID in the letterhead; MM/DD/YYYY',
  content,
  layout,
};
