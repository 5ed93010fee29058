// A reference laboratory's patient bill: two accessions under shaded bands
// (accession number, collection date, ordering physician who did not bill),
// each panel a row with its CPT code and charge and its component tests
// indented under it in small type marked "incl." (they bill nothing), the
// plan's payment and contractual allowance as minus rows under each
// accession with an accession balance, a web payment at the end, and the
// summary of charges in a box at the top right.
import { date, money, esc } from '../../format.mjs';
import { sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const PLAN = 'Granite State Health Alliance HMO';
const components = {
  80061: ['Cholesterol, total', 'HDL cholesterol', 'Triglycerides', 'LDL cholesterol, calculated'],
  85025: ['WBC count', 'RBC count', 'Hemoglobin', 'Hematocrit', 'Platelet count', 'Automated differential'],
  80076: ['Albumin', 'Bilirubin, total', 'Bilirubin, direct', 'Alkaline phosphatase', 'ALT (SGPT)', 'AST (SGOT)', 'Protein, total'],
  80048: ['Glucose', 'Urea nitrogen (BUN)', 'Creatinine', 'Sodium', 'Potassium', 'Chloride', 'Carbon dioxide', 'Calcium'],
  81001: ['Urinalysis dipstick, 10 analytes', 'Microscopic examination'],
};
const testNo = { 80061: '7600', 85025: '6399', 80076: '10256', 84443: '899', 83036: '496', 36415: '2001', 80048: '10165', 81001: '5463', 87086: '394' };
const accessions = [
  {
    id: 'CR26-0304-118244', collected: '2026-03-04', orderedBy: 'Marguerite Oyelaran, MD',
    tests: [
      { code: '80061', desc: 'Lipid panel', qty: 1, charge: 96.00 },
      { code: '85025', desc: 'CBC with differential/platelet', qty: 1, charge: 48.00 },
      { code: '80076', desc: 'Hepatic function panel (7)', qty: 1, charge: 88.50 },
      { code: '84443', desc: 'TSH', qty: 1, charge: 112.00 },
      { code: '83036', desc: 'Hemoglobin A1c', qty: 1, charge: 64.00 },
      { code: '36415', desc: 'Venipuncture', qty: 1, charge: 18.00 },
    ],
    credits: [
      { date: '2026-03-27', desc: `Insurance payment - ${PLAN}`, insPaid: 118.64 },
      { date: '2026-03-27', desc: 'Contractual allowance', adjLabel: 'Contractual allowance', adjustment: 241.86 },
    ],
  },
  {
    id: 'CR26-0318-120977', collected: '2026-03-18', orderedBy: 'Marguerite Oyelaran, MD',
    tests: [
      { code: '80048', desc: 'Basic metabolic panel (8)', qty: 1, charge: 74.00 },
      { code: '81001', desc: 'Urinalysis, complete, with microscopic', qty: 1, charge: 32.00 },
      { code: '87086', desc: 'Urine culture, colony count', qty: 1, charge: 58.00 },
      { code: '36415', desc: 'Venipuncture', qty: 1, charge: 18.00 },
    ],
    credits: [
      { date: '2026-04-02', desc: `Insurance payment - ${PLAN}`, insPaid: 52.31 },
      { date: '2026-04-02', desc: 'Contractual allowance', adjLabel: 'Contractual allowance', adjustment: 104.69 },
    ],
  },
];
for (const acc of accessions) acc.tests = acc.tests.map((test) => ({ date: acc.collected, ...test }));
const webPayment = { date: '2026-04-10', desc: 'Payment - thank you (online, card ending 4471)', patientPaid: 25.00 };
const items = [...accessions.flatMap((acc) => [...acc.tests, ...acc.credits]), webPayment];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cobalt Ridge Clinical Laboratories',
    practiceAddress: ['Patient Billing', '2400 Industrial Park Dr', 'Concord, NH 03301'],
    practicePhone: '1-888-555-0127',
    npi: '1578204433',
    tin: '02-0671148',
    patient: 'Priya Raman-Lindqvist',
    guarantor: 'Erik Lindqvist',
    account: 'CRL-5520913',
    statementDate: '2026-04-21',
    dueDate: '2026-05-11',
    insurance: PLAN,
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const minus = (value) => money(value, { comma: true, credit: 'minus' }, true);
  const d = (value) => money(value, { comma: true, dollar: true });
  const rows = accessions.map((acc) => {
    const tests = acc.tests.map((test) => {
      const parts = (components[test.code] || []).map((name) => `<tr class="comp"><td></td><td></td><td>${esc(name)}</td><td></td><td class="amt">incl.</td></tr>`).join('');
      return `<tr class="test"><td>${testNo[test.code]}</td><td>${esc(test.code)}</td><td>${esc(test.desc)}</td><td class="amt">${test.qty}</td><td class="amt">${m(test.charge)}</td></tr>${parts}`;
    }).join('');
    const credits = acc.credits.map((row) => `<tr class="cr"><td colspan="2">${date(row.date, 'mdy')}</td><td>${esc(row.desc)}</td><td></td><td class="amt">${minus(row.insPaid || row.adjustment)}</td></tr>`).join('');
    const balance = sum(acc.tests, 'charge') - sum(acc.credits, 'insPaid') - sum(acc.credits, 'adjustment');
    return `<tr class="band"><td colspan="5">Accession ${esc(acc.id)} &nbsp;&nbsp; Collected ${date(acc.collected, 'mdy')} &nbsp;&nbsp; Ordering physician: ${esc(acc.orderedBy)}</td></tr>${tests}${credits}`
      + `<tr class="accbal"><td colspan="4">Accession balance</td><td class="amt">${m(balance)}</td></tr>`;
  }).join('\n');
  const web = `<tr class="band"><td colspan="5">Account activity</td></tr><tr class="cr"><td colspan="2">${date(webPayment.date, 'mdy')}</td><td>${esc(webPayment.desc)}</td><td></td><td class="amt">${minus(webPayment.patientPaid)}</td></tr>`;
  const body = `<div class="top"><div><div class="lab">${esc(h.practice)}</div>${lines(h.practiceAddress)}
<div>Billing questions ${esc(h.practicePhone)}</div><div class="ids">NPI ${esc(h.npi)} &middot; Tax ID ${esc(h.tin)} &middot; CLIA 30D0987712</div></div>
<div class="sumbox"><div class="st">SUMMARY OF CHARGES</div><table>
<tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${minus(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${minus(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${minus(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Please pay</td><td class="amt">${d(h.balanceDue)}</td></tr></table>
<div class="by">Payment due by ${date(h.dueDate, 'month')}</div></div></div>
<table class="who"><tr><td><div class="l">Bill to</div><div>${esc(h.guarantor)}</div><div>57 Old Turnpike Rd</div><div>Bow, NH 03304</div></td>
<td><div class="l">Patient</div><div>${esc(h.patient)}</div><div class="l">Date of birth</div><div>09/22/1981</div></td>
<td><div class="l">Account No.</div><div>${esc(h.account)}</div><div class="l">Statement date</div><div>${date(h.statementDate, 'month')}</div></td>
<td><div class="l">Insurance on file</div><div>${esc(h.insurance)}</div><div class="l">Member ID</div><div>GSA-4418-20937</div></td></tr></table>
<table class="det"><thead><tr><th>Test No.</th><th>CPT</th><th>Test / Description</th><th class="amt">Units</th><th class="amt">Amount</th></tr></thead><tbody>
${rows}${web}</tbody></table>
<p class="note">Tests marked <i>incl.</i> are part of the panel listed above them and are not charged separately. Your plan applied ${d(66.00)} of the first accession to
your calendar-year deductible and a ${d(25.00)} lab copay to the second, which you paid on ${date(webPayment.date, 'month')}. If you have questions about the tests
your physician ordered, please call your physician's office.</p>`;
  return page({
    title: 'Laboratory Bill', font, size: '7.8pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .lab { font-size: 13pt; font-weight: bold; color: #1f4e79; }
  .ids { font-size: 7pt; margin-top: 2pt; }
  .sumbox { border: 1pt solid #1f4e79; width: 190pt; } .st { background: #1f4e79; color: #fff; font-weight: bold; padding: 2pt 5pt; }
  .sumbox table { width: 100%; } .sumbox td { padding: 1pt 5pt; } .sumbox .due td { font-weight: bold; font-size: 9.5pt; border-top: 1pt solid #1f4e79; }
  .by { padding: 1pt 5pt 3pt; font-size: 7pt; }
  table.who { width: 100%; margin: 10pt 0 6pt; border-top: 1pt solid #1f4e79; border-bottom: 1pt solid #1f4e79; } .who td { padding: 3pt 4pt; width: 25%; }
  .who .l { font-size: 6.5pt; color: #555; text-transform: uppercase; margin-top: 2pt; }
  table.det { width: 100%; } .det th { border-bottom: 1pt solid #1f4e79; padding: 2pt 4pt; font-size: 7pt; }
  .det td { padding: 0.8pt 4pt; } .band td { background: #dbe5f1; font-weight: bold; padding: 2pt 4pt; }
  .test td { padding-top: 2.5pt; font-weight: bold; } .comp td { font-size: 6.8pt; color: #444; } .comp td:nth-child(3) { padding-left: 18pt; }
  .comp td.amt { font-style: italic; } .cr td { font-style: italic; } .accbal td { border-top: 0.6pt solid #999; font-weight: bold; }
  .note { font-size: 6.8pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'lab-panel-components-indented-accession-bands-w2',
  font: 'DejaVu Serif',
  features: 'reference laboratory bill: NPI, Tax ID and CLIA under the letterhead; summary of charges in a boxed panel at the top right with credits as minus amounts and the due date under it; bill-to, patient, account and insurance in four columns of small capital labels between rules; two accessions under shaded bands (accession, collection date, an ordering physician who did not bill); lab test number before the CPT; each panel in bold with its charge and its component tests indented under it in small grey type with "incl." in the amount column; insurance payment and contractual allowance as italic minus rows under each accession with an accession balance row; a web payment under "Account activity"; deductible and copay with amounts in a sentence; MM/DD/YYYY and "April 21, 2026"',
  content,
  layout,
};
