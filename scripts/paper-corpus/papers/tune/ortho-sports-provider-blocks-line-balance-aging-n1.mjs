// An orthopedic and sports-medicine group's statement to a parent: charges
// grouped under a strip per provider and clinic, each charge with its own
// insurance payment, adjustment and parent payment columns and what is left on
// it, a brace billed with a side modifier, an injection drug by units, and an
// aging row under the totals.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const WHITFIELD = 'Dana Whitfield, MD';
const OSEI = 'Kwame Osei, PA-C';
const LARKIN = 'Maren Larkin, DPT';
const items = [
  { date: '2025-08-04', code: '99204', desc: 'New patient office visit, moderate', qty: 1, charge: 315.00, insPaid: 168.42, adjustment: 96.58, doctor: WHITFIELD },
  { date: '2025-08-04', code: '73110', modifiers: ['RT'], desc: 'X-ray wrist, 3+ views', qty: 1, charge: 142.00, insPaid: 61.30, adjustment: 55.70, doctor: WHITFIELD },
  { date: '2025-08-04', code: 'L3908', modifiers: ['RT'], desc: 'Wrist hand orthosis, prefabricated', qty: 1, charge: 96.00, insPaid: 38.24, adjustment: 28.76, doctor: WHITFIELD },
  { date: '2025-08-25', code: '99213', desc: 'Established patient office visit', qty: 1, charge: 185.00, insPaid: 79.10, adjustment: 65.90, patientPaid: 40.00, doctor: WHITFIELD },
  { date: '2025-08-25', code: '20605', modifiers: ['RT'], desc: 'Arthrocentesis/injection, intermediate joint', qty: 1, charge: 238.00, insPaid: 74.88, adjustment: 121.12, doctor: WHITFIELD },
  { date: '2025-08-25', code: 'J3301', desc: 'Triamcinolone acetonide, per 10 mg', qty: 4, charge: 36.00, insPaid: 6.40, adjustment: 27.60, doctor: WHITFIELD },
  { date: '2025-09-08', code: '99213', desc: 'Established patient office visit', qty: 1, charge: 185.00, insPaid: 0, adjustment: 65.90, patientPaid: 40.00, doctor: OSEI },
  { date: '2025-09-10', code: '97161', modifiers: ['GP'], desc: 'PT evaluation, low complexity', qty: 1, charge: 160.00, insPaid: 0, adjustment: 58.35, doctor: LARKIN },
  { date: '2025-09-10', code: '97110', modifiers: ['GP'], desc: 'Therapeutic exercise, each 15 min', qty: 2, charge: 124.00, doctor: LARKIN },
  { date: '2025-09-17', code: '97110', modifiers: ['GP'], desc: 'Therapeutic exercise, each 15 min', qty: 2, charge: 124.00, doctor: LARKIN },
  { date: '2025-09-17', code: '97140', modifiers: ['GP', '59'], desc: 'Manual therapy, each 15 min', qty: 1, charge: 68.00, doctor: LARKIN },
];
const groups = [
  { doctor: WHITFIELD, role: 'Sports Medicine', clinic: 'Westlake Clinic' },
  { doctor: OSEI, role: 'Physician Assistant', clinic: 'Westlake Clinic' },
  { doctor: LARKIN, role: 'Physical Therapy', clinic: 'Cedar Point Rehab' },
];
const totals = statementTotals(items);
// How long each part of the balance has been owed, by date of service.
const aging = { current: 0, d30: 0, d60: 0, d90: 0 };
for (const item of items) {
  const left = cents((item.charge || 0) - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
  aging[item.date < '2025-09-01' ? 'd30' : 'current'] = cents(aging[item.date < '2025-09-01' ? 'd30' : 'current'] + left);
}

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Ridge Orthopaedics & Sports Medicine',
    practiceAddress: ['2250 Alder Bluff Pkwy, Suite 300', 'Boise, ID 83709'],
    practicePhone: '(208) 555-0147',
    tin: '82-4417093',
    guarantor: 'Ellen Nakashima',
    patient: 'Jordan Nakashima',
    account: '004418207',
    statementDate: '2025-10-03',
    dueDate: '2025-10-28',
    insurance: 'Sawtooth Mutual PPO',
    ...totals,
  },
  lines: items,
  aging,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true }));
  const left = (item) => cents((item.charge || 0) - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
  const rows = groups.map((g) => {
    const mine = c.lines.filter((item) => item.doctor === g.doctor);
    return `<tr class="grp"><td colspan="11">${esc(g.doctor)} &nbsp;&middot;&nbsp; ${esc(g.role)} &nbsp;&middot;&nbsp; ${esc(g.clinic)}</td></tr>
${mine.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc((item.modifiers || []).join(' '))}</td><td>${esc(item.desc)}</td><td class="c">${item.qty}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td><td class="amt">${m(left(item))}</td><td class="st">${item.insPaid === undefined ? 'Filed 09/19' : ''}</td></tr>`).join('\n')}`;
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)} &nbsp; Fed Tax ID ${esc(h.tin)}</div></div>
<table class="box"><tr><th>Statement Date</th><th>Account No.</th></tr><tr><td>${date(h.statementDate, 'mdy')}</td><td>${esc(h.account)}</td></tr>
<tr><th>Please Pay By</th><th>Amount Due</th></tr><tr><td>${date(h.dueDate, 'mdy')}</td><td class="due">$${m(h.balanceDue)}</td></tr></table></div>
<table class="who"><tr><td><div class="lbl">Responsible Party</div>${esc(h.guarantor)}<br>418 W Hillcrest Dr<br>Meridian, ID 83642</td>
<td><div class="lbl">Patient</div>${esc(h.patient)}<br>DOB 03/11/2009</td><td><div class="lbl">Primary Insurance</div>${esc(h.insurance)}<br>ID SMX771820455</td></tr></table>
<table class="items"><thead><tr><th>Date</th><th>Proc</th><th>Mod</th><th>Description</th><th class="c">Units</th><th class="amt">Charges</th><th class="amt">Ins<br>Payments</th><th class="amt">Adjust-<br>ments</th><th class="amt">Patient<br>Payments</th><th class="amt">Line<br>Balance</th><th>Status</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="5">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${m(h.balanceDue)}</td><td></td></tr></tbody></table>
<table class="aging"><tr><th>Current</th><th>31-60 Days</th><th>61-90 Days</th><th>Over 90 Days</th><th>Amount Due</th></tr>
<tr><td>${m(c.aging.current)}</td><td>${m(c.aging.d30)}</td><td>${m(c.aging.d60)}</td><td>${m(c.aging.d90)}</td><td><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="msg">Physical therapy visits of September were sent to ${esc(h.insurance)} on 09/19/2025 and are shown at full charge until the plan answers. Copays are collected at check-in. Questions about your bill? Call ${esc(h.practicePhone)}, Monday to Friday 8 to 5.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 13pt; font-weight: bold; margin-bottom: 2pt; }
  .box { border: 1px solid #000; } .box th, .box td { border: 1px solid #000; padding: 2pt 8pt; text-align: center; } .box th { font-size: 7pt; background: #ddd; } .due { font-weight: bold; }
  .who { width: 100%; margin: 10pt 0; } .who td { width: 33%; padding: 0 8pt 0 0; } .lbl { font-size: 7pt; text-transform: uppercase; border-bottom: 1px solid #000; margin-bottom: 2pt; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 1.5pt 3pt; }
  .grp td { background: #ececec; font-weight: bold; padding-top: 4pt; } .c { text-align: center; } .st { font-style: italic; font-size: 7.5pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .aging { margin: 10pt 0 0 auto; } .aging th, .aging td { border: 1px solid #000; padding: 2pt 8pt; text-align: right; } .aging th { font-size: 7pt; }
  .msg { margin-top: 10pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'ortho-sports-provider-blocks-line-balance-aging-n1',
  font: 'Nimbus Roman',
  features: 'orthopedic and sports-medicine group statement to a parent: 2x2 box of statement date, account, pay-by and amount due; responsible party, patient and insurance under ruled small labels; charges in shaded strips per provider and clinic (doctor, PA, therapist); Mod column with one or two modifiers apart by a space; Units column; Ins Payments, Adjustments and Patient Payments columns with empty cells on unpaid lines; Line Balance and Status columns; account totals; aging grid; MM/DD/YYYY',
  content,
  layout,
};
