// A primary-care network's statement with one row per visit, not per
// service: the visit's date, type and provider, then what was billed to
// insurance, what insurance paid, adjustments, what you paid and the visit's
// balance ("Your Balance"); a totals row; ISO dates throughout.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-05-06', desc: 'Annual physical', doctor: 'Dr. Helena Marsh', charge: 412.00, insPaid: 329.60, adjustment: 82.40 },
  { date: '2025-06-17', desc: 'Office visit', doctor: 'Dr. Helena Marsh', charge: 238.00, insPaid: 96.25, adjustment: 101.75, patientPaid: 25.00 },
  { date: '2025-06-17', desc: 'Lab work', doctor: 'Walter Kim, MD', charge: 186.50, insPaid: 58.12, adjustment: 94.38 },
  { date: '2025-07-29', desc: 'Video visit', doctor: 'Kofi Mensah, PA-C', charge: 145.00, insPaid: 61.80, adjustment: 58.20, patientPaid: 25.00 },
  { date: '2025-08-12', desc: 'Office visit', doctor: 'Dr. Helena Marsh', charge: 238.00 },
];
const yours = items.map((item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0)));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Bluestem Primary Care Network',
    practiceAddress: ['PO Box 7740', 'Omaha, NE 68107'],
    practicePhone: '1-888-555-0164',
    patient: 'Priyanka S. Lindgren',
    account: '7720-118-3',
    statementDate: '2025-09-02',
    dueDate: '2025-09-26',
    insurance: 'Great Plains Mutual',
    ...totals,
  },
  // Every credit cell prints, $0.00 too.
  lines: items.map((item) => ({ ...item, insPaid: item.insPaid ?? 0, adjustment: item.adjustment ?? 0, patientPaid: item.patientPaid ?? 0 })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value || 0, { dollar: true, comma: true });
  const body = `<table class="mast"><tr><td class="l"><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' | '))}</div><div>Billing questions: ${esc(h.practicePhone)}</div></td>
<td class="r"><div class="big">Your Statement</div><div>Statement date ${date(h.statementDate, 'iso')}</div><div>Payment due ${date(h.dueDate, 'iso')}</div></td></tr></table>
<div class="who"><div><span>Patient</span> ${esc(h.patient)}</div><div><span>Account</span> ${esc(h.account)}</div><div><span>Insurance</span> ${esc(h.insurance)}</div></div>
<h3>Your visits</h3>
<table class="items"><tr><th>Visit Date</th><th>Visit</th><th>Seen By</th><th class="amt">Billed to<br>Insurance</th><th class="amt">Insurance<br>Paid</th><th class="amt">Adjustments</th><th class="amt">You<br>Paid</th><th class="amt">Your<br>Balance</th></tr>
${items.map((item, i) => `<tr><td>${date(item.date, 'iso')}</td><td>${esc(item.desc)}</td><td>${esc(item.doctor)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td><td class="amt">${m(yours[i])}</td></tr>`).join('\n')}
<tr class="tot"><td>Totals</td><td></td><td></td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<p>The visit on ${date('2025-08-12', 'iso')} is waiting for your insurance to pay. Amount you owe now: <b>${m(h.balanceDue)}</b></p>`;
  return page({
    title: 'Statement', font, size: '9pt', margin: '0.5in 0.6in', body, css: `
  .mast { width: 100%; border-bottom: 3px solid #335; } .mast td { padding-bottom: 6pt; vertical-align: bottom; } .r { text-align: right; }
  .nm { font-size: 14pt; font-weight: bold; } .big { font-size: 16pt; }
  .who { display: flex; gap: 30pt; margin: 10pt 0; } .who span { display: block; font-size: 7pt; color: #555; text-transform: uppercase; }
  h3 { font-size: 10pt; margin: 8pt 0 4pt; } .items { width: 100%; } .items th { border-bottom: 1.5px solid #335; padding: 3pt; vertical-align: bottom; }
  .items td { padding: 4pt 3pt; border-bottom: 1px solid #ccc; } .tot td { font-weight: bold; border-top: 1.5px solid #335; }`,
  });
}

export default {
  name: 'visit-rows-your-balance',
  font: 'C059',
  features: 'one row per visit, not per service: Visit Date, Visit, Seen By, then wrapped headings Billed to Insurance, Insurance Paid, Adjustments, You Paid and Your Balance (no box); $0.00 credit cells, a visit not yet paid; a lab visit seen by another doctor; totals row; labels small over values in a row of three; ISO dates',
  content,
  layout,
};
