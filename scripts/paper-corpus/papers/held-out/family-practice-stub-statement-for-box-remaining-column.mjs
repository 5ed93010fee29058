// A physician group's statement: the remit stub on top (amount due and an
// amount-enclosed box, the responsible party), the patient in a "Statement
// for" box on the right below it, a Rendering column before the procedure,
// credits as columns in parentheses, a Remaining column, M/D/YY dates and an
// aging strip.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-01-06', doctor: 'Okafor, Chidi MD', code: '99214', modifiers: '25', desc: 'Office visit est pt, moderate', charge: 236.00, insPaid: 118.40, adjustment: 67.60, patientPaid: 25.00 },
  { date: '2025-01-06', doctor: 'Okafor, Chidi MD', code: '69210', desc: 'Cerumen removal w instrument', charge: 94.00, insPaid: 41.12, adjustment: 42.60 },
  { date: '2025-01-06', doctor: 'Okafor, Chidi MD', code: '90686', desc: 'Influenza vaccine, quadrivalent', charge: 38.00, insPaid: 22.75, adjustment: 15.25 },
  { date: '2025-01-06', doctor: 'Okafor, Chidi MD', code: '90471', desc: 'Immunization admin, one', charge: 32.00, insPaid: 19.88, adjustment: 12.12 },
  { date: '2025-02-19', doctor: 'Lindgren, Petra PA-C', code: '99213', desc: 'Office visit est pt, low', charge: 168.00, adjustment: 48.35, patientPaid: 25.00 },
  { date: '2025-02-19', doctor: 'Lindgren, Petra PA-C', code: '87880', modifiers: 'QW', desc: 'Strep A rapid test', charge: 41.00, adjustment: 23.17 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Tamarack Family Physicians',
    practiceAddress: ['2210 Lakeshore Pkwy, Suite 300', 'Duluth, MN 55805'],
    practicePhone: '(218) 555-0143',
    tin: '41-2297730',
    patient: 'Mila R. Ashby',
    guarantor: 'Theodore Ashby',
    account: '88213-04',
    statementDate: '2025-03-14',
    dueDate: '2025-04-08',
    insurance: 'Northwoods Blue Health Plan',
    ...statementTotals(items),
  },
  lines: items,
};

// What is still open on the visits from a day on, for the aging strip.
const late = (rows, from) => cents(rows.filter((item) => item.date >= from)
  .reduce((total, item) => total + item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0), 0));

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => (value === undefined ? '' : value === 0 ? '0.00' : money(value, { credit: 'paren' }, true));
  const remaining = (item) => m(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
  const rows = c.lines.map((item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.doctor)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td>`
    + `<td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${cr(item.insPaid)}</td><td class="amt">${cr(item.adjustment)}</td>`
    + `<td class="amt">${cr(item.patientPaid)}</td><td class="amt">${remaining(item)}</td></tr>`).join('\n');
  const body = `<div class="stub">
<div class="sl"><div class="small">Make check payable and mail to:</div><b>${esc(h.practice.toUpperCase())}</b><div>PO Box 16620</div><div>Duluth, MN 55816-0620</div>
<div class="rp"><div class="small">Responsible party</div>${esc(h.guarantor)}<br>418 Skyline Dr<br>Hermantown, MN 55811</div></div>
<table class="sb"><tr><th>Account #</th><th>Statement Date</th><th>Pay By</th></tr>
<tr><td>${esc(h.account)}</td><td>${date(h.statementDate, 'short')}</td><td>${date(h.dueDate, 'short')}</td></tr>
<tr><th colspan="2">Please Pay</th><th>Amount Enclosed</th></tr><tr><td colspan="2" class="big">$${m(h.balanceDue)}</td><td class="blank">$</td></tr></table>
</div>
<div class="cut">Please detach and return the top portion with your payment</div>
<div class="mid"><div><div class="name">${esc(h.practice)}</div>${esc(h.practiceAddress.join(', '))}<br>Billing office ${esc(h.practicePhone)} &middot; Federal Tax ID ${esc(h.tin)}</div>
<div class="pt"><div class="small">STATEMENT FOR</div><b>${esc(h.patient)}</b><div>DOB 07/22/2016</div><div>Carrier: ${esc(h.insurance)}</div></div></div>
<table class="items"><tr><th>Visit</th><th>Rendering</th><th>Proc</th><th>Mod</th><th>Description</th><th class="amt">Charges</th>
<th class="amt">Plan<br>Pmt</th><th class="amt">Write-<br>Off</th><th class="amt">You<br>Paid</th><th class="amt">Remaining</th></tr>
${rows}</table>
<table class="tot"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Plan payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr><tr><td>Write-offs</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr><tr class="due"><td>Please pay this amount</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<table class="aging"><tr><th>0-30</th><th>31-60</th><th>61-90</th><th>Over 90</th></tr><tr><td>0.00</td><td>${m(late(c.lines, '2025-02-01'))}</td><td>${m(h.balanceDue - late(c.lines, '2025-02-01'))}</td><td>0.00</td></tr></table>
<p class="note">The 2/19/25 visit was applied to your deductible by Northwoods Blue. Ask about a payment plan if you need one.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', margin: '0.4in 0.5in', body, css: `
  .stub { display: flex; justify-content: space-between; } .small { font-size: 6.5pt; text-transform: uppercase; color: #444; }
  .rp { margin-top: 8pt; } .sb { border: 1px solid #000; } .sb th, .sb td { border: 1px solid #000; padding: 2pt 8pt; font-size: 8pt; }
  .big { font-size: 12pt; font-weight: bold; } .blank { width: 90pt; }
  .cut { border-top: 1px dashed #000; margin: 10pt 0; padding-top: 2pt; text-align: center; font-size: 7pt; }
  .mid { display: flex; justify-content: space-between; margin-bottom: 10pt; } .name { font-size: 14pt; font-weight: bold; }
  .pt { border: 1.5px solid #000; padding: 5pt 10pt; width: 2.3in; }
  .items { width: 100%; } .items th { background: #dde6ee; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 1px dotted #999; }
  .tot { margin: 8pt 0 0 auto; } .tot td { padding: 1.5pt 0 1.5pt 28pt; } .due td { font-weight: bold; font-size: 10pt; }
  .aging { margin-top: 8pt; } .aging th, .aging td { border: 1px solid #777; padding: 2pt 12pt; text-align: right; } .note { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'family-practice-stub-statement-for-box-remaining-column',
  font: 'Nimbus Sans',
  features: 'remit stub on top as a bordered grid (Account #, Statement Date, Pay By, Please Pay, Amount Enclosed) with the responsible party; patient in a "STATEMENT FOR" box on the right; Rendering column (Last, First MD) before Proc and Mod; credits as columns in parentheses (Plan Pmt, Write-Off, You Paid) with a Remaining column; M/D/YY; aging strip; a date inside a sentence',
  content,
  layout,
};
