// A hospital's itemized statement on A4 over two pages: the revenue code in
// the first column, HCPCS after the service date, credits in parentheses in a
// Credits column of their own, a running balance, the patient's box at the
// top left and the hospital at the right; DD-Mon-YY dates.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const services = [
  ['0110', '', 'ROOM & BOARD PRIVATE MED', 1, 2210.00], ['0250', '', 'PHARMACY GENERAL', 1, 37.45], ['0258', '', 'IV SOLUTIONS', 2, 61.00],
  ['0300', '80053', 'METABOLIC PANEL COMPREHENSIVE', 1, 171.00], ['0305', '85027', 'CBC AUTOMATED', 1, 64.50], ['0301', '83735', 'MAGNESIUM', 1, 48.25],
  ['0320', '74177', 'CT ABD & PELVIS W CONTRAST', 1, 3120.00], ['0255', 'Q9967', 'LOCM 300-399 MG/ML IODINE 1ML', 100, 1.10], ['0450', '99284', 'ER VISIT LEVEL 4', 1, 2260.00],
  ['0636', 'J0690', 'CEFAZOLIN SODIUM 500 MG', 4, 18.60], ['0636', 'J2270', 'MORPHINE SULFATE UP TO 10 MG', 2, 24.10], ['0272', '', 'STERILE SUPPLY', 3, 44.00],
  ['0360', '44970', 'LAPAROSCOPIC APPENDECTOMY', 1, 8940.00], ['0370', '', 'ANESTHESIA GENERAL', 1, 1460.00], ['0710', '', 'RECOVERY ROOM 1ST HR', 1, 905.00],
  ['0278', 'C1713', 'ANCHOR/SCREW IMPLANT', 1, 612.00], ['0310', '88305', 'SURGICAL PATHOLOGY LEVEL IV', 1, 398.00], ['0250', '', 'PHARMACY GENERAL', 1, 22.80],
  ['0110', '', 'ROOM & BOARD PRIVATE MED', 1, 2210.00], ['0300', '80048', 'METABOLIC PANEL BASIC', 1, 104.00], ['0305', '85027', 'CBC AUTOMATED', 1, 64.50],
  ['0636', 'J1885', 'KETOROLAC TROMETHAMINE 15 MG', 3, 12.40], ['0636', 'J2405', 'ONDANSETRON 1 MG', 4, 9.75], ['0258', '', 'IV SOLUTIONS', 1, 61.00],
  ['0420', '97161', 'PT EVAL LOW COMPLEXITY', 1, 285.00], ['0270', '', 'MED-SURG SUPPLIES GENERAL', 2, 31.90], ['0110', '', 'ROOM & BOARD PRIVATE MED', 1, 2210.00],
  ['0300', '80048', 'METABOLIC PANEL BASIC', 1, 104.00], ['0250', '', 'PHARMACY GENERAL', 1, 18.15], ['0636', 'J0690', 'CEFAZOLIN SODIUM 500 MG', 4, 18.60],
  ['0942', '', 'PATIENT EDUCATION', 1, 70.00], ['0270', '', 'MED-SURG SUPPLIES GENERAL', 1, 31.90], ['0250', '', 'PHARMACY GENERAL', 1, 9.60],
  ['0305', '85027', 'CBC AUTOMATED', 1, 64.50], ['0324', '71045', 'XRAY CHEST SINGLE VIEW', 1, 236.00], ['0301', '84100', 'PHOSPHORUS', 1, 41.00],
];
const days = ['2025-09-21', '2025-09-22', '2025-09-23', '2025-09-24', '2025-09-25'];
const stay = [...services, ...services.slice(18)];
const items = [
  ...stay.map(([rev, hcpcs, desc, qty, price], i) => ({ date: days[Math.floor(i * 5 / stay.length)], rev, code: hcpcs || rev, desc, qty, charge: cents(qty * price) })),
  { date: '2025-10-17', desc: 'BLUE MERIDIAN PPO PAYMENT', insPaid: 14618.31 },
  { date: '2025-10-17', desc: 'BLUE MERIDIAN CONTRACT ADJ', adjLabel: 'BLUE MERIDIAN CONTRACT ADJ', adjustment: 11652.48 },
  { date: '2025-10-29', desc: 'FINANCIAL ASSISTANCE DISCOUNT', adjLabel: 'FINANCIAL ASSISTANCE DISCOUNT', adjustment: 500.00 },
  { date: '2025-11-03', desc: 'PATIENT PAYMENT ONLINE', patientPaid: 250.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Saint Aldric Medical Center',
    practiceAddress: ['1400 Larchmont Avenue', 'Dayton, OH 45409'],
    practicePhone: '937-555-0148',
    patient: 'Tobias R. Quennell',
    account: 'HB-20557318',
    statementDate: '2025-11-10',
    dueDate: '2025-12-05',
    insurance: 'Blue Meridian PPO',
    visitFrom: days[0],
    visitTo: days[4],
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(c.lines);
  const m = (value) => money(value, { comma: true });
  const paren = (value) => money(value, { comma: true, credit: 'paren' }, true);
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const row = (item, i) => `<tr><td>${esc(item.charge ? item.rev : '')}</td><td>${date(item.date, 'dmony')}</td><td>${esc(item.charge && item.code !== item.rev ? item.code : '')}</td>`
    + `<td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>`
    + `<td class="amt">${credit(item) ? paren(credit(item)) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`;
  const body = `<div class="top">
<div class="pt"><div class="cap">PATIENT / GUARANTOR</div><div>${esc(h.patient)}</div><div>5120 Wexford Ct</div><div>Kettering, OH 45429</div></div>
<div class="hosp"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Accounts ${esc(h.practicePhone)}</div></div></div>
<h1>Itemized Statement of Hospital Services</h1>
<table class="facts"><tr><th>Account No.</th><th>Admitted</th><th>Discharged</th><th>Statement Date</th><th>Payment Due</th><th>Insurance</th></tr>
<tr><td>${esc(h.account)}</td><td>${date(h.visitFrom, 'dmony')}</td><td>${date(h.visitTo, 'dmony')}</td><td>${date(h.statementDate, 'dmony')}</td><td>${date(h.dueDate, 'dmony')}</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><thead><tr><th>Rev</th><th>Date</th><th>HCPCS</th><th>Service Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}</tbody></table>
<table class="tot"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${paren(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${paren(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${paren(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Amount Due</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="note">Amounts in parentheses are credits. Professional fees of physicians are billed by their own offices.</p>`;
  return page({
    title: 'Itemized Statement', font, size: '7.6pt', paper: 'A4', margin: '14mm 12mm', body, css: `
  .top { display: flex; justify-content: space-between; } .pt { border: 1.5px solid #000; padding: 5pt 10pt; width: 200pt; }
  .cap { font-size: 6.5pt; letter-spacing: 0.8pt; } .hosp { text-align: right; } .name { font-size: 13pt; font-weight: bold; }
  h1 { font-size: 11pt; margin: 10pt 0 6pt; } .facts { width: 100%; margin-bottom: 8pt; } .facts th, .facts td { border: 0.5px solid #777; padding: 2pt 4pt; }
  .facts th { background: #e6e6e6; font-size: 7pt; } .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 3pt; }
  .items td { padding: 2.6pt 3pt; border-bottom: 0.3px dotted #999; } .tot { margin: 10pt 0 0 auto; } .tot td { padding: 1pt 0 1pt 20pt; }
  .tot .due td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; } .note { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'hospital-rev-code-first-credit-parens-a4',
  font: 'DejaVu Serif',
  features: 'A4 hospital itemized statement over two pages; revenue code first, HCPCS after the date, most supply and room lines with a revenue code only; credits as rows in a Credits column in parentheses; running balance; patient box top left; DD-Mon-YY dates',
  content,
  layout,
};
