// An ambulance service's bill for one transport: the trip's facts (run
// number, date of transport, pickup, destination, insurance) as small labels
// over values in a row of boxed cells; base rate and loaded mileage with the
// origin/destination modifier in a column; the insurance payment, the
// contractual allowance and a patient payment posted as rows in the same
// Amount column in parentheses; a tear-off stub at the foot with account,
// patient and amount due.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-08-09';
const MILES = 17.4;
const items = [
  { date: DAY, code: 'A0427', modifiers: 'RH', desc: 'ALS emergency transport, level 1', qty: 1, charge: 1875.00 },
  { date: DAY, code: 'A0425', modifiers: 'RH', desc: 'Ground mileage, per statute mile', qty: MILES, charge: cents(MILES * 31.50) },
  { date: DAY, code: 'A0398', desc: 'ALS routine disposable supplies', qty: 1, charge: 95.00 },
  { date: DAY, code: 'J2405', desc: 'Ondansetron injection, per 1 mg', qty: 4, charge: 48.00 },
  { date: '2025-09-12', desc: 'Payment - Granite Ridge Health Plan', insPaid: 1183.36 },
  { date: '2025-09-12', desc: 'Contractual allowance', adjustment: 892.47, adjLabel: 'Contractual allowance' },
  { date: '2025-09-30', desc: 'Patient payment - thank you', patientPaid: 150.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Tri-County Emergency Medical Services',
    practiceAddress: ['220 Firehouse Lane', 'Laconia, NH 03246'],
    practicePhone: '603-555-0190',
    npi: '1386042975',
    patient: 'Wilhelmina Ostrowski',
    account: 'TC25-040817',
    statementDate: '2025-10-14',
    dueDate: '2025-11-10',
    insurance: 'Granite Ridge Health Plan',
    visitFrom: DAY,
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, credit: 'paren' }, true);
  const d = (iso) => date(iso, 'mdy');
  const rows = c.lines.map((item) => {
    const credit = item.insPaid ?? item.adjustment ?? item.patientPaid;
    return `<tr class="${item.charge ? '' : 'cr'}"><td>${d(item.date)}</td><td>${esc(item.code || '')}</td><td class="c">${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="c">${item.qty ?? ''}</td>
<td class="amt">${item.charge ? money(item.charge, { dollar: true }) : m(credit)}</td></tr>`;
  }).join('\n');
  const cell = (label, value, cls = '') => `<td class="${cls}"><div class="l">${esc(label)}</div><div class="v">${value}</div></td>`;
  const body = `<div class="top"><div><div class="pn">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Billing questions ${esc(h.practicePhone)} &middot; NPI ${esc(h.npi)}</div></div>
<div class="sd"><div class="big">PATIENT INVOICE</div><div>Invoice date ${d(h.statementDate)}</div></div></div>
<table class="strip"><tr>${cell('Run number', '25-040817')}${cell('Date of transport', d(h.visitFrom))}${cell('Patient', esc(h.patient))}${cell('Account', esc(h.account))}</tr>
<tr>${cell('Picked up at', 'Residence, 41 Winnisquam Rd, Belmont NH')}${cell('Taken to', 'Lakes Region General Hospital, ED', '')}${cell('Insurance billed', esc(h.insurance))}${cell('Level of service', 'ALS 1 Emergency')}</tr></table>
<table class="t"><thead><tr><th>Date</th><th>HCPCS</th><th class="c">Mod</th><th>Description</th><th class="c">Units</th><th class="amt">Amount</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="5">Total charges</td><td class="amt">${money(h.totalCharges, { dollar: true })}</td></tr>
<tr class="tot due"><td colspan="5">Balance due from patient</td><td class="amt">${money(h.balanceDue, { dollar: true })}</td></tr></tbody></table>
<p class="note">Modifier RH: residence to hospital. Mileage is billed from the point of pickup to the destination, loaded miles only. ${esc(h.insurance)} processed this claim and applied ${money(400.00, { dollar: true })} to your deductible and ${money(h.balanceDue + 150 - 400, { dollar: true })} coinsurance. If you have other insurance, call us so we can bill it.</p>
<p class="note">Financial assistance is available for residents of our service towns. Ask for an application.</p>
<div class="cut">&#9986; - - - - - - - - - - - - - - - - - - - - - - Detach and return this portion with your payment - - - - - - - - - - - - - - - - - - - - - -</div>
<div class="stub"><div class="sl"><div class="pn2">${esc(h.practice)}</div><div>PO Box 1120</div><div>Concord, NH 03302-1120</div>
<div class="chk">Make checks payable to Tri-County EMS</div></div>
<table class="sg"><tr><td class="l">Account</td><td>${esc(h.account)}</td></tr><tr><td class="l">Patient</td><td>${esc(h.patient)}</td></tr><tr><td class="l">Due by</td><td>${d(h.dueDate)}</td></tr>
<tr class="due"><td class="l">Amount due</td><td>${money(h.balanceDue, { dollar: true })}</td></tr><tr><td class="l">Amount paid</td><td class="blank"></td></tr></table></div>`;
  return page({
    title: 'Ambulance Invoice', font, size: '8.4pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 3px double #8b1a1a; padding-bottom: 5pt; } .pn { font-size: 13pt; font-weight: bold; color: #8b1a1a; }
  .sd { text-align: right; } .big { font-size: 12pt; font-weight: bold; letter-spacing: 1pt; }
  .strip { width: 100%; margin: 10pt 0; } .strip td { border: 1px solid #777; padding: 3pt 5pt; width: 25%; } .strip .l { font-size: 6.5pt; text-transform: uppercase; color: #555; } .strip .v { font-weight: bold; }
  .t { width: 100%; } .t th { background: #8b1a1a; color: #fff; padding: 3pt 4pt; } .t td { padding: 2.5pt 4pt; border-bottom: 0.5px solid #ddd; } .c { text-align: center; }
  .cr td { font-style: italic; } .tot td { font-weight: bold; border-bottom: none; } .tot.due td { border-top: 1.5px solid #000; font-size: 10pt; }
  .note { font-size: 7.6pt; } .cut { margin: 26pt 0 8pt; font-size: 7pt; text-align: center; white-space: nowrap; overflow: hidden; }
  .stub { display: flex; justify-content: space-between; } .pn2 { font-weight: bold; } .chk { margin-top: 6pt; font-style: italic; }
  .sg td { border: 1px solid #777; padding: 3pt 8pt; min-width: 1.3in; } .sg .l { font-size: 7pt; text-transform: uppercase; background: #f2f2f2; } .sg .due td { font-weight: bold; font-size: 10pt; } .blank { height: 16pt; }`,
  });
}

export default {
  name: 'ambulance-trip-strip-bottom-stub-q1',
  font: 'DejaVu Serif',
  features: 'ambulance service invoice for one transport: two rows of boxed cells with small upper-case labels over values (run number, date of transport, patient, account, picked up at, taken to, insurance billed, level of service); HCPCS with an origin/destination modifier (RH) column and fractional mileage units; insurance payment, contractual allowance and patient payment as rows in one Amount column in parentheses with $; total charges and balance due rows; deductible and coinsurance in a sentence; tear-off stub at the foot (account, patient, due by, amount due, amount paid); MM/DD/YYYY',
  content,
  layout,
};
