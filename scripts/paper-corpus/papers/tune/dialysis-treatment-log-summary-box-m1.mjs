// An outpatient dialysis center's monthly statement: every treatment of the
// month numbered in a log under the revenue code alone, the drugs given
// during treatments in a table of their own with a subtotal, and Medicare's
// payment and adjustment only as sums in the account box at the top right.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const previous = 692.40;
const days = ['2025-04-01', '2025-04-03', '2025-04-05', '2025-04-08', '2025-04-10', '2025-04-12', '2025-04-15', '2025-04-17',
  '2025-04-19', '2025-04-22', '2025-04-24', '2025-04-26', '2025-04-29'];
const treatments = days.map((day) => ({ date: day, rev: '0821', code: '0821', desc: 'Hemodialysis, outpatient, composite', qty: 1, charge: 1250.00 }));
const drugs = [
  { date: '2025-04-01', rev: '0636', code: 'J1756', desc: 'Iron sucrose injection, 1 mg', qty: 100, charge: 185.00 },
  { date: '2025-04-01', rev: '0300', code: '80069', desc: 'Renal function panel', qty: 1, charge: 64.00 },
  { date: '2025-04-08', rev: '0636', code: 'J1756', desc: 'Iron sucrose injection, 1 mg', qty: 100, charge: 185.00 },
  { date: '2025-04-10', rev: '0636', code: 'Q5106', modifiers: 'JB', desc: 'Epoetin alfa-epbx (ESRD), 1,000 units', qty: 4, charge: 192.00 },
  { date: '2025-04-24', rev: '0636', code: 'Q5106', modifiers: 'JB', desc: 'Epoetin alfa-epbx (ESRD), 1,000 units', qty: 4, charge: 192.00 },
];
const items = [...treatments, ...drugs];
const base = statementTotals(items, previous);
const allowed = cents(13 * 282.91);
const insPaid = cents(allowed * 0.8);
const adjustment = cents(base.totalCharges - allowed);
const patientPaid = 692.40;
const due = cents(previous + base.totalCharges - insPaid - adjustment - patientPaid);

const content = {
  kind: 'statement',
  header: {
    practice: 'Riverbend Kidney Care',
    practiceAddress: ['4410 Millrace Avenue, Suite 2', 'Ashford, TN 37813'],
    practicePhone: '865-555-0192',
    patient: 'Delbert R. Haskins',
    account: '00561-2290',
    statementDate: '2025-05-09',
    dueDate: '2025-06-01',
    insurance: 'Medicare Part B',
    totalCharges: base.totalCharges,
    totalInsPaid: insPaid,
    totalAdjustments: adjustment,
    totalPatientPaid: patientPaid,
    balanceDue: due,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const d = (iso) => date(iso, 'mon');
  const logRows = c.lines.filter((item) => item.rev === '0821').map((item, i) => `<tr><td class="n">${i + 1}</td><td>${d(item.date)}</td><td>${item.rev}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n');
  const drugLines = c.lines.filter((item) => item.rev !== '0821');
  const drugRows = drugLines.map((item) => `<tr><td>${d(item.date)}</td><td>${item.rev}</td><td>${esc(item.code)}${item.modifiers ? ` &nbsp;${esc(item.modifiers)}` : ''}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n');
  const txTotal = cents(c.lines.filter((item) => item.rev === '0821').reduce((a, item) => a + item.charge, 0));
  const drugTotal = cents(drugLines.reduce((a, item) => a + item.charge, 0));
  const body = `<div class="top"><div class="left"><div class="name">${esc(h.practice)}</div><div class="unit">Ashford Dialysis Unit</div>
<div>${esc(h.practiceAddress.join(', '))}</div><div>Patient Accounts: ${esc(h.practicePhone)}</div>
<table class="facts"><tr><td>Patient</td><td><b>${esc(h.patient)}</b></td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Statement date</td><td>${d(h.statementDate)}</td></tr><tr><td>Service month</td><td>April 2025</td></tr>
<tr><td>Modality</td><td>In-center hemodialysis, 3x weekly</td></tr><tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table></div>
<table class="acct"><tr><th colspan="2">Your Account</th></tr>
<tr><td>Balance from last statement</td><td class="amt">${m(previous)}</td></tr>
<tr><td>April charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Medicare payments</td><td class="amt">${money(h.totalInsPaid, { dollar: true }, true)}</td></tr>
<tr><td>Medicare adjustments</td><td class="amt">${money(h.totalAdjustments, { dollar: true }, true)}</td></tr>
<tr><td>Your payments</td><td class="amt">${money(h.totalPatientPaid, { dollar: true }, true)}</td></tr>
<tr class="due"><td>Please pay</td><td class="amt">${m(h.balanceDue)}</td></tr>
<tr><td>by</td><td class="amt">${d(h.dueDate)}</td></tr></table></div>
<h2>Treatment log &mdash; April 2025</h2>
<table class="log"><tr><th class="n">Tx</th><th>Date</th><th>Rev</th><th>Service</th><th class="amt">Qty</th><th class="amt">Charge</th></tr>
${logRows}
<tr class="sub"><td></td><td colspan="4">${days.length} treatments</td><td class="amt">${m(txTotal)}</td></tr></table>
<h2>Medications and laboratory during treatment</h2>
<table class="log"><tr><th>Date</th><th>Rev</th><th>HCPCS/CPT</th><th>Description</th><th class="amt">Units</th><th class="amt">Charge</th></tr>
${drugRows}
<tr class="sub"><td colspan="5">Subtotal</td><td class="amt">${m(drugTotal)}</td></tr></table>
<p class="note">Medicare pays the dialysis center one bundled rate for each treatment, and the medications and tests above are included in that rate. Medicare allowed ${m(allowed)} for your 13 April treatments and paid 80%. The remaining 20%, ${m(h.balanceDue)}, is your coinsurance.
Thank you for your payment of ${m(patientPaid)} on Apr 16, 2025.</p>
<table class="aging"><tr><th>Current</th><th>31-60 days</th><th>61-90 days</th><th>Over 90 days</th><th>Total due</th></tr>
<tr><td>${m(h.balanceDue)}</td><td>$0.00</td><td>$0.00</td><td>$0.00</td><td>${m(h.balanceDue)}</td></tr></table>
<p class="note">Ask the front desk about our payment plans and financial assistance. Treatment is never delayed for a balance.</p>`;
  return page({
    title: 'Dialysis Statement', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 14pt; font-weight: bold; letter-spacing: 1pt; } .unit { font-size: 10pt; margin-bottom: 3pt; }
  .facts { margin-top: 6pt; } .facts td { padding: 0.5pt 8pt 0.5pt 0; } .facts td:first-child { color: #555; }
  .acct { border: 2px solid #2a5d8a; width: 230pt; } .acct th { background: #2a5d8a; color: #fff; padding: 3pt 5pt; text-align: left; } .acct td { padding: 2pt 5pt; }
  .due td { font-weight: bold; font-size: 10pt; border-top: 1px solid #2a5d8a; }
  h2 { font-size: 9.5pt; color: #2a5d8a; margin: 10pt 0 2pt; }
  .log { width: 100%; } .log th { border-bottom: 1px solid #2a5d8a; padding: 1.5pt 4pt; } .log td { padding: 1pt 4pt; } .log tr:nth-child(odd) td { background: #eef3f8; }
  .n { width: 18pt; text-align: right; } .sub td { font-weight: bold; border-top: 1px solid #2a5d8a; background: none !important; }
  .note { margin: 8pt 0 4pt; } .aging { width: 60%; border: 1px solid #2a5d8a; } .aging th, .aging td { border: 1px solid #2a5d8a; padding: 2pt 4pt; text-align: center; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dialysis-treatment-log-summary-box-m1',
  font: 'URW Gothic',
  features: 'dialysis center monthly statement: account box at the top right holds the only credits (Medicare payments, Medicare adjustments, your payments) and the amount due with its date; numbered treatment log under a revenue code only; drugs and labs in a second table with Rev, HCPCS/CPT with a modifier after spaces, units and subtotal; shaded alternate rows; coinsurance in sentences; aging grid; "Apr 1, 2025" dates',
  content,
  layout,
};
