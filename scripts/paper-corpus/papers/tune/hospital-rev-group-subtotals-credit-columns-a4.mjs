// A regional hospital's itemized statement on A4 grouped by revenue code:
// each group opens with a row naming the code and its department and closes
// with a subtotal; rows carry the CPT/HCPCS code, the charge as "Gross Amt"
// and the plan's payment and contractual allowance in columns of their own
// (Ins Pmt, Contractual), "Pat Resp" after them; the patient's payment is a
// row of its own at the end; "22 Sep 2025" style dates in the header and
// DD-Mon-YY in the rows; the table runs onto page 2.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const groups = [
  ['0111', 'MED/SURG/GYN PRIVATE', [['2025-09-22', '', 'ROOM AND CARE PRIVATE', 1, 2980.00], ['2025-09-23', '', 'ROOM AND CARE PRIVATE', 1, 2980.00]]],
  ['0250', 'PHARMACY', [['2025-09-22', '', 'ACETAMINOPHEN 500MG TAB', 4, 2.15], ['2025-09-22', '', 'DOCUSATE 100MG CAP', 2, 1.80], ['2025-09-23', '', 'OXYCODONE 5MG TAB', 3, 6.40]]],
  ['0300', 'LABORATORY', [['2025-09-22', '80048', 'BASIC METABOLIC PANEL', 1, 142.00], ['2025-09-22', '85027', 'HEMOGRAM AUTOMATED', 1, 88.00], ['2025-09-22', '86900', 'BLOOD TYPING ABO', 1, 64.00], ['2025-09-23', '85018', 'HEMOGLOBIN', 1, 41.00]]],
  ['0360', 'OPERATING ROOM SERVICES', [['2025-09-22', '58571', 'LAP TOTAL HYSTERECTOMY', 1, 11860.00]]],
  ['0370', 'ANESTHESIA', [['2025-09-22', '', 'ANESTHESIA FIRST 30 MIN', 1, 940.00], ['2025-09-22', '', 'ANESTHESIA ADDL 15 MIN', 6, 212.00]]],
  ['0636', 'DRUGS REQUIRING DETAIL CODING', [['2025-09-22', 'J2704', 'PROPOFOL INJ 10MG', 20, 3.95], ['2025-09-22', 'J0690', 'CEFAZOLIN INJ 500MG', 4, 17.25], ['2025-09-22', 'J2405', 'ONDANSETRON INJ 1MG', 4, 9.10]]],
  ['0710', 'RECOVERY ROOM', [['2025-09-22', '', 'PACU PHASE I FIRST HR', 1, 1185.00], ['2025-09-22', '', 'PACU PHASE I ADDL 30 MIN', 2, 395.00]]],
  ['0272', 'STERILE SUPPLY', [['2025-09-22', '', 'TROCAR 5MM DISPOSABLE', 3, 118.00], ['2025-09-22', '', 'UTERINE MANIPULATOR', 1, 486.00]]],
  ['0311', 'PATHOLOGY', [['2025-09-22', '88307', 'SURGICAL PATH LEVEL V', 1, 612.00]]],
];
// The plan's case rate spread over the lines: 37% paid, 4% left to the patient, the rest allowed off.
const lines = groups.flatMap(([rev, , rows]) => rows.map(([day, code, desc, qty, unit]) => {
  const charge = cents(qty * unit);
  const insPaid = cents(charge * 0.37);
  return { rev, date: day, code: code || rev, desc, qty, charge, insPaid, adjustment: cents(charge - insPaid - cents(charge * 0.04)) };
}));
const payment = { date: '2025-11-06', desc: 'PATIENT PAYMENT - THANK YOU', patientPaid: 400.00 };
const items = [...lines, payment];

const content = {
  kind: 'statement',
  header: {
    practice: 'Penobscot Valley Regional Hospital',
    practiceAddress: ['360 State Street', 'Bangor, ME 04401'],
    practicePhone: '207-555-0163',
    patient: 'Annelise Marchbank',
    account: 'V00728841903',
    statementDate: '2025-11-14',
    dueDate: '2025-12-08',
    insurance: 'Northwoods Health Cooperative',
    visitFrom: '2025-09-22',
    visitTo: '2025-09-23',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const resp = (item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0));
  const rows = [];
  for (const [rev, dept] of groups) {
    const mine = c.lines.filter((item) => item.rev === rev);
    rows.push(`<tr class="grp"><td colspan="8">REV ${rev} &nbsp; ${esc(dept)}</td></tr>`);
    for (const item of mine) {
      rows.push(`<tr><td>${date(item.date, 'dmony')}</td><td>${esc(item.code !== rev ? item.code : '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td>`
        + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(resp(item))}</td></tr>`);
    }
    rows.push(`<tr class="sub"><td></td><td></td><td>Subtotal Rev ${rev}</td><td></td><td class="amt">${m(sum(mine, 'charge'))}</td><td class="amt">${m(sum(mine, 'insPaid'))}</td>`
      + `<td class="amt">${m(sum(mine, 'adjustment'))}</td><td class="amt">${m(cents(sum(mine, 'charge') - sum(mine, 'insPaid') - sum(mine, 'adjustment')))}</td></tr>`);
  }
  rows.push(`<tr class="grp"><td colspan="8">PATIENT ACTIVITY</td></tr>`);
  rows.push(`<tr><td>${date(payment.date, 'dmony')}</td><td></td><td>${esc(payment.desc)}</td><td></td><td></td><td></td><td></td><td class="amt">-${m(payment.patientPaid)}</td></tr>`);
  const body = `<div class="head"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))} · Billing Office ${esc(h.practicePhone)}</div></div>
<h1>Itemised Hospital Bill</h1>
<table class="grid"><tr><td><span>Patient</span>${esc(h.patient)}</td><td><span>Hospital Account</span>${esc(h.account)}</td><td><span>Bill Date</span>${date(h.statementDate, 'dmonth')}</td></tr>
<tr><td><span>Admission</span>${date(h.visitFrom, 'dmonth')}</td><td><span>Discharge</span>${date(h.visitTo, 'dmonth')}</td><td><span>Payer</span>${esc(h.insurance)}</td></tr></table>
<table class="items"><thead><tr><th>Svc Dt</th><th>CPT/HCPCS</th><th>Item</th><th class="amt">Units</th><th class="amt">Gross Amt</th><th class="amt">Ins Pmt</th><th class="amt">Contractual</th><th class="amt">Pat Resp</th></tr></thead>
<tbody>${rows.join('\n')}</tbody></table>
<table class="tot"><tr><td>Gross Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Contractual Allowances</td><td class="amt">${m(h.totalAdjustments)}</td></tr><tr><td>Your Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Payable by ${date(h.dueDate, 'dmonth')}</td><td class="amt">£</td></tr></table>`.replace('£', `$${m(h.balanceDue)}`);
  return page({
    title: 'Itemised Hospital Bill', font, size: '8.8pt', paper: 'A4', margin: '16mm 14mm', body, css: `
  .name { font-size: 14pt; font-weight: bold; } h1 { font-size: 12pt; margin: 10pt 0 6pt; font-weight: normal; border-bottom: 2px solid #000; }
  .grid { width: 100%; margin-bottom: 10pt; } .grid td { padding: 3pt 6pt 3pt 0; width: 33%; } .grid span { display: block; font-size: 7pt; color: #555; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; font-size: 8pt; } .items td { padding: 3.5pt 3pt; }
  .grp td { font-weight: bold; padding-top: 8pt !important; } .sub td { border-top: 0.5px solid #888; font-style: italic; }
  .tot { margin: 12pt 0 0 auto; } .tot td { padding: 1.5pt 0 1.5pt 24pt; } .due td { font-weight: bold; border-top: 1.5px solid #000; }`,
  });
}

export default {
  name: 'hospital-rev-group-subtotals-credit-columns-a4',
  font: 'Nimbus Sans',
  features: 'A4 hospital bill over two pages grouped by revenue code: a group row "REV 0300 LABORATORY" and a subtotal row per group; CPT/HCPCS column, blank for revenue-only rows; Gross Amt, Ins Pmt, Contractual credit columns and a Pat Resp column; the patient payment as a row under "PATIENT ACTIVITY" with a leading minus in Pat Resp; labels over values in a grid; "22 September 2025" in the header, DD-Mon-YY in rows',
  content,
  layout,
};
