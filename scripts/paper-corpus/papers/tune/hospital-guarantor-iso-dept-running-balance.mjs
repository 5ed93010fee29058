// A hospital's itemized bill in ISO dates, over two pages: charges grouped
// under department headings (the revenue code beside each department name,
// the CPT on the row), payments and adjustments at the end with a leading
// minus in a Payments/Adjustments column, and an account balance that runs
// down the right; guarantor and patient apart in the top right block.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const departments = [
  ['0450', 'EMERGENCY ROOM', [['99285', 'ED visit high severity', 1, 4120.00], ['96374', 'IV push single drug', 1, 486.00], ['96375', 'IV push each addl drug', 2, 212.00]]],
  ['0300', 'LABORATORY', [['80053', 'Comp metabolic panel', 1, 166.00], ['85025', 'CBC with differential', 1, 82.00], ['83690', 'Lipase', 1, 118.00],
    ['81003', 'Urinalysis automated', 1, 41.00], ['84703', 'HCG qualitative', 1, 58.00], ['80048', 'Basic metabolic panel', 1, 97.00],
    ['85025', 'CBC with differential', 1, 82.00], ['80048', 'Basic metabolic panel', 1, 97.00]]],
  ['0350', 'CT SCAN', [['74177', 'CT abdomen/pelvis w contrast', 1, 3380.00]]],
  ['0402', 'ULTRASOUND', [['76705', 'Ultrasound abdomen limited', 1, 940.00]]],
  ['0636', 'DRUGS DETAIL CODING', [['J2405', 'Ondansetron 1 mg', 4, 8.90], ['J2270', 'Morphine up to 10 mg', 1, 27.30], ['J1885', 'Ketorolac 15 mg', 2, 13.10],
    ['J0696', 'Ceftriaxone 250 mg', 4, 21.40], ['J7050', 'Normal saline 250 cc', 4, 18.00]]],
  ['0762', 'OBSERVATION', [['G0378', 'Observation per hour', 22, 88.00]]],
  ['0360', 'OPERATING ROOM', [['47562', 'Laparoscopic cholecystectomy', 1, 9860.00]]],
  ['0370', 'ANESTHESIA', [['', 'Anesthesia 1st 30 min', 1, 980.00], ['', 'Anesthesia addl 15 min', 4, 245.00]]],
  ['0710', 'RECOVERY ROOM', [['', 'Recovery 1st hour', 1, 1040.00], ['', 'Recovery addl 30 min', 2, 310.00]]],
  ['0310', 'PATHOLOGY', [['88304', 'Tissue exam level III', 1, 264.00]]],
  ['0250', 'PHARMACY', [['', 'Pharmacy general', 1, 64.25], ['', 'Pharmacy general', 1, 38.70], ['', 'Pharmacy general', 1, 22.15]]],
  ['0272', 'STERILE SUPPLIES', [['', 'Sterile supply', 3, 66.00], ['', 'Sterile supply', 2, 66.00]]],
  ['0121', 'ROOM AND BOARD', [['', 'Semi-private med/surg', 1, 2490.00], ['', 'Semi-private med/surg', 1, 2490.00]]],
];
const svcDays = ['2025-03-11', '2025-03-12', '2025-03-13'];
let n = 0;
const charges = departments.flatMap(([rev, dept, rows], d) => rows.map(([cpt, desc, qty, price]) => {
  n += 1;
  return { dept, date: svcDays[d < 4 ? 0 : d < 10 ? 1 : n % 3], rev, code: cpt || rev, desc, qty, charge: cents(qty * price) };
}));
const items = [
  ...charges,
  { date: '2025-04-08', desc: 'Ins pmt Keystone Select HMO', insPaid: 11408.35 },
  { date: '2025-04-08', desc: 'Keystone contractual write off', adjLabel: 'Keystone contractual write off', adjustment: 17217.27 },
  { date: '2025-04-21', desc: 'Guarantor payment', patientPaid: 1000.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Lehigh Crossing Hospital',
    practiceAddress: ['2250 Furnace Street', 'Allentown, PA 18103'],
    practicePhone: '610-555-0127',
    patient: 'Ezequiel Barradas',
    guarantor: 'Rosalind Barradas',
    account: '900-448-2761',
    statementDate: '2025-05-02',
    dueDate: '2025-05-30',
    insurance: 'Keystone Select HMO',
    visitFrom: svcDays[0],
    visitTo: svcDays[2],
    ...statementTotals(items),
  },
  lines: items.map(({ dept, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(c.lines);
  const m = (value) => money(value, { comma: true });
  const rows = [];
  let dept = '';
  items.forEach((item, i) => {
    if (item.dept && item.dept !== dept) {
      dept = item.dept;
      rows.push(`<tr class="dept"><td colspan="7">${esc(item.rev)} ${esc(dept)}</td></tr>`);
    } else if (!item.dept && dept) {
      dept = '';
      rows.push('<tr class="dept"><td colspan="7">PAYMENTS AND ADJUSTMENTS</td></tr>');
    }
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    rows.push(`<tr><td>${date(item.date, 'iso')}</td><td>${esc(item.charge && item.code !== item.rev ? item.code : '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>`
      + `<td class="amt">${credit ? money(credit, { comma: true }, true) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`);
  });
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="id"><tr><td>Guarantor</td><td>${esc(h.guarantor)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Account</td><td>${esc(h.account)}</td></tr><tr><td>Bill Date</td><td>${date(h.statementDate, 'iso')}</td></tr>
<tr><td>From - Through</td><td>${date(h.visitFrom, 'iso')} - ${date(h.visitTo, 'iso')}</td></tr><tr><td>Health Plan</td><td>${esc(h.insurance)}</td></tr></table></div>
<h2>ITEMIZED BILL</h2>
<table class="items"><thead><tr><th>Service Date</th><th>CPT/HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Payments/<br>Adjustments</th><th class="amt">Account<br>Balance</th></tr></thead>
<tbody>${rows.join('\n')}</tbody></table>
<div class="foot"><div>Charges ${m(h.totalCharges)}</div><div>Insurance ${money(h.totalInsPaid, { comma: true }, true)}</div>
<div>Adjustments ${money(h.totalAdjustments, { comma: true }, true)}</div><div>Your Payments ${money(h.totalPatientPaid, { comma: true }, true)}</div>
<div class="due">Balance Due by ${date(h.dueDate, 'iso')}: $${m(h.balanceDue)}</div></div>`;
  return page({
    title: 'Itemized Bill', font, size: '7.8pt', margin: '0.55in 0.7in', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 12pt; font-weight: bold; font-variant: small-caps; }
  .id td { padding: 1pt 6pt; border: 0.5px solid #999; } .id td:first-child { background: #f0f0f0; }
  h2 { font-size: 10pt; text-align: center; margin: 8pt 0; letter-spacing: 2pt; } .items { width: 100%; }
  .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .dept td { font-weight: bold; padding-top: 5pt; text-decoration: underline; }
  .foot { display: flex; gap: 16pt; flex-wrap: wrap; margin-top: 10pt; border-top: 2px double #000; padding-top: 5pt; } .due { font-weight: bold; }`,
  });
}

export default {
  name: 'hospital-guarantor-iso-dept-running-balance',
  font: 'URW Bookman',
  features: 'hospital itemized bill over two pages; charges under department headings that carry the revenue code, the CPT/HCPCS on each row (some rows with none, so the revenue code is the code); ISO dates; a Payments/Adjustments column with a leading minus; Account Balance running down the right; guarantor and patient apart in a ruled block; totals in one line across',
  content,
  layout,
};
