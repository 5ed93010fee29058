// A physical therapy practice's statement of ten visits whose table runs over
// two pages (the browser repeats its heading), units and the GP modifier in
// columns of their own, the credits in columns, and a "Pt Resp" column that is
// what is left to pay, not a charge.
import { addDays, date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines, table } from '../../html.mjs';

const SERVICES = [
  ['97110', 'Therapeutic exercise, each 15 min', 52.00],
  ['97140', 'Manual therapy techniques, each 15 min', 48.00],
  ['97530', 'Therapeutic activities, each 15 min', 55.00],
];
const COPAY = 20.00;
const VISIT_DAYS = [0, 3, 7, 10, 14, 17, 21, 24, 28, 31];

const items = VISIT_DAYS.flatMap((offset, visit) => {
  const day = addDays('2025-02-04', offset);
  return SERVICES.map(([code, desc, rate], i) => {
    const qty = i === 0 ? 2 + (visit % 2) : 1;
    const charge = cents(rate * qty);
    const item = { date: day, code, modifiers: 'GP', qty, desc, charge };
    if (visit >= 8) return item;
    const allowed = cents(charge * 0.62);
    item.insPaid = cents(allowed - (i === 0 ? COPAY : 0));
    item.adjustment = cents(charge - allowed);
    if (i === 0) item.patientPaid = COPAY;
    return item;
  });
});

const content = {
  kind: 'statement',
  header: {
    practice: 'Riverbend Physical Therapy',
    practiceAddress: ['1207 Levee St', 'Baton Rouge, LA 70802'],
    practicePhone: '(225) 555-0185',
    npi: '1902817364',
    doctor: 'Kyle Brandt, PT, DPT',
    patient: 'Gwendolyn Oyelaran',
    account: 'RPT-004411',
    statementDate: '2025-04-01',
    dueDate: '2025-04-21',
    insurance: 'Northstar Health Cooperative',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const columns = [
    { head: 'DOS', value: (item) => date(item.date) },
    { head: 'CPT', value: (item) => item.code },
    { head: 'Mod', value: (item) => item.modifiers },
    { head: 'Units', cls: 'amt', value: (item) => item.qty },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Billed', cls: 'amt', value: (item) => m(item.charge) },
    { head: 'Ins Pmt', cls: 'amt', value: (item) => m(item.insPaid) },
    { head: 'Ins Adj', cls: 'amt', value: (item) => m(item.adjustment) },
    { head: 'Pt Pmt', cls: 'amt', value: (item) => m(item.patientPaid) },
    { head: 'Pt Resp', cls: 'amt', value: (item) => money(cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0))) },
  ];
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Phone ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div></div>
<table class="acct"><tr><td>Statement Date</td><td>${date(h.statementDate)}</td></tr><tr><td>Account #</td><td>${esc(h.account)}</td></tr>
<tr><td>Payment Due</td><td>${date(h.dueDate)}</td></tr><tr><td>Balance</td><td>$${m(h.balanceDue)}</td></tr></table></div>
<div class="who">Patient: <b>${esc(h.patient)}</b> &nbsp;&nbsp; Therapist: ${esc(h.doctor)} &nbsp;&nbsp; Insurance: ${esc(h.insurance)}</div>
${table(columns, c.lines, { cls: 'items' })}
<table class="tot">
<tr><td>Total Billed</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Insurance Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>
<p class="fine">Visits on ${date(items[24].date)} and later have been billed to your insurance and are awaiting payment.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', body, css: `
  .head { display: flex; justify-content: space-between; } .head .name { font-size: 13pt; font-weight: bold; }
  .acct td { padding: 1pt 6pt; border: 0.5px solid #999; }
  .who { margin: 10pt 0 6pt; }
  .items { width: 100%; } .items thead { display: table-header-group; }
  .items th { background: #333; color: #fff; padding: 3pt; } .items td { padding: 4.5pt 3pt; border-bottom: 0.5px solid #ccc; }
  .items tr { break-inside: avoid; }
  .tot { margin: 12pt 0 0 auto; } .tot td { padding: 1.5pt 0 1.5pt 28pt; } .tot .due td { font-weight: bold; }
  .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'physical-therapy-two-pages',
  font: 'DejaVu Sans',
  features: 'thirty lines whose table runs onto page 2 with its heading repeated; Units and Mod columns; credits as columns (Ins Pmt, Ins Adj, Pt Pmt); a "Pt Resp" column left to pay; unpaid lines with empty credit cells; MM/DD/YYYY',
  content,
  layout,
};
