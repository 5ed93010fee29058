// A hospital's itemized bill of an inpatient stay over two pages: every
// charge row gives the hospital's own charge code, the revenue code, the CPT
// or HCPCS code when there is one, the description, the service date, the
// quantity and the amount. Page 2 repeats the patient heading and marks the
// table "continued"; the payments and adjustments come after the charges in
// a section of their own, each with a trailing minus.
import { addDays, date, money, esc } from '../../format.mjs';
import { cents, statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const ADMIT = '2025-05-11';
const DISCHARGE = '2025-05-14';
const day = (n) => addDays(ADMIT, n);
// [day, charge code, rev, CPT/HCPCS, description, qty, unit price]
const CHARGES = [
  [0, '4500123', '0450', '99285', 'ED VISIT LEVEL 5', 1, 3120.00],
  [0, '3000412', '0301', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 214.00],
  [0, '3000455', '0305', '85025', 'CBC W/AUTO DIFF', 1, 118.50],
  [0, '3000871', '0301', '84484', 'TROPONIN I QUANT', 2, 187.25],
  [0, '3000522', '0301', '83690', 'LIPASE', 1, 96.00],
  [0, '3500210', '0350', '74177', 'CT ABD & PELVIS W/CONTRAST', 1, 4875.00],
  [0, '2550118', '0636', 'Q9967', 'LOCM 300-399MG/ML IODINE 1ML', 100, 1.45],
  [0, '2500331', '0250', '', 'SODIUM CHLORIDE 0.9% 1000ML', 2, 64.00],
  [0, '2600140', '0260', '96374', 'IV PUSH SINGLE/INITIAL DRUG', 1, 412.00],
  [0, '2550902', '0636', 'J2270', 'MORPHINE SULFATE UP TO 10MG INJ', 2, 38.75],
  [0, '2550416', '0636', 'J2405', 'ONDANSETRON HCL PER 1MG INJ', 4, 21.60],
  [0, '1200001', '0120', '', 'ROOM & BOARD SEMI-PRIVATE MED/SURG', 1, 2450.00],
  [1, '3000412', '0301', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 214.00],
  [1, '3000455', '0305', '85025', 'CBC W/AUTO DIFF', 1, 118.50],
  [1, '3600015', '0360', '', 'OR SERVICES LEVEL 3 FIRST 30 MIN', 1, 5890.00],
  [1, '3600016', '0360', '', 'OR SERVICES LEVEL 3 EA ADDL 15 MIN', 3, 1240.00],
  [1, '3700012', '0370', '', 'ANESTHESIA GENERAL FIRST 30 MIN', 1, 1460.00],
  [1, '3700013', '0370', '', 'ANESTHESIA GENERAL EA ADDL 15 MIN', 3, 365.00],
  [1, '2720788', '0272', '', 'TROCAR BLADELESS 12MM', 2, 286.00],
  [1, '2720790', '0272', '', 'ENDO CLIP APPLIER 10MM', 1, 612.00],
  [1, '2780431', '0278', 'C1781', 'MESH IMPLANTABLE', 1, 1980.00],
  [1, '7100020', '0710', '', 'RECOVERY ROOM FIRST 30 MIN', 1, 980.00],
  [1, '7100021', '0710', '', 'RECOVERY ROOM EA ADDL 15 MIN', 2, 245.00],
  [1, '3100118', '0310', '88305', 'SURG PATH LEVEL IV GROSS & MICRO', 1, 398.00],
  [1, '2500331', '0250', '', 'SODIUM CHLORIDE 0.9% 1000ML', 3, 64.00],
  [1, '2501150', '0250', '', 'CEFAZOLIN 2GM IVPB', 1, 148.00],
  [1, '2550210', '0636', 'J1885', 'KETOROLAC TROMETHAMINE PER 15MG', 2, 44.10],
  [1, '2501872', '0250', '', 'ACETAMINOPHEN 500MG TAB', 4, 9.25],
  [1, '1200001', '0120', '', 'ROOM & BOARD SEMI-PRIVATE MED/SURG', 1, 2450.00],
  [2, '3000455', '0305', '85025', 'CBC W/AUTO DIFF', 1, 118.50],
  [2, '3000480', '0301', '80048', 'BASIC METABOLIC PANEL', 1, 162.00],
  [2, '4200110', '0420', '97161', 'PT EVAL LOW COMPLEXITY', 1, 325.00],
  [2, '2501872', '0250', '', 'ACETAMINOPHEN 500MG TAB', 6, 9.25],
  [2, '2550210', '0636', 'J1885', 'KETOROLAC TROMETHAMINE PER 15MG', 2, 44.10],
  [2, '2501390', '0250', '', 'OXYCODONE 5MG TAB', 3, 14.80],
  [2, '2500331', '0250', '', 'SODIUM CHLORIDE 0.9% 1000ML', 1, 64.00],
  [2, '1200001', '0120', '', 'ROOM & BOARD SEMI-PRIVATE MED/SURG', 1, 2450.00],
  [3, '3000480', '0301', '80048', 'BASIC METABOLIC PANEL', 1, 162.00],
  [3, '2501872', '0250', '', 'ACETAMINOPHEN 500MG TAB', 2, 9.25],
  [3, '2700450', '0270', '', 'ABDOMINAL BINDER', 1, 87.00],
];
const chargeCodes = CHARGES.map((row) => row[1]);
const revCodes = CHARGES.map((row) => row[2]);
const charges = CHARGES.map(([n, , rev, cpt, desc, qty, price]) => ({
  date: day(n), rev, code: cpt || rev, desc, qty, charge: cents(qty * price),
}));
const billed = sum(charges, 'charge');
const INS = 'KEYSTONE BLUE PPO';
const credits = [
  { date: '2025-06-19', desc: 'KEYSTONE BLUE PPO PAYMENT', insPaid: 17284.60 },
  { date: '2025-06-19', desc: 'KEYSTONE BLUE CONTRACTUAL ADJ', adjustment: cents(billed - 17284.60 - 1850.00) },
  { date: '2025-06-27', desc: 'PATIENT PAYMENT - THANK YOU', patientPaid: 500.00 },
];
for (const credit of credits) if (credit.adjustment) credit.adjLabel = credit.desc;
const items = [...charges, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'SUSQUEHANNA VALLEY MEDICAL CENTER',
    practiceAddress: ['1100 FRONT STREET', 'HARRISBURG, PA 17102'],
    practicePhone: '(717) 555-0168',
    patient: 'PETROSKY, DANIEL R',
    guarantor: 'PETROSKY, DANIEL R',
    account: 'V00048812937',
    statementDate: '2025-07-02',
    insurance: INS,
    visitFrom: ADMIT,
    visitTo: DISCHARGE,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const heading = (pageNo) => `<div class="top"><div><b>${esc(h.practice)}</b><br>${esc(h.practiceAddress[0])}<br>${esc(h.practiceAddress[1])}<br>PATIENT FINANCIAL SERVICES ${esc(h.practicePhone)}</div>
<div class="r"><b>ITEMIZED STATEMENT</b><br>PAGE ${pageNo} OF 2<br>PRINTED ${date(h.statementDate, 'mdy')}</div></div>
<table class="id"><tr><td>PATIENT NAME:</td><td>${esc(h.patient)}</td><td>ACCOUNT #:</td><td>${esc(h.account)}</td></tr>
<tr><td>GUARANTOR:</td><td>${esc(h.guarantor)}</td><td>PATIENT TYPE:</td><td>INPATIENT</td></tr>
<tr><td>ADMIT DATE:</td><td>${date(h.visitFrom, 'mdy')}</td><td>DISCHARGE DATE:</td><td>${date(h.visitTo, 'mdy')}</td></tr>
<tr><td>PRIMARY INS:</td><td>${esc(h.insurance)}</td><td>MED REC #:</td><td>M001927745</td></tr></table>`;
  const head = '<tr><th>CHARGE<br>CODE</th><th>REV</th><th>CPT/<br>HCPCS</th><th>DESCRIPTION</th><th>SVC DATE</th><th class="amt">QTY</th><th class="amt">AMOUNT</th></tr>';
  const row = (item, i) => `<tr><td>${chargeCodes[i]}</td><td>${revCodes[i]}</td><td>${item.code === item.rev ? '' : esc(item.code)}</td><td>${esc(item.desc)}</td>`
    + `<td>${date(item.date, 'mdy')}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`;
  const SPLIT = 29;
  const first = charges.slice(0, SPLIT).map((item, i) => row(item, i)).join('\n');
  const rest = charges.slice(SPLIT).map((item, i) => row(item, i + SPLIT)).join('\n');
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const body = `${heading(1)}
<div class="sec">DETAIL OF CHARGES</div>
<table class="items">${head}
${first}
<tr class="carry"><td colspan="6">CONTINUED ON NEXT PAGE - PAGE SUBTOTAL</td><td class="amt">${m(sum(charges.slice(0, SPLIT), 'charge'))}</td></tr></table>
<div class="break"></div>
${heading(2)}
<div class="sec">DETAIL OF CHARGES (CONTINUED)</div>
<table class="items">${head}
${rest}
<tr class="carry"><td colspan="6">TOTAL CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<div class="sec">PAYMENTS AND ADJUSTMENTS</div>
<table class="items pay"><tr><th>POST DATE</th><th>DESCRIPTION</th><th class="amt">AMOUNT</th></tr>
${credits.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.desc)}</td><td class="amt">${money(credit(item), { credit: 'trailing' }, true)}</td></tr>`).join('\n')}
</table>
<table class="sum">
<tr><td>TOTAL CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>INSURANCE PAYMENTS</td><td class="amt">${money(h.totalInsPaid, { credit: 'trailing' }, true)}</td></tr>
<tr><td>ADJUSTMENTS</td><td class="amt">${money(h.totalAdjustments, { credit: 'trailing' }, true)}</td></tr>
<tr><td>PATIENT PAYMENTS</td><td class="amt">${money(h.totalPatientPaid, { credit: 'trailing' }, true)}</td></tr>
<tr class="bal"><td>BALANCE DUE FROM PATIENT</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="fine">THIS ITEMIZED STATEMENT LISTS HOSPITAL CHARGES ONLY. PHYSICIANS, ANESTHESIOLOGISTS AND PATHOLOGISTS WHO TREATED YOU BILL SEPARATELY.
YOUR REMAINING BALANCE IS YOUR DEDUCTIBLE AND COINSURANCE AS PROCESSED BY ${esc(h.insurance)}.</p>`;
  return page({
    title: 'Itemized Statement', font, size: '7.5pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; } .r { text-align: right; }
  .id { margin: 6pt 0; } .id td { padding: 0.5pt 22pt 0.5pt 0; }
  .sec { font-weight: bold; border-bottom: 1px solid #000; margin-top: 8pt; }
  .items { width: 100%; } .items th { border-bottom: 1px dashed #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 1.3pt 3pt; }
  .pay { width: 70%; }
  .carry td { border-top: 1px dashed #000; font-weight: bold; }
  .break { break-after: page; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 30pt; } .sum .bal td { font-weight: bold; border-top: 1px solid #000; }
  .fine { margin-top: 12pt; }`,
  });
}

export default {
  name: 'hospital-itemized-two-pages-charge-code-payments-after',
  font: 'Liberation Mono',
  features: 'inpatient itemized bill over two pages with the patient heading repeated, a page subtotal and "continued"; Charge Code, Rev and CPT/HCPCS columns, the CPT cell empty on revenue-only rows; quantities; payments and adjustments in a section after the charges with trailing minus; admit and discharge dates; summary of totals; upper case; MM/DD/YYYY',
  content,
  layout,
};
