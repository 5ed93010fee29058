// A critical-access hospital's outpatient statement: charges in one table
// with revenue and CPT/HCPCS codes, payments and adjustments in a second
// table under their own heading, each with its own total, and a remit stub
// at the foot behind a dashed line.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const charges = [
  { date: '2025-05-12', rev: '0450', code: '99283', modifiers: '25', desc: 'ER LEVEL 3 FACILITY', qty: 1, charge: 842.00 },
  { date: '2025-05-12', rev: '0320', code: '73610', desc: 'XR ANKLE 3+ VIEWS', qty: 1, charge: 318.00 },
  { date: '2025-05-12', rev: '0320', code: '73630', desc: 'XR FOOT 3+ VIEWS', qty: 1, charge: 296.00 },
  { date: '2025-05-12', rev: '0270', code: 'L4361', desc: 'WALKING BOOT PNEUMATIC', qty: 1, charge: 214.50 },
  { date: '2025-05-12', rev: '0636', code: 'J1885', desc: 'KETOROLAC INJ 15 MG', qty: 2, charge: 46.80 },
  { date: '2025-05-12', rev: '0250', code: '0250', desc: 'PHARMACY GENERAL', qty: 1, charge: 12.25 },
];
const credits = [
  { date: '2025-06-03', desc: 'BLUE PLAINS HEALTH PAYMENT', insPaid: 1012.36 },
  { date: '2025-06-03', desc: 'BLUE PLAINS CONTRACT ADJ', adjLabel: 'BLUE PLAINS CONTRACT ADJ', adjustment: 448.19 },
  { date: '2025-06-18', desc: 'PATIENT PAYMENT CHECK 2214', patientPaid: 100.00 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Prairie Hollow Community Hospital',
    practiceAddress: ['410 Elm Street', 'Harlan Springs, NE 68857'],
    practicePhone: '(308) 555-0147',
    patient: 'Wendell Okafor',
    guarantor: 'Wendell Okafor',
    account: '00418822',
    statementDate: '2025-07-01',
    dueDate: '2025-07-25',
    insurance: 'Blue Plains Health',
    visitFrom: '2025-05-12',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const chg = c.lines.filter((l) => l.charge);
  const cr = c.lines.filter((l) => !l.charge);
  const credit = (l) => cents((l.insPaid || 0) + (l.adjustment || 0) + (l.patientPaid || 0));
  const crTotal = cents(cr.reduce((a, l) => a + credit(l), 0));
  const stub = `<div class="stub"><div class="cut">- - - - - - - - - - - - - Please detach and return this portion with your payment - - - - - - - - - - - - -</div>
<table class="stubt"><tr><td class="remit"><b>Make checks payable to:</b><br>${esc(h.practice)}<br>Patient Business Office<br>${lines(h.practiceAddress)}</td>
<td><table class="sgrid"><tr><td>Account No.</td><td>${esc(h.account)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Please Pay By</td><td>${date(h.dueDate, 'mdyy')}</td></tr>
<tr><td><b>Please Pay This Amount</b></td><td><b>$${m(h.balanceDue)}</b></td></tr><tr><td>Amount Enclosed</td><td>$ ______________</td></tr></table></td></tr></table></div>`;
  const body = `<div class="hd"><div class="nm">${esc(h.practice)}</div><div class="sub">A Critical Access Hospital</div>${lines(h.practiceAddress)}<div>Business Office ${esc(h.practicePhone)} &middot; Mon-Fri 8:00-4:30</div></div>
<table class="who"><tr><td><b>Guarantor</b><br>${esc(h.guarantor)}<br>2207 County Road 14<br>Harlan Springs, NE 68857</td>
<td><table class="facts"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Account No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Date of Service</td><td>${date(h.visitFrom, 'mdyy')}</td></tr><tr><td>Patient Type</td><td>Outpatient / Emergency</td></tr>
<tr><td>Primary Insurance</td><td>${esc(h.insurance)}</td></tr></table></td></tr></table>
<h3>Hospital Charges</h3>
<table class="t"><tr><th>Date</th><th>Rev</th><th>CPT/HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th></tr>
${chg.map((l) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${l.rev}</td><td>${esc(l.code && l.code !== l.rev ? l.code : '')}${l.modifiers ? ` ${esc(l.modifiers)}` : ''}</td><td>${esc(l.desc)}</td><td class="amt">${l.qty}</td><td class="amt">${m(l.charge)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="5">Total Hospital Charges</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<h3>Payments and Adjustments</h3>
<table class="t"><tr><th>Date</th><th>Description</th><th class="amt">Amount</th></tr>
${cr.map((l) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.desc)}</td><td class="amt">${m(-credit(l))}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="2">Total Payments and Adjustments</td><td class="amt">${m(-crTotal)}</td></tr></table>
<table class="due"><tr><td>Balance Due From Patient</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="msg">Your insurance has processed this visit. The balance shown is your responsibility under your plan. If you cannot pay in full, call our Business Office to set up monthly payments. Financial assistance is available to those who qualify.</p>
${stub}`;
  return page({
    title: 'Hospital Statement', font, size: '8.5pt', body, css: `
  .hd { text-align: center; margin-bottom: 8pt; } .nm { font-size: 14pt; font-weight: bold; letter-spacing: 1pt; } .sub { font-style: italic; margin-bottom: 2pt; }
  .who { width: 100%; margin-bottom: 6pt; } .who > tbody > tr > td { width: 50%; } .facts { margin-left: auto; border: 1px solid #000; } .facts td { padding: 1pt 5pt; } .facts td:first-child { font-weight: bold; }
  h3 { font-size: 9.5pt; margin: 10pt 0 2pt; border-bottom: 1.5px solid #000; } .t { width: 100%; } .t th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .t td { padding: 1.5pt 4pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .due { margin: 10pt 0 0 auto; border: 2px solid #000; font-size: 10.5pt; font-weight: bold; } .due td { padding: 4pt 8pt; }
  .msg { margin-top: 10pt; } .stub { margin-top: 30pt; } .cut { text-align: center; font-size: 7.5pt; margin-bottom: 6pt; }
  .stubt { width: 100%; } .remit { width: 50%; } .sgrid { margin-left: auto; } .sgrid td { padding: 1.5pt 6pt; border: 1px solid #000; }`,
  });
}

export default {
  name: 'rural-cah-credit-section-stub-foot-p1',
  font: 'Liberation Serif',
  features: 'critical-access hospital outpatient statement: centred letterhead; guarantor address left and a boxed label grid right; charges table with Rev, CPT/HCPCS with modifier after a space, Qty, Amount, one line revenue code only, its own total; payments and adjustments in a second table under their own heading with a leading minus and a total; balance due box; remit stub at the foot behind a dashed line; MM/DD/YY',
  content,
  layout,
};
