// An anesthesia group's bill laid out case by case: each case opens with a
// band naming the date of surgery, the surgeon (who does not bill here) and
// the facility, then one row per member of the care team with the role, the
// ASA code and its service, the modifiers in one cell ("QK P2"), start and stop times, minutes,
// base, time and total units and the charge. Insurance payments,
// adjustments and the patient's payment are in an account-activity table of
// their own with a tight CR ("412.18CR").
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const RATE = 68;
// One care-team member's part of a case: time units are minutes / 15 to a tenth.
const member = (day, doctor, role, code, modifiers, start, stop, minutes, base, share) => {
  const time = Math.round((minutes / 15) * 10) / 10;
  const qty = Math.round((base + time) * 10) / 10;
  return { date: day, code, modifiers, desc: DESC[code], doctor, role, start, stop, minutes, base, time, qty, charge: cents(qty * RATE * share) };
};
const DESC = { '00790': 'Anes upper abdominal laparoscopy', '01967': 'Anes neuraxial labor analgesia' };
const cases = [
  {
    day: '2025-06-09', surgeon: 'Dr. Celeste Amundsen', facility: 'Northgate Surgical Hospital',
    team: [
      member('2025-06-09', 'Viktor Lindqvist, MD', 'Medical direction', '00790', ['QK', 'P2'], '07:42', '09:23', 101, 7, 0.5),
      member('2025-06-09', 'Shauna Pettigrew, CRNA', 'CRNA, directed', '00790', ['QX', 'P2'], '07:42', '09:23', 101, 7, 0.5),
    ],
  },
  {
    day: '2025-06-21', surgeon: 'Dr. Imani Okafor (obstetrics)', facility: 'Northgate Surgical Hospital L&D',
    team: [member('2025-06-21', 'Viktor Lindqvist, MD', 'Personally performed', '01967', ['AA', 'P1'], '14:05', '19:50', 345, 5, 1)],
  },
];
const charges = cases.flatMap((item) => item.team);
const activity = [
  { date: '2025-07-18', desc: 'Insurance payment - Summit Crest Health (case of 06/09)', insPaid: 571.42 },
  { date: '2025-07-18', desc: 'Contractual adjustment - Summit Crest Health', adjLabel: 'Contractual adjustment - Summit Crest Health', adjustment: 240.18 },
  { date: '2025-07-30', desc: 'Insurance payment - Summit Crest Health (case of 06/21)', insPaid: 956.80 },
  { date: '2025-07-30', desc: 'Contractual adjustment - Summit Crest Health', adjLabel: 'Contractual adjustment - Summit Crest Health', adjustment: 767.20 },
  { date: '2025-08-11', desc: 'Patient payment - online', patientPaid: 150.00 },
];
const items = [...charges.map(({ role, ...item }) => item), ...activity];

const content = {
  kind: 'statement',
  header: {
    practice: 'Front Range Anesthesia Consultants',
    practiceAddress: ['6500 Wadsworth Blvd, Suite 210', 'Arvada, CO 80003'],
    practicePhone: '303-555-0145',
    tin: '84-1573920',
    patient: 'Leontyne A. Marchetti',
    guarantor: 'Leontyne A. Marchetti',
    account: '00418-2261',
    statementDate: '2025-08-20',
    dueDate: '2025-09-15',
    insurance: 'Summit Crest Health',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'crtight' }, true);
  const block = (item) => `<tr class="band"><td colspan="12">Date of Surgery ${date(item.day, 'mdy')} · Surgeon: ${esc(item.surgeon)} · Location: ${esc(item.facility)}</td></tr>
${item.team.map((row) => `<tr><td>${esc(row.doctor)}</td><td>${esc(row.role)}</td><td>${esc(row.code)}</td><td>${esc(row.desc)}</td><td>${esc(row.modifiers.join(' '))}</td><td>${row.start}</td><td>${row.stop}</td>`
    + `<td class="amt">${row.minutes}</td><td class="amt">${row.base}</td><td class="amt">${row.time.toFixed(1)}</td><td class="amt">${row.qty.toFixed(1)}</td><td class="amt">${m(row.charge)}</td></tr>`).join('\n')}`;
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const body = `<div class="head"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Tax ID ${esc(h.tin)} · ${esc(h.practicePhone)}</div></div>
<div class="facts"><div>Statement Date <b>${date(h.statementDate, 'mdy')}</b></div><div>Account <b>${esc(h.account)}</b></div><div>Due By <b>${date(h.dueDate, 'mdy')}</b></div></div></div>
<p class="who">Patient: <b>${esc(h.patient)}</b> &nbsp; Responsible Party: <b>${esc(h.guarantor)}</b> &nbsp; Insurance: <b>${esc(h.insurance)}</b></p>
<p class="note">We bill only for anesthesia. Your surgeon and the hospital send their own bills. Anesthesia is billed in units: base units for the procedure plus one time unit for each 15 minutes, at $${RATE}.00 a unit; a directed case is shared between the anesthesiologist and the nurse anesthetist.</p>
<table class="items"><tr><th>Anesthesia Provider</th><th>Role</th><th>ASA</th><th>Anesthesia Service</th><th>Mods</th><th>Start</th><th>Stop</th><th class="amt">Min</th>
<th class="amt">Base Units</th><th class="amt">Time Units</th><th class="amt">Total Units</th><th class="amt">Charge</th></tr>
${cases.map(block).join('\n')}
<tr class="tot"><td colspan="11">Total Anesthesia Charges</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<h3>Account Activity</h3>
<table class="act"><tr><th>Posted</th><th>Transaction</th><th class="amt">Amount</th></tr>
${activity.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.desc)}</td><td class="amt">${cr(credit(item))}</td></tr>`).join('\n')}</table>
<table class="sum"><tr><td>Anesthesia Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr><tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Your Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr><tr class="due"><td>Balance Due</td><td class="amt">${money(h.balanceDue, { dollar: true, comma: true })}</td></tr></table>`;
  return page({
    title: 'Anesthesia Statement', font, size: '7.5pt', margin: '0.5in', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 3px double #000; padding-bottom: 4pt; } .name { font-size: 13pt; font-weight: bold; }
  .facts { text-align: right; } .who { margin: 8pt 0 4pt; } .note { font-size: 7.5pt; }
  .items { width: 100%; } .items th { background: #dfe7ef; padding: 3pt 2pt; vertical-align: bottom; } .items td { padding: 2pt; }
  .band td { background: #f2f2f2; font-weight: bold; padding-top: 5pt; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  h3 { font-size: 9pt; margin: 12pt 0 3pt; } .act { width: 70%; } .act th { border-bottom: 1px solid #000; padding: 2pt; } .act td { padding: 2pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1.5pt 0 1.5pt 24pt; } .sum .due td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'anesthesia-case-blocks-activity-crtight-w',
  font: 'Liberation Sans',
  features: 'anesthesia bill case by case: a band per case with the date of surgery, a surgeon who does not bill and the location; care-team rows (provider first, role, ASA code, service, QK/QX/AA with P-status in one cell, start, stop, minutes, base, time and total units with a tenth, charge); unit rate in a sentence; an account-activity table of insurance payments, adjustments and a patient payment with a tight CR; MM/DD/YYYY',
  content,
  layout,
};
