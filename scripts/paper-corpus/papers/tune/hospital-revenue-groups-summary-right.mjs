// A hospital's summary bill for an inpatient stay: charges grouped under
// revenue-code rows ("0250 PHARMACY"), a subtotal after each group, the
// CPT/HCPCS code only where there is one; a summary box at the right of page
// 1 (total charges, insurance payments, adjustments, patient responsibility);
// page 1 ends with a "Continued" line and page 2 prints the headings again.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const groups = [
  ['0120', 'ROOM & BOARD SEMI-PRIVATE', [
    ['2025-09-08', '', 'SEMI-PRIVATE ROOM MED/SURG', 1, 2140.00],
    ['2025-09-09', '', 'SEMI-PRIVATE ROOM MED/SURG', 1, 2140.00],
    ['2025-09-10', '', 'SEMI-PRIVATE ROOM MED/SURG', 1, 2140.00]]],
  ['0250', 'PHARMACY', [
    ['2025-09-08', '', 'SODIUM CHLORIDE 0.9% 1000ML', 3, 87.00],
    ['2025-09-08', '', 'ACETAMINOPHEN 500MG TAB', 4, 14.80],
    ['2025-09-09', '', 'PANTOPRAZOLE 40MG TAB', 2, 31.60],
    ['2025-09-10', '', 'ONDANSETRON 4MG ODT', 2, 22.40]]],
  ['0300', 'LABORATORY', [
    ['2025-09-08', '85025', 'CBC W/AUTO DIFF', 1, 118.00],
    ['2025-09-08', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 246.00],
    ['2025-09-09', '83690', 'LIPASE', 1, 92.50],
    ['2025-09-10', '80048', 'BASIC METABOLIC PANEL', 1, 151.00]]],
  ['0320', 'DX X-RAY', [
    ['2025-09-08', '74018', 'XR ABDOMEN 1 VIEW', 1, 312.00]]],
  ['0350', 'CT SCAN', [
    ['2025-09-08', '74177', 'CT ABD & PELVIS W/CONTRAST', 1, 3864.00],
    ['2025-09-08', 'Q9967', 'LOCM 300-399 MG/ML IODINE 1ML', 100, 160.00]]],
  ['0450', 'EMERGENCY ROOM', [
    ['2025-09-08', '99284', 'ED VISIT LEVEL 4', 1, 1985.00]]],
  ['0636', 'DRUGS REQUIRING DETAIL CODING', [
    ['2025-09-08', 'J2405', 'ONDANSETRON HCL INJ PER 1MG', 4, 58.00],
    ['2025-09-09', 'J1885', 'KETOROLAC TROMETHAMINE INJ 15MG', 2, 44.60]]],
];
const lines = groups.flatMap(([rev, , rows]) => rows.map(([day, cpt, desc, qty, charge]) => ({ rev, date: day, code: cpt || rev, desc, qty, charge })));
const totalCharges = sum(lines, 'charge');
const totalInsPaid = 9842.16;
const totalAdjustments = 3604.74;
const balanceDue = cents(totalCharges - totalInsPaid - totalAdjustments);

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Anselm Regional Hospital',
    practiceAddress: ['400 Cathedral Hill Road', 'Dubuque, IA 52001'],
    practicePhone: '563-555-0110',
    patient: 'Marguerite Okafor',
    guarantor: 'Marguerite Okafor',
    account: 'H0098812734',
    statementDate: '2025-11-03',
    dueDate: '2025-12-03',
    insurance: 'Prairie Heartland Health Plan',
    visitFrom: '2025-09-08',
    visitTo: '2025-09-10',
    totalCharges, totalInsPaid, totalAdjustments, balanceDue,
  },
  lines,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const head = (n) => `<table class="mast"><tr><td><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))}</div><div>Patient Financial Services ${esc(h.practicePhone)}</div></td>
<td class="r"><div class="t">SUMMARY BILL</div><div>Page ${n} of 2</div></td></tr></table>
<table class="id"><tr><th>Patient Name</th><th>Account Number</th><th>Admit Date</th><th>Discharge Date</th><th>Statement Date</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.visitFrom, 'mdy')}</td><td>${date(h.visitTo, 'mdy')}</td><td>${date(h.statementDate, 'mdy')}</td></tr></table>`;
  const thead = '<tr><th>Service Date</th><th>CPT/HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th></tr>';
  const group = ([rev, name, rows]) => `<tr class="grp"><td colspan="5">${esc(rev)} ${esc(name)}</td></tr>
${rows.map(([day, cpt, desc, qty, charge]) => `<tr><td>${date(day, 'mdy')}</td><td>${esc(cpt)}</td><td>${esc(desc)}</td><td class="amt">${qty}</td><td class="amt">${m(charge)}</td></tr>`).join('\n')}
<tr class="sub"><td></td><td></td><td>Subtotal ${esc(rev)}</td><td></td><td class="amt">${m(sum(rows.map((row) => ({ charge: row[4] })), 'charge'))}</td></tr>`;
  const summary = `<table class="box"><tr><th colspan="2">ACCOUNT SUMMARY</th></tr>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr class="pr"><td>Patient Responsibility</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="small">Insurance billed: ${esc(h.insurance)}</p><p class="small">Guarantor: ${esc(h.guarantor)}</p>
<p class="small">Please pay by ${date(h.dueDate, 'mdy')}.</p>`;
  const body = `${head(1)}
<table class="wrap"><tr><td class="main"><table class="items">${thead}
${groups.slice(0, 4).map(group).join('\n')}
<tr class="cont"><td colspan="5">Continued on next page</td></tr></table></td>
<td class="side">${summary}</td></tr></table>
<div class="break"></div>
${head(2)}
<table class="items full">${thead}
${groups.slice(4).map(group).join('\n')}
<tr class="tot"><td></td><td></td><td>TOTAL CHARGES</td><td></td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<p class="small">Your insurance has processed this stay. The Patient Responsibility shown is now due.</p>`;
  return page({
    title: 'Summary Bill', font, size: '7.8pt', margin: '0.5in 0.55in', body, css: `
  .mast { width: 100%; } .nm { font-size: 12pt; font-weight: bold; } .r { text-align: right; } .t { font-size: 11pt; font-weight: bold; }
  .id { width: 100%; margin: 8pt 0; border: 1px solid #555; } .id th { background: #ddd; padding: 2pt 4pt; font-size: 7pt; } .id td { padding: 2pt 4pt; }
  .wrap { width: 100%; } .main { width: 72%; padding-right: 12pt; } .side { width: 28%; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 1.5pt 3pt; }
  .full { width: 72%; } .grp td { font-weight: bold; padding-top: 5pt; } .sub td { border-top: 1px dotted #666; font-style: italic; }
  .cont td { text-align: center; padding-top: 8pt; } .tot td { border-top: 1.5px solid #000; font-weight: bold; }
  .box { width: 100%; border: 1.5px solid #000; } .box th { text-align: center; background: #eee; padding: 3pt; } .box td { padding: 3pt 4pt; }
  .pr td { font-weight: bold; border-top: 1px solid #000; } .small { font-size: 7pt; } .break { break-after: page; }`,
  });
}

export default {
  name: 'hospital-revenue-groups-summary-right',
  font: 'DejaVu Sans',
  features: 'inpatient summary bill: revenue-code group rows with subtotals, CPT/HCPCS only on some rows (the others take the group\'s revenue code), no Rev column; account summary box at the right of page 1; "Continued on next page"; page 2 repeats the masthead, identity row and headings; admit and discharge dates; MM/DD/YYYY',
  content,
  layout,
};
