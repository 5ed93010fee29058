// An OB/GYN group's maternity statement over a whole pregnancy: prenatal
// visits printed at 0.00 under a tracking code because the global fee covers
// them, the few services billed apart, a prepayment plan paid in installments
// before the delivery, and the global fee's claim closing the episode. One
// ledger with a Type column, unsigned Charges and Credits, and a running
// balance; a package box at the top right tells the prepayment in amounts.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const PLAN = 'Cascadia Choice PPO';
const prenatal = (d) => ({ date: d, code: '0502F', desc: 'Prenatal visit (included in global fee)', charge: 0, global: true });
const items = [
  { date: '2025-07-14', code: '99213', desc: 'Office visit, est. patient - pregnancy confirmed', charge: 185.00 },
  { date: '2025-07-14', code: '36415', desc: 'Venipuncture, prenatal panel draw', charge: 22.00 },
  { date: '2025-07-14', desc: 'Copay - Visa ending 2291', patientPaid: 30.00, type: 'PT PMT' },
  prenatal('2025-08-11'),
  { date: '2025-08-19', desc: `${PLAN} - claim 25-6619042`, insPaid: 97.77, type: 'INS PMT' },
  { date: '2025-08-19', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 79.23, type: 'INS ADJ' },
  prenatal('2025-09-08'),
  { date: '2025-09-15', desc: 'Maternity prepayment 1 of 4', patientPaid: 200.00, type: 'PT PMT' },
  { date: '2025-09-22', code: '76805', desc: 'Ultrasound, pregnant uterus, after first trimester', charge: 310.00 },
  prenatal('2025-10-06'),
  { date: '2025-10-08', desc: `${PLAN} - claim 25-7140518`, insPaid: 169.92, type: 'INS PMT' },
  { date: '2025-10-08', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 97.60, type: 'INS ADJ' },
  { date: '2025-10-15', desc: 'Maternity prepayment 2 of 4', patientPaid: 200.00, type: 'PT PMT' },
  prenatal('2025-11-03'),
  { date: '2025-11-15', desc: 'Maternity prepayment 3 of 4', patientPaid: 200.00, type: 'PT PMT' },
  prenatal('2025-12-01'),
  { date: '2025-12-15', desc: 'Maternity prepayment 4 of 4', patientPaid: 200.00, type: 'PT PMT' },
  prenatal('2025-12-29'),
  prenatal('2026-01-12'),
  prenatal('2026-01-26'),
  { date: '2026-01-26', code: '59025', desc: 'Fetal non-stress test', charge: 145.00 },
  { date: '2026-02-03', code: '59400', desc: 'Global obstetric care, vaginal delivery, antepartum and postpartum', charge: 4850.00 },
  { date: '2026-02-20', desc: `${PLAN} - claim 26-0481175`, insPaid: 70.48, type: 'INS PMT' },
  { date: '2026-02-20', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 56.90, type: 'INS ADJ' },
  { date: '2026-03-02', desc: `${PLAN} - claim 26-0733904`, insPaid: 3136.00, type: 'INS PMT' },
  { date: '2026-03-02', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 930.00, type: 'INS ADJ' },
];
const totals = statementTotals(items);
const balances = runningBalances(items);

const content = {
  kind: 'statement',
  header: {
    practice: "Willowmere Women's Health Associates",
    doctor: 'Priya Castellanos-Reed, MD',
    npi: '1528064917',
    practiceAddress: ['3300 NE Halsey Street, Suite 410', 'Portland, OR 97232'],
    practicePhone: '(503) 555-0186',
    patient: 'Marisol T. Vandenberg',
    guarantor: 'Daniel R. Vandenberg',
    account: 'WWH-338104',
    statementDate: '2026-03-09',
    dueDate: '2026-04-03',
    insurance: PLAN,
    ...totals,
  },
  lines: items.map(({ type, global, ...line }) => line),
  items,
  balances,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const prepaid = sum(c.items.filter((l) => /prepayment/.test(l.desc || '')), 'patientPaid');
  const rows = c.items.map((l, i) => {
    const credit = (l.insPaid || 0) + (l.adjustment || 0) + (l.patientPaid || 0);
    const type = l.type || (l.global ? 'GLOBAL' : 'CHARGE');
    return `<tr class="${l.global ? 'g' : ''}${l.type ? ' cr' : ''}"><td>${date(l.date, 'mdyy')}</td><td>${type}</td><td>${esc(l.code || '')}${l.global ? '*' : ''}</td><td>${esc(l.desc)}</td>
<td class="amt">${l.type ? '' : m(l.charge)}</td><td class="amt">${l.type ? m(credit) : ''}</td><td class="amt">${m(c.balances[i])}</td></tr>`;
  }).join('\n');
  const body = `<div class="top"><div class="lh"><div class="nm">${esc(h.practice)}</div>
<div class="tag">Obstetrics &middot; Gynecology &middot; Midwifery</div>${lines(h.practiceAddress)}<div>Billing ${esc(h.practicePhone)} &middot; Group NPI ${esc(h.npi)}</div></div>
<div class="pk"><div class="pkt">Your Maternity Package</div><table>
<tr><td>Global maternity fee</td><td class="amt">4,850.00</td></tr>
<tr><td>Estimated share quoted 08/28/25</td><td class="amt">800.00</td></tr>
<tr><td>Prepaid in 4 installments</td><td class="amt">${m(prepaid)}</td></tr>
<tr><td>Left on prepayment plan</td><td class="amt">0.00</td></tr></table></div></div>
<table class="who"><tr><td><div class="lb">Responsible party</div><b>${esc(h.guarantor)}</b><br>1947 SE Lambert Street<br>Portland, OR 97202</td>
<td><div class="lb">Patient</div>${esc(h.patient)}<div class="lb">Your obstetrician</div>${esc(h.doctor)}</td>
<td><div class="lb">Account</div>${esc(h.account)}<div class="lb">Statement date</div>${date(h.statementDate, 'mdyy')}</td>
<td><div class="lb">Insurance on file</div>${esc(h.insurance)}<div class="lb">Please pay by</div>${date(h.dueDate, 'mdyy')}</td></tr></table>
<h2>Pregnancy episode ledger &mdash; all activity since your first visit</h2>
<table class="led"><thead><tr><th>Date</th><th>Type</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr></thead>
<tbody>${rows}</tbody></table>
<p class="gn">* Routine prenatal visits, the delivery and your postpartum visit are covered by one global fee (code 59400), billed to your plan after the birth. These visits are listed for your records at no separate charge.</p>
<table class="bot"><tr><td class="msg"><b>About your balance.</b> ${esc(PLAN)} applied $784.00 of the global fee to your coinsurance and $60.10 to the ultrasound and non-stress test. Your prepayments of ${m(prepaid)} were applied first. Thank you for choosing Willowmere for your care &mdash; and congratulations!</td>
<td><table class="sum"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Insurance adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance due</td><td class="amt">$${m(h.balanceDue)}</td></tr></table></td></tr></table>`;
  return page({
    title: 'Maternity Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .nm { font-size: 15pt; font-weight: bold; color: #7a2147; } .tag { font-style: italic; color: #7a2147; margin-bottom: 2pt; }
  .pk { border: 1.5px solid #7a2147; width: 210pt; } .pkt { background: #7a2147; color: #fff; font-weight: bold; padding: 2pt 5pt; } .pk table { width: 100%; } .pk td { padding: 1.5pt 5pt; }
  .who { width: 100%; margin: 10pt 0 4pt; border-top: 1px solid #999; border-bottom: 1px solid #999; } .who td { padding: 4pt 6pt 4pt 0; width: 25%; }
  .lb { font-size: 6.5pt; text-transform: uppercase; color: #666; margin-top: 2pt; }
  h2 { font-size: 10pt; margin: 10pt 0 3pt; }
  .led { width: 100%; } .led th { border-bottom: 1.5px solid #000; padding: 2pt 4pt; font-size: 8pt; } .led td { padding: 1.3pt 4pt; }
  .led tr.g td { color: #555; } .led tr.cr td { font-style: italic; } .led tr:nth-child(even) td { background: #f6eef2; }
  .gn { font-size: 7pt; margin: 4pt 0 8pt; }
  .bot { width: 100%; } .msg { width: 55%; padding-right: 14pt; } .sum { margin-left: auto; border: 1px solid #000; } .sum td { padding: 2pt 8pt; }
  .due td { border-top: 1.5px solid #000; font-weight: bold; font-size: 10pt; }`,
  });
}

export default {
  name: 'obgyn-global-maternity-prepay-ledger-r1',
  font: 'P052',
  features: 'OB/GYN maternity statement over a pregnancy: prenatal visits at 0.00 under 0502F marked with an asterisk; services billed apart; four prepayment installments; global delivery fee; one ledger with a Type column (CHARGE, GLOBAL, INS PMT, INS ADJ, PT PMT), unsigned Charges and Credits, running balance; package box of amounts at the top right; MM/DD/YY',
  content,
  layout,
};
