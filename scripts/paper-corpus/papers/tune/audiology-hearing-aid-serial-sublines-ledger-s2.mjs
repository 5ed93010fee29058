// An audiology clinic's statement for a pair of hearing aids: one dated
// ledger of charges and credits (Charges and Credits columns, a running
// balance), the right and left aids as one code each with RT and LT, each
// aid's serial number and warranty date in small type under its row, the
// plan's hearing-aid benefit, a package discount, a deposit and a patient
// financing company's payment as credit rows, an account box at the top
// right, and the trial period's terms with amounts in sentences.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2026-01-08', code: '92557', desc: 'Comprehensive audiometry', qty: 1, charge: 185.00 },
  { date: '2026-01-08', code: '92591', desc: 'Hearing aid exam and selection, binaural', qty: 1, charge: 150.00 },
  { date: '2026-01-08', code: 'V5275', desc: 'Ear impression, each', qty: 2, charge: 90.00 },
  { date: '2026-01-08', desc: 'Copay collected at visit', patientPaid: 40.00 },
  { date: '2026-01-30', desc: 'Tidewater Health Plan payment', insPaid: 258.40 },
  { date: '2026-01-30', desc: 'Tidewater contractual adjustment', adjLabel: 'Tidewater contractual adjustment', adjustment: 76.60 },
  { date: '2026-02-09', code: 'V5257', modifiers: 'RT', desc: 'Hearing aid, digital, behind the ear, right', qty: 1, charge: 2475.00, serial: 'Serial 26RA-448107 · warranty through 02/09/2029' },
  { date: '2026-02-09', code: 'V5257', modifiers: 'LT', desc: 'Hearing aid, digital, behind the ear, left', qty: 1, charge: 2475.00, serial: 'Serial 26RA-448112 · warranty through 02/09/2029' },
  { date: '2026-02-09', code: 'V5160', desc: 'Dispensing fee, binaural', qty: 1, charge: 600.00 },
  { date: '2026-02-09', code: 'V5267', desc: 'Domes and wax guard kit', qty: 1, charge: 24.00 },
  { date: '2026-02-09', desc: 'Deposit - check 3318', patientPaid: 1000.00 },
  { date: '2026-02-09', desc: 'Package discount, two aids', adjLabel: 'Package discount, two aids', adjustment: 500.00 },
  { date: '2026-03-04', desc: 'Tidewater hearing aid benefit', insPaid: 2000.00 },
  { date: '2026-03-10', desc: 'CareBridge Patient Financing payment', patientPaid: 1800.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Harbor Point Hearing & Balance',
    doctor: 'Miriam Castellanos, Au.D.',
    practiceAddress: ['1420 Bayview Parkway, Suite 210', 'Norfolk, VA 23503'],
    practicePhone: '(757) 555-0163',
    patient: 'Everett Lindgren',
    account: 'HPH-20417',
    statementDate: '2026-03-16',
    dueDate: '2026-04-10',
    insurance: 'Tidewater Health Plan',
    ...totals,
  },
  lines: items.map(({ serial, ...line }) => line),
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const serials = Object.fromEntries(items.map((l, i) => [i, l.serial]));
  const balances = runningBalances(c.lines);
  const credit = (l) => (l.insPaid || 0) + (l.adjustment || 0) + (l.patientPaid || 0);
  const rows = c.lines.map((l, i) => `<tr class="${l.charge ? '' : 'cr'}"><td>${date(l.date, 'mdyy')}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers)}</td>
<td>${esc(l.desc)}${serials[i] ? `<div class="ser">${esc(serials[i])}</div>` : ''}</td><td class="amt">${l.charge ? l.qty : ''}</td>
<td class="amt">${l.charge ? m(l.charge) : ''}</td><td class="amt">${l.charge ? '' : m(credit(l))}</td><td class="amt">${m(balances[i])}</td></tr>`).join('\n');
  const body = `<table class="top"><tr><td>
<div class="nm">${esc(h.practice)}</div><div class="tag">Audiology &middot; Hearing Aids &middot; Vestibular Testing</div>
${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div>
<div class="to">EVERETT LINDGREN<br>509 CHESTERFIELD AVE<br>NORFOLK VA 23505</div></td>
<td class="acct"><div class="cap">Your Account</div><table>
<tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr>
<tr><td>Account Number</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Audiologist</td><td>${esc(h.doctor)}</td></tr>
<tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr>
<tr><td>Total Charges</td><td>${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td>${m(h.totalInsPaid)}</td></tr>
<tr><td>Discounts &amp; Adjustments</td><td>${m(h.totalAdjustments)}</td></tr>
<tr><td>Your Payments</td><td>${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Due</td><td>$${m(h.balanceDue)}</td></tr>
<tr><td>Due By</td><td>${date(h.dueDate, 'mdyy')}</td></tr></table></td></tr></table>
<h3>Account Detail</h3>
<table class="t"><tr><th>Date</th><th>Code</th><th>Mod</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr>
${rows}
</table>
<div class="trial"><b>Your trial period.</b> Your 45-day trial ends on March 26, 2026. If you return the aids in good condition before then, we refund
what you have paid less a fitting fee of $250.00 for each aid. Loss and damage coverage is included for the first three years; a claim carries a $175.00 deductible per aid.</div>
<p class="fine">The financing payment shown was made for you by CareBridge Patient Financing; questions about your loan go to CareBridge. We file your
plan&rsquo;s hearing aid benefit for you. Any balance after the plan pays is yours. Thank you for choosing ${esc(h.practice)}.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .top { width: 100%; } .top > tbody > tr > td { vertical-align: top; } .nm { font-size: 15pt; font-weight: bold; color: #1f4e6b; } .tag { font-style: italic; margin-bottom: 3pt; }
  .to { margin: 22pt 0 0 24pt; line-height: 1.3; }
  .acct { width: 230pt; border: 1px solid #1f4e6b; padding: 0; } .acct .cap { background: #1f4e6b; color: #fff; font-weight: bold; padding: 2pt 6pt; }
  .acct table { width: 100%; } .acct td { padding: 1.2pt 6pt; } .acct td:last-child { text-align: right; } .acct .due td { font-weight: bold; border-top: 1px solid #1f4e6b; font-size: 10pt; }
  h3 { margin: 14pt 0 3pt; font-size: 10pt; color: #1f4e6b; }
  .t { width: 100%; } .t th { border-top: 1.5px solid #1f4e6b; border-bottom: 1px solid #1f4e6b; padding: 2pt 4pt; } .t td { padding: 2pt 4pt; }
  .cr td { color: #234; font-style: italic; } .ser { font-size: 7pt; color: #555; }
  .trial { margin-top: 12pt; padding: 5pt 8pt; border-left: 3px solid #1f4e6b; background: #eef3f6; }
  .fine { font-size: 7.5pt; color: #444; margin-top: 10pt; }`,
  });
}

export default {
  name: 'audiology-hearing-aid-serial-sublines-ledger-s2',
  font: 'Liberation Serif',
  features: 'audiology clinic statement for a pair of hearing aids: "Your Account" box at the top right under a dark caption (statement date, account, patient, audiologist, insurance, total charges, insurance payments, discounts and adjustments, your payments, balance due, due by); one dated ledger of charges and credits with Code, Mod, Qty, Charges, Credits (unsigned) and a running Balance; right and left aids as one V-code each with RT and LT; each aid\'s serial number and warranty date in small type under its row; copay, plan payment, contractual adjustment, deposit, package discount, plan hearing-aid benefit and a financing company\'s payment as italic rows; trial period and loss-and-damage terms with amounts in a shaded sentence; MM/DD/YY',
  content,
  layout,
};
