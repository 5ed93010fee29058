// A teaching hospital's detail bill from a large integrated system: the
// account facts as a column of right-aligned labels beside their values; one
// "Txn Amount" column holding charges and, with a leading minus, the
// payments and adjustments posted as rows of their own, a "Running Bal"
// beside it; a Dept and a Rev column before the procedure, whose modifier is
// printed joined to it ("96374-59"); ISO dates; the table runs onto page 2
// with its heading repeated; the summary and an estimate in a sentence.
import { money, esc } from '../../format.mjs';
import { statementTotals, runningBalances, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const rows = [
  ['2026-02-03', 'ED', '0450', '99284', '', 'ED VISIT MOD-HIGH COMPLEXITY', 1, 1688.00],
  ['2026-02-03', 'LAB', '0300', '36415', '', 'VENIPUNCTURE ROUTINE', 1, 28.00],
  ['2026-02-03', 'LAB', '0301', '80053', '', 'METABOLIC PANEL COMPREHENSIVE', 1, 241.00],
  ['2026-02-03', 'LAB', '0301', '83690', '', 'LIPASE', 1, 96.00],
  ['2026-02-03', 'LAB', '0305', '85025', '', 'HEMOGRAM W/DIFF AUTOMATED', 1, 124.00],
  ['2026-02-03', 'LAB', '0300', '81003', '', 'URINALYSIS AUTO W/O SCOPE', 1, 47.00],
  ['2026-02-03', 'CT', '0350', '74177', '', 'CT ABD & PELVIS W/CONTRAST', 1, 4320.00],
  ['2026-02-03', 'PHARM', '0636', 'Q9967', '', 'LOCM 300-399MG/ML IODINE 1ML', 100, 0.85],
  ['2026-02-03', 'ED', '0260', '96374', '', 'IV PUSH SINGLE/INITIAL DRUG', 1, 362.00],
  ['2026-02-03', 'ED', '0260', '96375', '', 'IV PUSH EACH ADDL SEQ DRUG', 2, 141.00],
  ['2026-02-03', 'PHARM', '0636', 'J2270', '', 'MORPHINE SULFATE INJ 10MG', 1, 22.40],
  ['2026-02-03', 'PHARM', '0636', 'J2405', '', 'ONDANSETRON HCL INJ 1MG', 4, 8.65],
  ['2026-02-03', 'PHARM', '0258', '', '', 'LACTATED RINGERS 1000ML', 2, 61.00],
  ['2026-02-04', 'OR', '0360', '44970', '', 'LAPAROSCOPIC APPENDECTOMY', 1, 9840.00],
  ['2026-02-04', 'OR', '0370', '', '', 'ANESTHESIA GENERAL PER 15 MIN', 5, 286.00],
  ['2026-02-04', 'PHARM', '0250', '', '', 'PROPOFOL 200MG/20ML VIAL', 2, 38.50],
  ['2026-02-04', 'PHARM', '0636', 'J0690', '', 'CEFAZOLIN SODIUM INJ 500MG', 4, 14.20],
  ['2026-02-04', 'PHARM', '0636', 'J1170', '', 'HYDROMORPHONE INJ TO 4MG', 2, 31.75],
  ['2026-02-04', 'SUPPLY', '0272', '', '', 'TROCAR BLADELESS 12MM', 2, 164.00],
  ['2026-02-04', 'SUPPLY', '0278', '', '', 'ENDO STAPLER RELOAD 45MM', 3, 412.00],
  ['2026-02-04', 'PATH', '0310', '88304', '', 'TISSUE EXAM BY PATHOLOGIST', 1, 318.00],
  ['2026-02-04', 'RR', '0710', '', '', 'RECOVERY ROOM FIRST HOUR', 1, 1120.00],
  ['2026-02-04', 'RR', '0710', '', '', 'RECOVERY ROOM EA ADDL 30 MIN', 2, 365.00],
  ['2026-02-04', 'ED', '0260', '96374', '59', 'IV PUSH SINGLE/INITIAL DRUG', 1, 362.00],
  ['2026-02-04', 'RB', '0122', '', '', 'SEMI-PRIVATE SURGICAL ROOM', 1, 2875.00],
  ['2026-02-05', 'PHARM', '0250', '', '', 'OXYCODONE HCL 5MG TAB', 4, 4.10],
  ['2026-02-05', 'PHARM', '0250', '', '', 'ACETAMINOPHEN 500MG TAB', 4, 1.95],
  ['2026-02-05', 'LAB', '0305', '85025', '', 'HEMOGRAM W/DIFF AUTOMATED', 1, 124.00],
  ['2026-02-05', 'LAB', '0301', '80048', '', 'METABOLIC PANEL BASIC', 1, 168.00],
  ['2026-02-05', 'PT', '0424', '97161', 'GP', 'PT EVAL LOW COMPLEXITY', 1, 295.00],
  ['2026-02-05', 'RB', '0122', '', '', 'SEMI-PRIVATE SURGICAL ROOM', 1, 2875.00],
  ['2026-02-06', 'PHARM', '0250', '', '', 'OXYCODONE HCL 5MG TAB', 2, 4.10],
];
const charges = rows.map(([day, dept, rev, code, mod, desc, qty, unit]) => ({
  date: day, dept, rev, code: code || rev, modifiers: mod, desc, qty, charge: cents(qty * unit),
}));
const total = charges.reduce((s, item) => cents(s + item.charge), 0);
const credits = [
  { date: '2026-01-30', desc: 'PRE-ADMISSION DEPOSIT', patientPaid: 500.00 },
  { date: '2026-03-02', desc: 'INS PAYMENT GREAT LAKES MUTUAL', insPaid: cents(total * 0.43) },
  { date: '2026-03-02', desc: 'CONTRACTUAL DISCOUNT GREAT LAKES MUTUAL', adjustment: cents(total * 0.49) },
];
credits.forEach((item) => { if (item.adjustment) item.adjLabel = item.desc; });
// The deposit was taken before the stay; the system posts it first.
const items = [credits[0], ...charges, credits[1], credits[2]];
const balances = runningBalances(items);
const dept = new Map(charges.map((item) => [item, item.dept]));
items.forEach((item) => { delete item.dept; });

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeshore University Hospital',
    practiceAddress: ['2200 North Lakeshore Boulevard', 'Milwaukee, WI 53211'],
    practicePhone: '(414) 555-0147',
    patient: 'Tobias Wrenfield',
    guarantor: 'Mara Wrenfield',
    account: '6600419873',
    statementDate: '2026-03-09',
    dueDate: '2026-04-03',
    insurance: 'Great Lakes Mutual',
    visitFrom: '2026-02-03',
    visitTo: '2026-02-06',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const amount = (item) => (item.charge ? m(item.charge) : money(item.insPaid || item.adjustment || item.patientPaid, { credit: 'minus' }, true));
  const row = (item, i) => `<tr><td>${item.date}</td><td>${esc(dept.get(item) || '')}</td><td>${esc(item.rev || '')}</td>`
    + `<td>${esc(item.rev && item.code !== item.rev ? item.code + (item.modifiers ? `-${item.modifiers}` : '') : '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${amount(item)}</td><td class="amt">${m(balances[i])}</td></tr>`;
  const label = (name, value) => `<tr><td class="lab">${name}</td><td>${esc(value)}</td></tr>`;
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>Hospital Billing</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div><div>${esc(h.practicePhone)}</div></div>
<table class="labs">${label('Detail Bill Date', h.statementDate)}${label('Guarantor', h.guarantor)}${label('Patient', h.patient)}${label('Account', h.account)}
${label('Admit', h.visitFrom)}${label('Discharge', h.visitTo)}${label('Primary Coverage', h.insurance)}${label('Pay By', h.dueDate)}</table></div>
<h2>Detail of Hospital Services</h2>
<table class="txn"><thead><tr><th>Date</th><th>Dept</th><th>Rev</th><th>Proc-Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Txn Amount</th><th class="amt">Running Bal</th></tr></thead>
<tbody>${items.map(row).join('\n')}</tbody></table>
<table class="labs tot">${label('Total Charges', m(h.totalCharges))}${label('Insurance Payments', money(h.totalInsPaid, {}, true))}
${label('Adjustments', money(h.totalAdjustments, {}, true))}${label('Patient Payments', money(h.totalPatientPaid, {}, true))}${label('Patient Balance', m(h.balanceDue))}</table>
<p>${esc(h.insurance)} has processed this stay. Of the balance of ${money(h.balanceDue, { dollar: true })}, nothing further is expected from insurance. Payment plans are available; call ${esc(h.practicePhone)}.</p>`;
  return page({
    title: 'Detail Bill', font, size: '9pt', paper: 'Letter', margin: '0.6in 0.6in', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; }
  .labs td { padding: 0.8pt 5pt; } .labs .lab { text-align: right; font-weight: bold; } h2 { font-size: 10pt; margin: 10pt 0 4pt; }
  .txn { width: 100%; } .txn th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; } .txn td { padding: 2.6pt 3pt; } .txn td:first-child, .txn td:nth-child(4) { white-space: nowrap; }
  .tot { margin: 8pt 0 0 auto; } .tot td:last-child { text-align: right; }`,
  });
}

export default {
  name: 'hospital-iso-dept-signed-txn-right-labels',
  font: 'DejaVu Serif',
  features: 'hospital detail bill: account facts as right-aligned labels beside values; Date, Dept, Rev, Proc-Mod (modifier joined "96374-59"), revenue-only rows with no procedure; one Txn Amount column with a pre-admission deposit, insurance payment and contractual discount as rows with a leading minus; Running Bal; table over two pages with its heading again; guarantor apart from patient; summary as right-aligned labels; ISO dates',
  content,
  layout,
};
