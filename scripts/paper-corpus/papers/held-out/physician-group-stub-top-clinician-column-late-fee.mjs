// A multi-specialty physician group's statement: the remit stub across the
// top (amount due, a box to write the amount paid, the group's lockbox), the
// patient and guarantor in a box on the right under the stub, the group on
// the left; a Clinician column before the date, a payment and write-off per
// visit in columns of their own, a late fee as a line without a code, and an
// installment plan printed as a sentence.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { doctor: 'Priya Raman, MD', date: '2025-01-14', code: '99204', desc: 'New patient office visit, moderate', charge: 385.00, insPaid: 148.22, adjustment: 151.78 },
  { doctor: 'Priya Raman, MD', date: '2025-01-14', code: '93000', desc: 'Electrocardiogram with interpretation', charge: 96.00, insPaid: 21.63, adjustment: 68.96 },
  { doctor: 'Tobias Ellingsen, DO', date: '2025-02-03', code: '20610', modifiers: 'RT', desc: 'Arthrocentesis, major joint', charge: 310.00, insPaid: 92.40, adjustment: 171.50 },
  { doctor: 'Tobias Ellingsen, DO', date: '2025-02-03', code: 'J3301', desc: 'Triamcinolone acetonide, per 10 mg', qty: 4, charge: 48.00, insPaid: 6.12, adjustment: 38.40 },
  { doctor: 'Priya Raman, MD', date: '2025-03-11', code: '99214', modifiers: '25', desc: 'Established patient visit, moderate', charge: 265.00, insPaid: 0, adjustment: 0, patientPaid: 40.00 },
  { date: '2025-04-15', desc: 'Late payment fee', charge: 15.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Ridge Physician Partners',
    practiceAddress: ['5600 Larkspur Blvd, Suite 300', 'Colorado Springs, CO 80918'],
    practicePhone: '719-555-0183',
    tin: '84-2917736',
    patient: 'Delgado, Marisol',
    guarantor: 'Delgado, Ernesto',
    account: '33018-442',
    statementDate: '2025-04-18',
    dueDate: '2025-05-08',
    insurance: 'Front Range Mutual PPO',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdyy');
  const cell = (value) => `<td class="amt">${value === undefined ? '' : m(value)}</td>`;
  const rows = c.lines.map((item) => `<tr><td>${esc(item.doctor || '')}</td><td>${d(item.date)}</td><td>${esc(item.code || '')}</td>`
    + `<td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td>${cell(item.charge)}${cell(item.insPaid)}`
    + `${cell(item.adjustment)}${cell(item.patientPaid)}</tr>`);
  const body = `<div class="stub">
<table class="sb"><tr><td class="w"><b>${esc(h.practice)}</b><br>Remit to: PO Box 17045, Denver, CO 80217-0045</td>
<td><div class="k">Statement Date</div>${d(h.statementDate)}</td><td><div class="k">Account #</div>${esc(h.account)}</td>
<td><div class="k">Pay This Amount</div><b>$${m(h.balanceDue)}</b></td><td><div class="k">Due By</div>${d(h.dueDate)}</td>
<td><div class="k">Amount Paid</div><div class="blank">$</div></td></tr></table>
<div class="cut">Please detach and return the top portion with your payment. Make checks payable to ${esc(h.practice)}.</div></div>
<table class="mid"><tr><td class="grp"><div class="gn">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing office ${esc(h.practicePhone)}</div>
<div>Federal Tax ID ${esc(h.tin)}</div></td>
<td class="pbox"><div class="ph">PATIENT</div><div>${esc(h.patient)}</div><div class="ph">RESPONSIBLE PARTY</div><div>${esc(h.guarantor)}</div>
<div>1187 Foxtail Ct</div><div>Monument, CO 80132</div><div class="ph">PRIMARY INSURANCE</div><div>${esc(h.insurance)}</div></td></tr></table>
<table class="items"><tr><th>Clinician</th><th>DOS</th><th>Proc</th><th>Mod</th><th>Service</th><th class="amt">Qty</th><th class="amt">Fee</th>
<th class="amt">Ins Pymt</th><th class="amt">Write-Off</th><th class="amt">Pt Pymt</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="6">Account Totals</td>${cell(h.totalCharges)}${cell(h.totalInsPaid)}${cell(h.totalAdjustments)}${cell(h.totalPatientPaid)}</tr></table>
<div class="due">Balance Due: $${m(h.balanceDue)}</div>
<p class="note">Your insurance has paid its share of these visits. A late fee of $15.00 is added to balances unpaid after 90 days. You may
pay in 3 monthly installments of $${m(Math.round(h.balanceDue / 3 * 100) / 100)}; call us to set this up.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', margin: '0.4in 0.5in', body, css: `
  .stub { border: 1.5px solid #000; padding: 5pt; } .sb { width: 100%; } .sb td { padding: 2pt 6pt; vertical-align: top; } .sb .w { width: 34%; }
  .k { font-size: 7pt; text-transform: uppercase; color: #444; } .blank { border-bottom: 1px solid #000; width: 70pt; height: 12pt; }
  .cut { border-top: 1px dashed #000; margin-top: 6pt; padding-top: 2pt; font-size: 7pt; text-align: center; }
  .mid { width: 100%; margin: 14pt 0; } .grp { width: 55%; } .gn { font-size: 13pt; font-weight: bold; }
  .pbox { border: 1px solid #000; padding: 5pt 8pt; } .ph { font-size: 7pt; font-weight: bold; margin-top: 3pt; }
  .items { width: 100%; } .items th { background: #dde4ea; padding: 3pt; border-bottom: 1px solid #000; } .items td { padding: 3pt; border-bottom: 1px dotted #999; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .due { text-align: right; font-size: 11pt; font-weight: bold; margin-top: 8pt; }
  .note { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'physician-group-stub-top-clinician-column-late-fee',
  font: 'URW Gothic',
  features: 'physician group: remit stub on top with amount-paid box, patient and responsible party in a box on the right, Clinician column first, Mod column, credits per visit in Ins Pymt / Write-Off / Pt Pymt columns, a late fee line without a code, installments in a sentence, MM/DD/YY',
  content,
  layout,
};
