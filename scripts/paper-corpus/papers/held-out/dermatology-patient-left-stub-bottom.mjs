// A dermatology practice's statement: the responsible party's address box
// on the left and the practice on the right, the description first and the
// date after the code, insurance credits and adjustments in columns with
// parentheses, and a remit stub below a cut line at the foot of the page.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { desc: 'Office visit, established, moderate', code: '99214', modifiers: '25', qty: 1, date: '2025-08-19', charge: 238.00, insPaid: 104.61, adjustment: 93.39 },
  { desc: 'Destruction premalignant lesion, first', code: '17000', qty: 1, date: '2025-08-19', charge: 164.00, insPaid: 62.30, adjustment: 71.70 },
  { desc: 'Destruction premalignant lesions, 2-14', code: '17003', date: '2025-08-19', qty: 4, charge: 88.00, insPaid: 19.44, adjustment: 63.70 },
  { desc: 'Shave biopsy, single lesion', code: '11102', qty: 1, date: '2025-09-02', charge: 215.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Sandhill Dermatology & Skin Surgery',
    practiceAddress: ['4410 N Mesa St, Bldg C', 'El Paso, TX 79912'],
    practicePhone: '915-555-0152',
    tin: '74-2291836',
    doctor: 'Lucia Ferreira-Haddad, MD',
    patient: 'Ezra Whitcomb',
    guarantor: 'Joanna Whitcomb',
    account: '3390127',
    statementDate: '2025-09-18',
    dueDate: '2025-10-10',
    ...(({ totalPatientPaid, ...totals }) => totals)(statementTotals(items)),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { dollar: true, comma: true, credit: 'paren' }, true));
  const charge = (value) => money(value, { dollar: true, comma: true });
  const rows = c.lines.map((item) => `<tr><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td class="amt">${item.qty}</td><td>${date(item.date, 'mdy')}</td>`
    + `<td class="amt">${charge(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td></tr>`);
  const body = `<table class="hd"><tr>
<td class="pbox"><div>${esc(h.guarantor)}</div><div>2908 Camino Real Ave</div><div>El Paso, TX 79936-4410</div></td>
<td class="prac"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)} · Tax ID ${esc(h.tin)}</div></td></tr></table>
<table class="facts"><tr><td>Statement date</td><td>${date(h.statementDate, 'mdy')}</td><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td><td>Physician</td><td>${esc(h.doctor)}</td></tr></table>
<table class="it">
<tr><th>Service Description</th><th>CPT</th><th>Mod</th><th class="amt">Qty</th><th>Date</th><th class="amt">Provider Charge</th><th class="amt">Insurance Credit</th><th class="amt">Adjustment</th></tr>
${rows.join('\n')}
</table>
<table class="sum"><tr><td>Charges</td><td class="amt">${charge(h.totalCharges)}</td></tr><tr><td>Insurance credits</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr><tr class="b"><td>Your balance</td><td class="amt">${charge(h.balanceDue)}</td></tr></table>
<p class="note">The biopsy of 09/02/2025 was sent to your insurance and is waiting for its answer. Please pay the balance shown by the due date below.</p>
<div class="cut">✂ - - - - - - - - - - - - - - - Detach and return this portion with your payment - - - - - - - - - - - - - - -</div>
<table class="stub"><tr>
<td><div class="name2">${esc(h.practice)}</div><div>PO Box 220187</div><div>El Paso, TX 79913</div></td>
<td><table class="sb"><tr><td>Account Number</td><td>${esc(h.account)}</td></tr><tr><td>Payment Due Date</td><td>${date(h.dueDate, 'mdy')}</td></tr>
<tr><td>Amount Due</td><td><b>${charge(h.balanceDue)}</b></td></tr><tr><td>Amount Enclosed</td><td>$ __________</td></tr></table></td></tr></table>`;
  return page({
    title: 'Statement', font, size: '9.5pt', body, css: `
  .hd { width: 100%; } .pbox { padding-top: 40pt; width: 50%; } .prac { text-align: right; } .name { font-size: 14pt; font-weight: bold; font-variant: small-caps; }
  .facts { margin: 16pt 0 8pt; } .facts td { padding: 2pt 12pt 2pt 0; } .facts td:nth-child(odd) { font-style: italic; }
  .it { width: 100%; } .it th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt; } .it td { padding: 3pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 8pt; } .b td { font-weight: bold; border-top: 1px solid #000; }
  .note { font-size: 8.5pt; } .cut { margin: 40pt 0 8pt; font-size: 7.5pt; text-align: center; }
  .stub { width: 100%; } .name2 { font-weight: bold; } .sb td { padding: 1pt 8pt; border: 1px solid #000; }`,
  });
}

export default {
  name: 'dermatology-patient-left-stub-bottom',
  font: 'Liberation Serif',
  features: 'responsible party address box on the left and the practice on the right; patient and physician in a label grid; description first, date after code, qty; insurance credits and adjustments as columns in parentheses; a charge waiting for insurance; remit stub under a cut line at the foot',
  content,
  layout,
};
