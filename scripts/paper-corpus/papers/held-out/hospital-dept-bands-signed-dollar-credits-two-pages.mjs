// A hospital's itemized statement over two pages: charges in department
// bands (a band row, then its lines, then a department subtotal), the revenue
// code and HCPCS with a modifier in columns of their own, one Amount column
// where the credits after the last band are signed with a leading minus and a
// dollar sign, a running "Acct Balance", MM-DD-YYYY dates in the lines.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const D = (n) => `2025-05-${String(n).padStart(2, '0')}`;
const BANDS = [
  ['ROOM AND CARE', [
    [19, '0120', '', '', 'Semi-private med/surg room', 1, 2310.00], [20, '0120', '', '', 'Semi-private med/surg room', 1, 2310.00],
    [21, '0120', '', '', 'Semi-private med/surg room', 1, 2310.00], [19, '0450', '99284', '25', 'Emergency dept visit level 4', 1, 1486.00],
  ]],
  ['LABORATORY', [
    [19, '0301', '80053', '', 'Metabolic panel comprehensive', 1, 241.00], [19, '0305', '85025', '', 'Blood count complete w/diff', 1, 133.50],
    [19, '0302', '84484', '', 'Troponin quantitative', 2, 318.00], [20, '0301', '80048', '', 'Metabolic panel basic', 1, 162.75],
    [20, '0305', '85610', '', 'Prothrombin time', 1, 58.20], [20, '0302', '83880', '', 'Natriuretic peptide', 1, 287.40],
    [21, '0301', '80048', '', 'Metabolic panel basic', 1, 162.75], [21, '0306', '87086', '', 'Urine culture colony count', 1, 96.00],
    [21, '0305', '85027', '', 'Blood count automated', 1, 71.30],
  ]],
  ['IMAGING', [
    [19, '0324', '71046', '', 'Chest x-ray two views', 1, 412.00], [19, '0352', '71275', '', 'CT angiography chest', 1, 3875.00],
    [20, '0402', '93306', '26', 'Echocardiogram complete', 1, 2164.00],
  ]],
  ['PHARMACY', [
    [19, '0636', 'J1644', '', 'Heparin sodium per 1000 units', 12, 138.00], [19, '0636', 'J2405', '', 'Ondansetron per 1 mg', 4, 52.80],
    [19, '0258', '', '', 'IV solution sodium chloride', 3, 117.45], [20, '0250', '', '', 'Oral medications', 6, 44.10],
    [20, '0636', 'J1650', '', 'Enoxaparin sodium 10 mg', 8, 229.60], [20, '0636', 'J0690', '', 'Cefazolin sodium 500 mg', 3, 66.90],
    [21, '0250', '', '', 'Oral medications', 4, 29.40], [21, '0636', 'J1650', '', 'Enoxaparin sodium 10 mg', 8, 229.60],
    [21, '0258', '', '', 'IV solution lactated ringers', 2, 84.20],
  ]],
  ['CARDIOPULMONARY', [
    [19, '0730', '93005', '', 'Electrocardiogram tracing', 1, 189.00], [20, '0730', '93005', '', 'Electrocardiogram tracing', 1, 189.00],
    [19, '0410', '94760', '', 'Pulse oximetry single', 3, 75.00], [20, '0412', '94640', '', 'Airway inhalation treatment', 2, 211.00],
    [21, '0410', '94761', '', 'Pulse oximetry multiple', 1, 48.00],
  ]],
  ['SUPPLIES AND THERAPY', [
    [20, '0272', '', '', 'Sterile supply', 2, 64.00], [20, '0270', '', '', 'Med/surg supplies general', 5, 118.75],
    [21, '0424', '97163', 'GP', 'PT evaluation high complexity', 1, 336.00], [21, '0434', '97165', 'GO', 'OT evaluation low complexity', 1, 274.00],
    [21, '0270', '', '', 'Med/surg supplies general', 2, 47.50],
  ]],
];
const charges = BANDS.flatMap(([band, rows]) => rows.map(([day, rev, hcpcs, mod, desc, qty, charge]) => ({
  band, rev, date: D(day), code: hcpcs || rev, modifiers: mod, desc, qty, charge,
})));
const credits = [
  { date: '2025-06-17', desc: 'Payment - Keystone Meridian Health', insPaid: 9876.35 },
  { date: '2025-06-17', desc: 'Managed care allowance', adjLabel: 'Managed care allowance', adjustment: 6930.80 },
  { date: '2025-06-17', desc: 'Transfer to patient responsibility - coinsurance', adjustment: 0 },
  { date: '2025-07-02', desc: 'Patient payment online - thank you', patientPaid: 400.00 },
].filter((item) => !('adjustment' in item) || item.adjustment);
const items = [...charges, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Laurelton Valley Hospital',
    practiceAddress: ['1500 Foundry Hill Rd', 'Bethlehem, PA 18015'],
    practicePhone: '(610) 555-0148',
    patient: 'Theodora Vance-Ruiz',
    guarantor: 'Anselm Ruiz',
    account: 'LV-3308817-02',
    statementDate: '2025-07-14',
    insurance: 'Keystone Meridian Health',
    visitFrom: '2025-05-19',
    visitTo: '2025-05-21',
    ...statementTotals(items),
  },
  lines: items.map(({ band, rev, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(items);
  const m = (value) => money(value, { comma: true });
  const signed = (value) => money(value, { dollar: true, comma: true, credit: 'minus' }, true);
  const rows = [];
  let n = 0;
  for (const [band] of BANDS) {
    const mine = items.filter((item) => item.band === band);
    rows.push(`<tr class="band"><td colspan="8">${esc(band)}</td></tr>`);
    for (const item of mine) {
      const i = items.indexOf(item);
      rows.push(`<tr><td class="nowrap">${date(item.date, 'mdy-dash')}</td><td>${esc(item.rev)}</td><td>${esc(item.rev === item.code ? '' : item.code)}</td><td>${esc(item.modifiers)}</td>`
        + `<td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(balances[i])}</td></tr>`);
      n += 1;
    }
    rows.push(`<tr class="sub"><td colspan="6">Department subtotal - ${esc(band.toLowerCase())}</td><td class="amt">${m(sum(mine, 'charge'))}</td><td></td></tr>`);
  }
  rows.push('<tr class="band"><td colspan="8">PAYMENTS AND ADJUSTMENTS</td></tr>');
  for (const item of credits) {
    const i = items.indexOf(item);
    rows.push(`<tr><td class="nowrap">${date(item.date, 'mdy-dash')}</td><td></td><td></td><td></td><td>${esc(item.desc)}</td><td></td>`
      + `<td class="amt">${signed(item.insPaid || item.adjustment || item.patientPaid)}</td><td class="amt">${m(balances[i])}</td></tr>`);
  }
  const body = `<div class="mast"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div>
<div>Customer Service ${esc(h.practicePhone)} · Mon-Fri 8-4:30</div></div><div class="title">DETAILED PATIENT BILL</div></div>
<table class="ids">
<tr><th>Patient</th><th>Responsible Party</th><th>Hospital Account</th><th>Admitted</th><th>Discharged</th><th>Bill Date</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.guarantor)}</td><td>${esc(h.account)}</td><td>${date(h.visitFrom, 'month')}</td><td>${date(h.visitTo, 'month')}</td><td>${date(h.statementDate, 'month')}</td></tr>
</table>
<div class="cov">Coverage on file: ${esc(h.insurance)} (primary)</div>
<table class="items">
<thead><tr><th>Svc Date</th><th>Rev</th><th>HCPCS</th><th>Mod</th><th>Description of Service</th><th class="amt">Units</th><th class="amt">Amount</th><th class="amt">Acct Balance</th></tr></thead>
<tbody>
${rows.join('\n')}
</tbody>
</table>
<div class="recap">
<div><span>Gross hospital charges</span><b>${m(h.totalCharges)}</b></div>
<div><span>Received from your insurer</span><b>${m(h.totalInsPaid)}</b></div>
<div><span>Allowances and write-offs</span><b>${m(h.totalAdjustments)}</b></div>
<div><span>Received from you</span><b>${m(h.totalPatientPaid)}</b></div>
<div class="due"><span>PATIENT AMOUNT NOW DUE</span><b>$${m(h.balanceDue)}</b></div>
</div>
<p class="fine">Your insurer processed ${n} charges on this account. If you cannot pay the full $${m(h.balanceDue)} by August 13, 2025, call us about a payment plan.
Physician services are billed separately by the physicians who treated you.</p>`;
  return page({
    title: 'Detailed Patient Bill', font, size: '9.5pt', margin: '0.5in 0.7in', body, css: `
  .mast { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3px double #333; padding-bottom: 4pt; }
  .name { font-size: 15pt; font-weight: bold; } .title { font-size: 12pt; font-weight: bold; letter-spacing: 1pt; }
  .ids { width: 100%; margin-top: 8pt; } .ids th { font-size: 7.5pt; border-bottom: 1px solid #888; padding: 1pt 4pt; } .ids td { padding: 2pt 4pt; }
  .cov { margin: 6pt 0; font-style: italic; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt 4pt; }
  .items td { padding: 2.5pt 4pt; } .items .band td { font-weight: bold; padding-top: 6pt; } .items .sub td { font-style: italic; border-top: 0.5px dotted #666; }
  .recap { width: 260pt; margin: 12pt 0 0 auto; border: 1px solid #333; padding: 4pt 8pt; }
  .recap div { display: flex; justify-content: space-between; padding: 1pt 0; } .recap .due { border-top: 1px solid #333; margin-top: 3pt; padding-top: 3pt; }
  .fine { font-size: 8pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'hospital-dept-bands-signed-dollar-credits-two-pages',
  font: 'URW Bookman',
  features: 'two pages; department band rows and subtotals; Rev, HCPCS and Mod columns; one Amount column with credits signed -$ after the charges; running Acct Balance; MM-DD-YYYY lines; identity row of headings over values; recap box in words',
  content,
  layout,
};
