// An anesthesia practice's bill on A4: each case a row with its start and
// stop times, minutes, base units, time units, total units and the dollar
// conversion factor per unit; modifiers and the physical status in one
// column; payments and adjustments under "Account Activity" in a table of
// their own with a positive Credit column.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RATE = 71.50;
const kase = (day, code, modifiers, desc, start, stop, base) => {
  const [h1, m1] = start.split(':').map(Number);
  const [h2, m2] = stop.split(':').map(Number);
  const minutes = h2 * 60 + m2 - (h1 * 60 + m1);
  const time = Math.round(minutes / 15 * 10) / 10;
  const qty = cents(base + time);
  return { date: day, code, modifiers, desc, start, stop, minutes, base, time, qty, rate: RATE, charge: cents(qty * RATE) };
};
const cases = [
  kase('2025-02-21', '01402', 'AA, P3', 'Anesthesia for total knee arthroplasty', '07:42', '10:03', 7),
  kase('2025-02-21', '01996', 'AA, P3', 'Daily management of epidural infusion', '14:10', '14:25', 3),
];
const credits = [
  { date: '2025-03-02', desc: 'Patient payment, card ending 4471', patientPaid: 35.00 },
  { date: '2025-03-19', desc: 'Ins pmt Keystone Mutual EFT 88301927', insPaid: 842.30 },
  { date: '2025-03-19', desc: 'Keystone Mutual contractual discount', adjLabel: 'Keystone Mutual contractual discount', adjustment: 398.71 },
  { date: '2025-04-02', desc: 'Refund to patient, card ending 4471', charge: 35.00 },
];
const items = [...cases, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Allegheny Valley Anesthesiologists, LLC',
    practiceAddress: ['PO Box 6610', 'Pittsburgh, PA 15212'],
    doctor: 'Henrike Soto-Vail, MD',
    npi: '1730584226',
    patient: 'Benedikt Oyelaran',
    account: 'AVA-512096',
    statementDate: '2025-04-10',
    insurance: 'Keystone Mutual Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdy-dash');
  const caseRows = c.lines.filter((item) => item.base !== undefined).map((item) => `<tr><td class="nowrap">${d(item.date)}</td><td>${esc(item.code)}</td>`
    + `<td>${esc(item.modifiers.replace(', ', ' '))}</td><td>${esc(item.desc)}</td><td class="c">${item.start}</td><td class="c">${item.stop}</td>`
    + `<td class="amt">${item.minutes}</td><td class="amt">${item.base}</td><td class="amt">${item.time.toFixed(1)}</td><td class="amt">${item.qty.toFixed(1)}</td>`
    + `<td class="amt">${m(item.rate)}</td><td class="amt">${m(item.charge)}</td></tr>`);
  const activity = c.lines.filter((item) => item.base === undefined).map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td class="nowrap">${d(item.date)}</td><td>${esc(item.desc)}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? m(credit) : ''}</td></tr>`;
  });
  const body = `<div class="mast"><div class="gn">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>NPI ${esc(h.npi)}</div></div>
<h1>Anesthesia Services Bill</h1>
<table class="info"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Account</td><td>${esc(h.account)}</td></tr>
<tr><td>Anesthesiologist</td><td>${esc(h.doctor)}</td><td>Billing date</td><td>${d(h.statementDate)}</td></tr>
<tr><td>Surgeon</td><td>Dr. Cornelius Abara</td><td>Insurance on file</td><td>${esc(h.insurance)}</td></tr>
<tr><td>Facility</td><td>Three Rivers Orthopedic Hospital</td><td></td><td></td></tr></table>
<h2>Anesthesia Cases</h2>
<table class="cases"><tr><th>Date</th><th>ASA<br>Code</th><th>Modifiers</th><th>Procedure</th><th class="c">Start</th><th class="c">Stop</th><th class="amt">Min</th>
<th class="amt">Base<br>Units</th><th class="amt">Time<br>Units</th><th class="amt">Total<br>Units</th><th class="amt">$ per<br>Unit</th><th class="amt">Charge</th></tr>
${caseRows.join('\n')}</table>
<h2>Account Activity</h2>
<table class="act"><tr><th>Posted</th><th>Description</th><th class="amt">Debit</th><th class="amt">Credit</th></tr>
${activity.join('\n')}</table>
<table class="sum"><tr><td>Charges and debits</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr><tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr><tr class="b"><td>Amount you owe now</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">Time units are minutes of anesthesia time divided by 15, to one decimal place. Your $35.00 card payment of March 2 was meant
for another family member's account and was returned to your card; the refund is shown as a debit.</p>`;
  return page({
    title: 'Anesthesia Services Bill', font, size: '8.5pt', margin: '16mm 14mm', paper: 'A4', body, css: `
  .mast { text-align: center; } .gn { font-size: 13pt; font-weight: bold; } h1 { font-size: 12pt; text-align: center; margin: 8pt 0; }
  h2 { font-size: 10pt; margin: 12pt 0 3pt; border-bottom: 1px solid #000; }
  .info td { padding: 1.5pt 12pt 1.5pt 0; } .info td:nth-child(odd) { font-weight: bold; }
  .cases, .act { width: 100%; } .cases th, .act th { font-size: 7.5pt; vertical-align: bottom; padding: 2pt; border-bottom: 1px solid #666; }
  .cases td, .act td { padding: 3pt 2pt; } .c { text-align: center; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 24pt; } .sum .b td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'anesthesia-minutes-conversion-factor-activity',
  font: 'DejaVu Serif',
  features: 'anesthesia bill on A4: cases with start/stop times, minutes, base, time (to a tenth) and total units, $ per unit and charge; modifiers with the physical status in one column; Account Activity table of debits and positive credits with a refund as a debit; MM-DD-YYYY',
  content,
  layout,
};
