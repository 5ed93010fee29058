// An emergency-medicine group's statement with its account summary set in a
// box at the right, beside the table of professional charges: a previous
// balance, new charges, the insurance's estimated payment, an amount pending
// and the amount due stand on the same lines as the services. The facility
// is named and said to bill apart; the physician is named over the table.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const previous = 0;
const items = [
  { date: '2025-10-04', code: '99285', modifiers: '25', desc: 'ED visit, high severity', charge: 1680.00 },
  { date: '2025-10-04', code: '31500', desc: 'Emergency intubation', charge: 742.00 },
  { date: '2025-10-04', code: '36556', desc: 'Central venous catheter insertion', charge: 655.00 },
  { date: '2025-10-04', code: '71045', modifiers: '26', desc: 'Chest x-ray interpretation', charge: 58.00 },
];
const totals = statementTotals(items, previous);
const estimate = 1904.30;

const content = {
  kind: 'statement',
  header: {
    practice: 'Cascade Emergency Medicine Group',
    practiceAddress: ['PO Box 24410', 'Bend, OR 97708'],
    practicePhone: '(541) 555-0152',
    doctor: 'Lucian Hargrove, DO',
    patient: 'Marisol Etxeberria',
    guarantor: 'Marisol Etxeberria',
    account: '5521-00931',
    statementDate: '2025-11-01',
    dueDate: '2025-11-26',
    insurance: 'High Desert Health Partners',
    totalCharges: totals.totalCharges,
    balanceDue: 0,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const rows = c.lines.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${item.code}${item.modifiers ? `-${item.modifiers}` : ''}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Questions? ${esc(h.practicePhone)}</div></div>
<div class="ids"><div>Statement Date ${date(h.statementDate, 'mdy')}</div><div>Account # ${esc(h.account)}</div><div>Due Date ${date(h.dueDate, 'mdy')}</div></div></div>
<div class="patient">Patient: ${esc(h.patient)} &nbsp;&nbsp; Guarantor: ${esc(h.guarantor)} &nbsp;&nbsp; Insurance: ${esc(h.insurance)}</div>
<div class="note">This statement is for your emergency physician's services at St. Brigid Medical Center. The hospital bills its own charges separately. Treating Physician: ${esc(h.doctor)}</div>
<div class="main"><div class="left"><table class="items"><tr><th>Service Date</th><th>CPT</th><th>Description</th><th class="amt">Charge</th></tr>
${rows}</table></div>
<div class="summary">
<table><tr><td>Previous Balance</td><td class="amt">${m(previous)}</td></tr>
<tr><td>New Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Est. Insurance Payment</td><td class="amt">${m(estimate)}</td></tr>
<tr><td>Pending Insurance</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr class="b"><td>Amount Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table></div></div>
<p class="fine">Your claim was sent to ${esc(h.insurance)} on 10/09/2025. Once they pay, we will bill you for any remaining amount, estimated at ${m(cents(h.totalCharges - estimate))}.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; } .ids { text-align: right; }
  .patient { margin: 8pt 0; } .note { border: 1px solid #000; padding: 4pt; font-size: 7.5pt; margin-bottom: 8pt; }
  .main { display: flex; gap: 12pt; } .left { flex: 1; } .items { width: 100%; } .items th { background: #ddd; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .summary { width: 170pt; border: 1px solid #000; padding: 4pt; } .summary table { width: 100%; } .sh { font-weight: bold; border-bottom: 1px solid #000; margin-bottom: 3pt; }
  .b td { font-weight: bold; border-top: 1px solid #000; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'er-physician-summary-beside-z',
  font: 'Nimbus Sans',
  features: 'emergency-physician statement: an account summary box (previous balance, new charges, estimated insurance payment, pending insurance, amount due) set at the right beside the charge table, on the same lines as its rows; facility named in a note that it bills apart; treating physician in the note; modifiers joined to the code with a dash; patient, guarantor and insurance on one line; an estimate in a sentence; MM/DD/YYYY',
  content,
  layout,
};
