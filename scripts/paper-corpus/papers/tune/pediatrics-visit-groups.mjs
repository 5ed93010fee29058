// A pediatric practice's statement grouped by visit: each visit's date and
// doctor printed once in its group row (its lines carry no date of their own),
// a visit total under each group, and the credits in columns.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const FAIRBANKS = 'Dr. Naomi Fairbanks';
const ODUM = 'Dr. Felix Odum';
const visits = [
  { date: '2025-03-04', doctor: FAIRBANKS, items: [
    { code: '99392', desc: 'Preventive visit, age 1-4', charge: 210.00, insPaid: 168.00, adjustment: 42.00 },
    { code: '90707', desc: 'MMR vaccine, live', charge: 98.00, insPaid: 81.00, adjustment: 17.00 },
    { code: '90460', desc: 'Immunization admin, first component', charge: 32.00, insPaid: 26.00, adjustment: 6.00 },
  ] },
  { date: '2025-03-19', doctor: ODUM, items: [
    { code: '99213', desc: 'Sick visit, established patient', charge: 145.00, insPaid: 72.50, adjustment: 37.50, patientPaid: 25.00 },
    { code: '87880', desc: 'Rapid strep test', charge: 35.00 },
  ] },
];
const items = visits.flatMap((visit) => visit.items.map((item) => ({ date: visit.date, doctor: visit.doctor, ...item })));

const content = {
  kind: 'statement',
  header: {
    practice: 'Maple Grove Pediatrics, PLLC',
    practiceAddress: ['615 Orchard Ln', 'Burlington, VT 05401'],
    practicePhone: '802-555-0119',
    patient: 'Mateo Alvarez',
    guarantor: 'Alvarez, Lucia',
    account: 'MGP-20931',
    statementDate: '2025-04-02',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const groups = visits.map((visit) => {
    const groupItems = c.lines.filter((item) => item.date === visit.date);
    const rows = groupItems.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td>`
      + `<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td></tr>`);
    const due = sum(groupItems, 'charge') - sum(groupItems, 'insPaid') - sum(groupItems, 'adjustment') - sum(groupItems, 'patientPaid');
    return `<tr class="visit"><td colspan="6">Visit ${date(visit.date, 'mdyy')} &mdash; ${esc(visit.doctor)}</td></tr>
${rows.join('\n')}
<tr class="vtot"><td></td><td>Visit total &nbsp; (balance ${money(due)})</td><td class="amt">${m(sum(groupItems, 'charge'))}</td>`
      + `<td class="amt">${m(sum(groupItems, 'insPaid'))}</td><td class="amt">${m(sum(groupItems, 'adjustment'))}</td><td class="amt">${m(sum(groupItems, 'patientPaid'))}</td></tr>`;
  });
  const body = `<table class="top"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></td>
<td class="box"><div>Statement Date ${date(h.statementDate, 'mdyy')}</div><div>Account ${esc(h.account)}</div><div class="due">Amount Due ${money(h.balanceDue, { dollar: true })}</div><div>Due upon receipt</div></td></tr></table>
<table class="people"><tr><td><b>Responsible party</b><br>${esc(h.guarantor)}<br>19 Birch Hill Rd<br>Winooski, VT 05404</td>
<td><b>Patient</b><br>${esc(h.patient)}</td></tr></table>
<table class="items">
<tr><th>Code</th><th>Service</th><th class="amt">Charge</th><th class="amt">Ins Pmt</th><th class="amt">Adjust</th><th class="amt">Pt Pmt</th></tr>
${groups.join('\n')}
<tr class="grand"><td></td><td>Account totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td>
<td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
</table>
<p class="msg">Charges for the rapid strep test were sent to your insurance on 03/20/25 and are pending.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .top { width: 100%; } .top .name { font-size: 14pt; font-weight: bold; color: #2d5f2e; }
  .box { border: 1.5px solid #2d5f2e; padding: 6pt 10pt; width: 180pt; } .box .due { font-weight: bold; font-size: 11pt; margin: 3pt 0; }
  .people { margin: 12pt 0; } .people td { padding-right: 60pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #2d5f2e; padding: 3pt; }
  .items td { padding: 2.5pt 3pt; }
  .visit td { background: #e5efe5; font-weight: bold; padding-top: 5pt; }
  .vtot td { border-top: 1px dotted #777; font-style: italic; }
  .grand td { border-top: 2px solid #2d5f2e; font-weight: bold; }
  .msg { margin-top: 12pt; }`,
  });
}

export default {
  name: 'pediatrics-visit-groups',
  font: 'C059',
  features: 'lines grouped by visit, the date and doctor only in the group row; visit totals with a balance in words; credits as columns; responsible party and patient side by side; MM/DD/YY; a date inside a sentence',
  content,
  layout,
};
