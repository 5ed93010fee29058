// A hospital's itemized statement whose lines are grouped by department: a
// department's name on a row of its own at the left of the table (under the
// date column), its lines, then its subtotal; revenue code first, the date
// after the code, quantity, charge and a running balance with thousands
// commas; payments and adjustments as a group of their own with the
// amounts in the same Charges column as credits in parentheses. Two pages;
// the table's heading printed again on the second.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const d = (n) => `2025-04-${String(21 + n).padStart(2, '0')}`;
const groups = [
  ['ROOM AND CARE', [['0111', '', 'PRIVATE MED/SURG ROOM', 0, 1, 2385.00], ['0111', '', 'PRIVATE MED/SURG ROOM', 1, 1, 2385.00], ['0206', '', 'INTERMEDIATE ICU', 2, 1, 4120.00]]],
  ['LABORATORY', [['0300', '80053', 'COMPREHENSIVE METABOLIC', 0, 1, 312.00], ['0300', '85025', 'CBC WITH DIFFERENTIAL', 0, 1, 94.50], ['0301', '83605', 'LACTIC ACID', 1, 2, 177.00],
    ['0306', '87040', 'BLOOD CULTURE AEROBIC', 0, 2, 268.00], ['0302', '84145', 'PROCALCITONIN', 1, 1, 211.75]]],
  ['RADIOLOGY', [['0320', '71045', 'XR CHEST 1 VIEW', 0, 1, 186.00], ['0352', '74177', 'CT ABD & PELVIS W CONTRAST', 1, 1, 3264.00]]],
  ['PHARMACY', [['0250', '', 'PHARMACY GENERAL', 0, 12, 418.80], ['0636', 'J0696', 'CEFTRIAXONE 250 MG', 1, 8, 154.40], ['0636', 'J3370', 'VANCOMYCIN 500 MG', 1, 6, 322.20],
    ['0258', '', 'IV SOLUTIONS', 2, 5, 287.50]]],
  ['RESPIRATORY THERAPY', [['0410', '94640', 'AIRWAY INHALATION TREATMENT', 1, 4, 356.00], ['0460', '94760', 'PULSE OXIMETRY SINGLE', 2, 3, 75.00]]],
];
const charges = groups.flatMap(([dept, rows]) => rows.map(([rev, cpt, desc, day, qty, charge]) => ({ dept, rev, date: d(day), code: cpt || rev, desc, qty, charge })));
const credits = [
  { dept: 'PAYMENTS AND ADJUSTMENTS', date: '2025-05-19', desc: 'BLUE MESA HEALTH INS PAYMENT', insPaid: 6842.10 },
  { dept: 'PAYMENTS AND ADJUSTMENTS', date: '2025-05-19', desc: 'BLUE MESA CONTRACTUAL ADJ', adjLabel: 'BLUE MESA CONTRACTUAL ADJ', adjustment: 7911.65 },
  { dept: 'PAYMENTS AND ADJUSTMENTS', date: '2025-06-02', desc: 'PATIENT PAYMENT CHECK 4471', patientPaid: 500.00 },
];
const items = [...charges, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Mesa Verde General Hospital',
    practiceAddress: ['1200 Canyon Rim Road', 'Durango, CO 81301'],
    practicePhone: '(970) 555-0188',
    patient: 'Reginald P. Oyelaran',
    account: '40018822937',
    statementDate: '2025-06-10',
    visitFrom: d(0),
    visitTo: d(2),
    insurance: 'Blue Mesa Health Insurance',
    ...statementTotals(items),
  },
  lines: items.map(({ dept, rev, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(items);
  const m = (value) => money(value, { comma: true });
  const head = '<thead><tr><th>Rev</th><th>CPT/HCPCS</th><th>Svc Date</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Balance</th></tr></thead>';
  const rows = [];
  for (const dept of [...new Set(items.map((item) => item.dept))]) {
    const mine = items.filter((item) => item.dept === dept);
    rows.push(`<tr class="dept"><td colspan="7">${esc(dept)}</td></tr>`);
    for (const item of mine) {
      const credit = item.insPaid || item.adjustment || item.patientPaid;
      const amount = item.charge ? m(item.charge) : money(credit, { comma: true, credit: 'paren' }, true);
      rows.push(`<tr><td>${esc(item.rev || '')}</td><td>${esc(item.charge && item.code !== item.rev ? item.code : '')}</td><td>${date(item.date, 'dmon')}</td>`
        + `<td>${esc(item.desc)}</td><td class="amt">${item.qty || ''}</td><td class="amt">${amount}</td><td class="amt">${m(balances[items.indexOf(item)])}</td></tr>`);
    }
    const total = sum(mine, 'charge') || -(sum(mine, 'insPaid') + sum(mine, 'adjustment') + sum(mine, 'patientPaid'));
    rows.push(`<tr class="sub"><td colspan="5">Subtotal ${esc(dept.toLowerCase())}</td><td class="amt">${money(total, { comma: true, credit: 'paren' })}</td><td></td></tr>`);
  }
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Customer Service ${esc(h.practicePhone)}</div></div>
<div class="r"><div class="t">ITEMIZED STATEMENT</div>
<table class="facts"><tr><td>Patient:</td><td>${esc(h.patient)}</td></tr><tr><td>Account #:</td><td>${esc(h.account)}</td></tr>
<tr><td>Admit Date:</td><td>${date(h.visitFrom, 'dmon')}</td></tr><tr><td>Discharge Date:</td><td>${date(h.visitTo, 'dmon')}</td></tr>
<tr><td>Statement Date:</td><td>${date(h.statementDate, 'dmon')}</td></tr><tr><td>Insurance:</td><td>${esc(h.insurance)}</td></tr></table></div></div>
<table class="items">${head}<tbody>${rows.join('\n')}</tbody></table>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance Payments</td><td class="amt">(${m(h.totalInsPaid)})</td></tr>
<tr><td>Adjustments</td><td class="amt">(${m(h.totalAdjustments)})</td></tr><tr><td>Patient Payments</td><td class="amt">(${m(h.totalPatientPaid)})</td></tr>
<tr class="due"><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>`;
  return page({
    title: 'Itemized Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; } .r { text-align: right; } .t { font-size: 12pt; font-weight: bold; }
  .facts { margin-left: auto; } .facts td { padding: 0 0 0 8pt; text-align: left; }
  .items { width: 100%; margin-top: 14pt; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .dept td { font-weight: bold; padding-top: 8pt; } .sub td { font-style: italic; border-top: 0.5px dotted #000; }
  .sum { margin: 12pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 24pt; } .due td { font-weight: bold; }`,
  });
}

export default {
  name: 'hospital-department-groups-y',
  font: 'Nimbus Mono PS',
  features: 'hospital itemized statement grouped by department: a department row at the left of the table under the first columns, its lines, a subtotal row; revenue code and CPT/HCPCS first, the date after them in DD-MON-YYYY; quantity, charges and a running balance with thousands commas; payments and adjustments as a group of lines with credits in parentheses in the Charges column; two pages with the heading again; labelled facts at the right with colons',
  content,
  layout,
};
