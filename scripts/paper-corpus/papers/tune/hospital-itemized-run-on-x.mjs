// A hospital's itemized bill over two pages whose table runs on to the second
// page without its heading again: revenue codes, the CPT/HCPCS code after the
// description, left-set headings over right-set amounts, credits as lines in a
// Credits column with parentheses, a running balance, admit and discharge
// dates and totals labelled in the patient's words.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, table, pairRows, lines } from '../../html.mjs';

const ADMIT = '2025-02-10';
const DISCHARGE = '2025-02-13';
const day = (n) => `2025-02-${String(10 + n).padStart(2, '0')}`;
const charges = [
  ['0110', '', 'ROOM & BOARD SEMI-PRIVATE', 3, 2850.00], ['0250', '', 'PHARMACY GENERAL', 6, 184.20], ['0258', '', 'IV SOLUTIONS', 4, 212.00],
  ['0300', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 168.00], ['0300', '85025', 'CBC W/AUTO DIFF', 2, 112.00], ['0301', '82550', 'CK TOTAL', 1, 64.50],
  ['0320', '71046', 'XR CHEST 2 VIEWS', 1, 298.00], ['0350', '74177', 'CT ABDOMEN PELVIS W CONTRAST', 1, 2410.00], ['0360', '44970', 'LAPAROSCOPIC APPENDECTOMY', 1, 8920.00],
  ['0370', '', 'ANESTHESIA', 1, 1875.00], ['0636', 'J2405', 'ONDANSETRON HCL PER 1 MG', 8, 48.00], ['0636', 'J0696', 'CEFTRIAXONE SODIUM 250 MG', 4, 96.40],
  ['0636', 'J2270', 'MORPHINE SULFATE UP TO 10 MG', 3, 37.80], ['0710', '', 'RECOVERY ROOM', 2, 980.00], ['0272', '', 'STERILE SUPPLY', 5, 325.00],
  ['0300', '80048', 'BASIC METABOLIC PANEL', 2, 184.00], ['0250', '', 'PHARMACY GENERAL', 3, 91.35], ['0762', '', 'OBSERVATION ROOM PER HOUR', 6, 720.00],
  ['0300', '85027', 'CBC AUTOMATED', 1, 48.00], ['0420', '97161', 'PT EVALUATION LOW COMPLEXITY', 1, 210.00], ['0250', '', 'PHARMACY TAKE HOME', 1, 22.75],
  ['0636', 'J1885', 'KETOROLAC TROMETHAMINE PER 15 MG', 2, 19.90], ['0272', '', 'DRESSING SUPPLIES', 3, 66.00], ['0300', '87040', 'BLOOD CULTURE', 2, 172.00],
  ['0110', '', 'ROOM & BOARD SEMI-PRIVATE', 1, 950.00], ['0250', '', 'PHARMACY GENERAL', 2, 61.10], ['0320', '71045', 'XR CHEST 1 VIEW', 1, 156.00],
  ['0300', '83690', 'LIPASE', 1, 74.25],
];
const items = [
  ...charges.map(([rev, cpt, desc, qty, charge], i) => ({ date: day(Math.min(3, Math.floor(i / 8))), code: cpt || rev, desc, qty, charge })),
  { date: '2025-03-06', desc: 'INSURANCE PAYMENT CASCADIA HEALTH ALLIANCE', insPaid: 14230.55 },
  { date: '2025-03-06', desc: 'CONTRACTUAL ADJUSTMENT', adjLabel: 'CONTRACTUAL ADJUSTMENT', adjustment: 5302.70 },
  { date: '2025-03-20', desc: 'PATIENT PAYMENT - THANK YOU', patientPaid: 250.00 },
];
const revOf = new Map(charges.map(([rev, cpt, desc]) => [`${cpt || rev}|${desc}`, rev]));
const cptOf = new Map(charges.map(([rev, cpt, desc]) => [`${cpt || rev}|${desc}`, cpt]));

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Aurelia Medical Center',
    practiceAddress: ['2100 Basilica Way', 'Spokane, WA 99204'],
    practicePhone: '1-800-555-0102',
    patient: 'Marcus T. Delgado',
    account: 'H0047715203',
    statementDate: '2025-03-28',
    insurance: 'Cascadia Health Alliance',
    visitFrom: ADMIT,
    visitTo: DISCHARGE,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(c.lines);
  const m = (value) => money(value, { comma: true });
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const columns = [
    { head: 'Date of Svc', value: (item) => date(item.date, 'mdyy') },
    { head: 'Rev Cd', value: (item) => revOf.get(`${item.code}|${item.desc}`) || '' },
    { head: 'Description', value: (item) => item.desc },
    { head: 'CPT/HCPCS', value: (item) => (item.charge ? cptOf.get(`${item.code}|${item.desc}`) : '') },
    { head: 'Qty', cls: 'amt', value: (item) => (item.qty ? String(item.qty) : '') },
    { head: 'Charges', cls: 'amt', value: (item) => (item.charge ? m(item.charge) : '') },
    { head: 'Credits', cls: 'amt', value: (item) => (credit(item) ? money(credit(item), { comma: true, credit: 'paren' }, true) : '') },
    { head: 'Balance', cls: 'amt', value: (item) => m(balances[c.lines.indexOf(item)]) },
  ];
  const body = `<div class="top"><div class="org"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}
<div>Patient Financial Services ${esc(h.practicePhone)}</div></div>
<table class="facts">${pairRows([['Patient Name', h.patient], ['Patient Acct No.', h.account], ['Admit Date', date(h.visitFrom)],
    ['Discharge Date', date(h.visitTo)], ['Statement Date', date(h.statementDate)], ['Insurance', h.insurance]])}</table></div>
<h3>Itemized Statement of Hospital Charges</h3>
${table(columns, c.lines, { cls: 'items' })}
<table class="sum">${[['Total Charges', m(h.totalCharges)], ['Payments from Insurance', m(h.totalInsPaid)], ['Contractual Adjustments', m(h.totalAdjustments)],
    ['Payments from You', m(h.totalPatientPaid)], ['Amount You Owe', `$${m(h.balanceDue)}`]].map(([label, value]) => `<tr><td>${esc(label)}</td><td class="amt">${esc(value)}</td></tr>`).join('')}</table>
<p class="note">Credits are shown in parentheses. Your physicians bill separately for their services.</p>`;
  return page({
    title: 'Itemized Statement', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; } .org .name { font-size: 14pt; font-weight: bold; }
  .facts td { padding: 1pt 6pt; } .facts td.label { font-weight: bold; }
  h3 { font-size: 10pt; margin: 12pt 0 4pt; }
  .items { width: 100%; } .items thead { display: table-row-group; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; text-align: left; }
  .items td { padding: 2.5pt 4pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 30pt; } .note { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'hospital-itemized-run-on-x',
  font: 'DejaVu Serif',
  features: 'two pages, the table runs on to page 2 without its heading; revenue code column and the CPT/HCPCS code after the description; left-set headings over right-set amounts; credits as lines in a Credits column in parentheses; running balance; admit and discharge dates; totals labelled Payments from Insurance / Payments from You / Amount You Owe; MM/DD/YY',
  content,
  layout,
};
