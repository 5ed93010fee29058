// A community hospital's itemized summary bill sent as the patient's copy of
// its institutional claim: a cover page with the account summary, then the
// claim as two pages of the numbered-box claim form, twenty-two service rows
// a page, "PAGE n OF 2" and the creation date on the form's last row, and
// the total charges on the 0001 row of the last page only. The form prints
// its own dates as MMDDYY; the service rows carry MM/DD/YY.
import { date, money, esc } from '../../format.mjs';
import { sum, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const D1 = '2025-03-17';
const D2 = '2025-03-18';
const charges = [
  { rev: '0250', desc: 'PHARMACY', date: D1, qty: 4, charge: 86.40 },
  { rev: '0250', desc: 'PHARMACY', date: D2, qty: 3, charge: 54.75 },
  { rev: '0258', code: 'J7050', desc: 'IV SOLUTIONS', date: D1, qty: 2, charge: 118.00 },
  { rev: '0260', code: '96365', desc: 'IV THERAPY', date: D1, qty: 1, charge: 412.00 },
  { rev: '0260', code: '96366', desc: 'IV THERAPY', date: D1, qty: 2, charge: 196.00 },
  { rev: '0270', desc: 'MED-SUR SUPPLIES', date: D1, qty: 6, charge: 143.20 },
  { rev: '0272', desc: 'STERILE SUPPLY', date: D1, qty: 2, charge: 58.40 },
  { rev: '0300', code: '80053', desc: 'LABORATORY', date: D1, qty: 1, charge: 298.00 },
  { rev: '0300', code: '85025', desc: 'LABORATORY', date: D1, qty: 1, charge: 96.00 },
  { rev: '0300', code: '84484', desc: 'LABORATORY', date: D1, qty: 1, charge: 188.00 },
  { rev: '0300', code: '84484', modifiers: '91', desc: 'LABORATORY', date: D1, qty: 1, charge: 188.00 },
  { rev: '0300', code: '84484', modifiers: '91', desc: 'LABORATORY', date: D2, qty: 1, charge: 188.00 },
  { rev: '0300', code: '83880', desc: 'LABORATORY', date: D1, qty: 1, charge: 264.00 },
  { rev: '0301', code: '80061', desc: 'LAB/CHEMISTRY', date: D2, qty: 1, charge: 142.00 },
  { rev: '0305', code: '85610', desc: 'LAB/HEMATOLOGY', date: D1, qty: 1, charge: 64.00 },
  { rev: '0320', code: '71046', desc: 'DX X-RAY', date: D1, qty: 1, charge: 412.00 },
  { rev: '0350', code: '71275', desc: 'CT SCAN', date: D1, qty: 1, charge: 3480.00 },
  { rev: '0450', code: '99285', modifiers: '25', desc: 'EMERG ROOM', date: D1, qty: 1, charge: 2960.00 },
  { rev: '0480', code: '93005', desc: 'CARDIOLOGY', date: D1, qty: 1, charge: 210.00 },
  { rev: '0480', code: '93005', desc: 'CARDIOLOGY', date: D2, qty: 1, charge: 210.00 },
  { rev: '0483', code: '93306', desc: 'ECHOCARDIOLOGY', date: D2, qty: 1, charge: 2140.00 },
  { rev: '0636', code: 'J1644', desc: 'DRUGS/DETAIL CODE', date: D1, qty: 5, charge: 65.00 },
  { rev: '0636', code: 'J2405', desc: 'DRUGS/DETAIL CODE', date: D1, qty: 4, charge: 36.00 },
  { rev: '0636', code: 'J3010', desc: 'DRUGS/DETAIL CODE', date: D1, qty: 1, charge: 48.00 },
  { rev: '0762', code: 'G0378', desc: 'OBSERVATION ROOM', date: D1, qty: 28, charge: 4480.00 },
  { rev: '0990', desc: 'PT CONVENIENCE', date: D2, qty: 1, charge: 12.00, nonCovered: 12.00 },
];
// A revenue code alone is the line's code; beside a HCPCS code it is none.
const lines = charges.map(({ rev, nonCovered, ...line }) => ({ ...line, code: line.code || rev }));
const totalCharges = sum(charges, 'charge');
const totalInsPaid = 9212.44;
const totalAdjustments = 4763.31;
const totalPatientPaid = 150.00;

const content = {
  kind: 'statement',
  header: {
    practice: 'Saint Brendan Regional Medical Center',
    doctor: 'Adebayo Oyelowo, MD',
    npi: '1902883146',
    tin: '41-0877123',
    practiceAddress: ['2100 Lakewood Drive', 'Mankato, MN 56001'],
    practicePhone: '(507) 555-0132',
    patient: 'Gunnar P. Halvorsen',
    guarantor: 'Gunnar P. Halvorsen',
    account: '700418825',
    statementDate: '2025-04-28',
    dueDate: '2025-05-23',
    insurance: 'NorthStar Health Partners',
    visitFrom: D1,
    visitTo: D2,
    totalCharges,
    totalInsPaid,
    totalAdjustments,
    totalPatientPaid,
    balanceDue: cents(totalCharges - totalInsPaid - totalAdjustments - totalPatientPaid),
  },
  lines,
  charges,
};

const six = (iso) => iso.slice(5, 7) + iso.slice(8, 10) + iso.slice(2, 4);

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: false });
  const mc = (v) => money(v, { comma: true, dollar: true });
  const PER = 22;
  const pages = [c.charges.slice(0, PER), c.charges.slice(PER)];
  const box = (n, label, value, attrs = '') => `<td ${attrs}><div class="fl">${n} ${label}</div><div class="v">${value}</div></td>`;
  const form = (rows, p) => {
    const last = p === pages.length - 1;
    const filled = rows.map((l) => `<tr><td>${l.rev}</td><td>${esc(l.desc)}</td><td>${esc(l.code || '')}${l.modifiers ? esc(l.modifiers) : ''}</td><td>${date(l.date, 'mdyy')}</td><td class="amt">${l.qty}</td><td class="amt">${m(l.charge)}</td><td class="amt">${l.nonCovered ? m(l.nonCovered) : ''}</td><td></td></tr>`);
    while (filled.length < PER) filled.push('<tr><td>&nbsp;</td><td></td><td></td><td></td><td></td><td></td><td></td><td></td></tr>');
    const nc = sum(c.charges, 'nonCovered');
    filled.push(`<tr class="l23"><td>${last ? '0001' : ''}</td><td>PAGE ${p + 1} OF ${pages.length}</td><td></td><td>CREATION DATE ${six(h.statementDate)}</td><td></td><td class="amt">${last ? m(h.totalCharges) : ''}</td><td class="amt">${last ? m(nc) : ''}</td><td></td></tr>`);
    return `<div class="form">
<table class="g top"><tr>${box(1, '', `${esc(h.practice.toUpperCase())}<br>${esc(h.practiceAddress[0].toUpperCase())}<br>${esc(h.practiceAddress[1].toUpperCase())}<br>${esc(h.practicePhone)}`, 'rowspan="2" class="w1"')}
${box(2, '', '', 'rowspan="2" class="w1"')}${box('3a', 'PAT. CNTL #', esc(h.account), 'colspan="2"')}${box(4, 'TYPE OF BILL', '0131')}</tr>
<tr>${box('3b', 'MED. REC. #', 'MR0044817', 'colspan="2"')}<td></td></tr>
<tr>${box(5, 'FED. TAX NO.', esc(h.tin))}${box(6, 'STATEMENT COVERS PERIOD FROM', six(h.visitFrom))}${box('', 'THROUGH', six(h.visitTo))}${box(7, '', '')}<td colspan="2"></td></tr>
<tr>${box(8, 'PATIENT NAME', 'HALVORSEN, GUNNAR P', 'colspan="2"')}${box(9, 'PATIENT ADDRESS', '88 WILLOW CREEK RD  NORTH MANKATO  MN  56003', 'colspan="4"')}</tr></table>
<table class="g adm"><tr>${box(10, 'BIRTHDATE', '071263')}${box(11, 'SEX', 'M')}${box(12, 'ADMISSION DATE', six(h.visitFrom))}${box(13, 'HR', '14')}${box(14, 'TYPE', '1')}${box(15, 'SRC', '7')}${box(16, 'DHR', '11')}${box(17, 'STAT', '01')}${box('31', 'OCCURRENCE CODE / DATE', '')}</tr></table>
<table class="g svc"><thead><tr><th>42 REV. CD.</th><th>43 DESCRIPTION</th><th>44 HCPCS / RATE / HIPPS CODE</th><th>45 SERV. DATE</th><th class="amt">46 SERV. UNITS</th><th class="amt">47 TOTAL CHARGES</th><th class="amt">48 NON-COVERED CHARGES</th><th>49</th></tr></thead>
<tbody>${filled.join('\n')}</tbody></table>
<table class="g bot"><tr>${box(50, 'PAYER NAME', esc(h.insurance.toUpperCase()), 'class="w2"')}${box(51, 'HEALTH PLAN ID', 'NSHP01')}${box(52, 'REL. INFO', 'Y')}${box(53, 'ASG. BEN.', 'Y')}${box(54, 'PRIOR PAYMENTS', '')}${box(55, 'EST. AMOUNT DUE', '')}${box(56, 'NPI', esc(h.npi))}</tr>
<tr>${box(58, "INSURED'S NAME", 'HALVORSEN, GUNNAR P', 'class="w2"')}${box(59, 'P. REL', '18')}${box(60, "INSURED'S UNIQUE ID", 'NSH448817302', 'colspan="2"')}${box(61, 'GROUP NAME', 'MANKATO AREA SCHOOLS', 'colspan="2"')}${box(62, 'INSURANCE GROUP NO.', '0077412')}</tr>
<tr>${box(67, 'PRIN. DIAG. CD.', 'R0789', 'class="w2"')}${box('', 'OTHER DIAG.', 'I10   E785', 'colspan="3"')}${box(76, 'ATTENDING NPI / LAST / FIRST', '1467502281  OYELOWO  ADEBAYO', 'colspan="3"')}</tr></table>
<div class="foot">PATIENT COPY &mdash; THIS IS NOT A BILL BY ITSELF. SEE PAGE 1 FOR THE AMOUNT YOU OWE.</div></div>`;
  };
  const cover = `<div class="cover"><div class="ch"><div><div class="hn">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Patient Financial Services ${esc(h.practicePhone)}</div></div>
<div class="title">ITEMIZED SUMMARY<br>OF HOSPITAL CHARGES</div></div>
<table class="cv"><tr><td class="addr">${esc(h.guarantor.toUpperCase())}<br>88 WILLOW CREEK RD<br>NORTH MANKATO MN 56003</td>
<td><table class="kv"><tr><td>Statement date</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account number</td><td>${esc(h.account)}</td></tr><tr><td>Guarantor</td><td>${esc(h.guarantor)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Dates of service</td><td>${date(h.visitFrom, 'mdy')} - ${date(h.visitTo, 'mdy')}</td></tr><tr><td>Patient type</td><td>Outpatient - Observation</td></tr>
<tr><td>Attending physician</td><td>${esc(h.doctor)}</td></tr><tr><td>Insurance billed</td><td>${esc(h.insurance)}</td></tr></table></td></tr></table>
<table class="acct"><tr><th colspan="2">Account summary</th></tr>
<tr><td>Total charges (see claim copy, line 0001)</td><td class="amt">${mc(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">-${mc(h.totalInsPaid)}</td></tr>
<tr><td>Insurance adjustments</td><td class="amt">-${mc(h.totalAdjustments)}</td></tr>
<tr><td>Patient payments</td><td class="amt">-${mc(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance due from you by ${date(h.dueDate, 'mdy')}</td><td class="amt">${mc(h.balanceDue)}</td></tr></table>
<p>The pages that follow are a copy of the claim we sent to ${esc(h.insurance)} for your stay. The claim lists each service by revenue code, with its procedure code where one applies; the charge for your 28 hours in observation is on revenue line 0762. Personal convenience items are not covered by insurance and show in column 48.</p>
<p>${esc(h.insurance)} paid its share on 04/14/25. The balance is your deductible and coinsurance under your plan. We received your payment of $150.00 at registration on 03/17/25. If you have questions about a charge, call Patient Financial Services. Ask us about financial assistance and interest-free payment plans.</p>
<p class="fine">Physician services (emergency physician, radiologist, cardiologist) are billed separately by those groups and do not appear on this bill.</p></div>`;
  const body = `${cover}\n${pages.map(form).join('\n')}`;
  return page({
    title: 'Itemized Summary of Hospital Charges', font, size: '8pt', margin: '0.35in', body, css: `
  .cover { page-break-after: always; font-size: 9pt; } .ch { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 6pt; }
  .hn { font-size: 13pt; font-weight: bold; } .title { font-size: 12pt; font-weight: bold; text-align: right; }
  .cv { width: 100%; margin: 18pt 0 10pt; } .addr { width: 45%; padding-top: 20pt; } .kv td { padding: 2pt 8pt; } .kv td:first-child { font-weight: bold; }
  .acct { width: 60%; border: 1.5px solid #000; margin: 8pt 0 12pt; } .acct th { background: #000; color: #fff; padding: 3pt 6pt; } .acct td { padding: 2.5pt 6pt; }
  .acct .due td { border-top: 1.5px solid #000; font-weight: bold; font-size: 10pt; } .fine { font-size: 7.5pt; }
  .form { page-break-after: always; } .form:last-child { page-break-after: auto; }
  .g { width: 100%; border: 1px solid #c0392b; } .g td, .g th { border: 0.6px solid #c0392b; padding: 0.5pt 3pt; vertical-align: top; }
  .fl { font-size: 5.5pt; color: #c0392b; white-space: nowrap; } .v { min-height: 9pt; }
  .top .w1 { width: 26%; } .bot .w2 { width: 26%; } .adm, .svc, .bot { border-top: none; }
  .svc th { font-size: 5.5pt; color: #c0392b; font-weight: normal; } .svc td { height: 12.5pt; border-top: none; border-bottom: 0.4px dotted #e6a09a; } .svc tbody tr:nth-child(3n) td { background: #fdf0ee; }
  .svc .l23 td { border-top: 0.8px solid #c0392b; } .foot { font-size: 6.5pt; text-align: center; color: #c0392b; margin-top: 3pt; }`,
  });
}

export default {
  name: 'hospital-ub-style-summary-form-pages-r2',
  font: 'Nimbus Mono PS',
  features: 'hospital itemized summary bill as a cover page (account summary with a leading minus on credit totals, attending physician, dates of service) and the patient copy of the institutional claim form over two pages: red numbered boxes (PAT. CNTL #, TYPE OF BILL, FED. TAX NO., STATEMENT COVERS PERIOD, ADMISSION DATE, PAYER NAME, NPI, ATTENDING); REV. CD., DESCRIPTION, HCPCS with the modifier joined, SERV. DATE, SERV. UNITS, TOTAL CHARGES and NON-COVERED CHARGES; revenue-code-only pharmacy and supply rows; 22 rows a page, PAGE n OF 2 and CREATION DATE on row 23, the 0001 total row on the last page only; form dates MMDDYY, service dates MM/DD/YY',
  content,
  layout,
};
