// A hospital's outpatient detail bill for an endoscopy day: Service Date |
// Rev Cd | HCPCS | Description | Qty | Unit Chg | Total Chg | Non-Covered,
// the last column filled only on the few lines the plan does not cover
// (self-administered drugs, a convenience item); many lines carry a revenue
// code and no HCPCS. The plan's payment and the contractual adjustment are
// not rows: they are in the account summary under the table, with the
// non-covered total, as is the amount due. DD-MON-YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const DOS = '2025-11-05';
// [rev, hcpcs, description, qty, unit charge, non-covered]
const rows = [
  ['0360', '45385', 'COLONOSCOPY W/ LESION REMOVAL SNARE', 1, 4186.00, 0],
  ['0360', '43239', 'EGD W/ BIOPSY SINGLE/MULTIPLE', 1, 2944.00, 0],
  ['0370', '', 'ANESTHESIA MAC 1ST 30 MIN', 1, 812.00, 0],
  ['0370', '', 'ANESTHESIA MAC EA ADDL 15 MIN', 2, 188.00, 0],
  ['0258', 'J7050', 'SODIUM CHLORIDE 0.9% 250 ML', 1, 64.50, 0],
  ['0636', 'J2704', 'PROPOFOL INJ 10 MG', 28, 4.12, 0],
  ['0636', 'J2250', 'MIDAZOLAM HCL PER 1 MG', 2, 18.75, 0],
  ['0637', '', 'SIMETHICONE 80 MG CHEW TAB', 2, 9.40, 18.80],
  ['0637', '', 'ACETAMINOPHEN 325 MG TAB', 2, 7.65, 15.30],
  ['0272', '', 'SNARE POLYPECTOMY DISPOSABLE', 1, 288.00, 0],
  ['0272', '', 'FORCEPS BIOPSY DISPOSABLE', 1, 196.00, 0],
  ['0300', '85025', 'CBC W/ AUTO DIFF', 1, 74.00, 0],
  ['0310', '88305', 'SURG PATH LEVEL IV GROSS & MICRO', 3, 236.00, 0],
  ['0710', '', 'RECOVERY ROOM 1ST HOUR', 1, 1140.00, 0],
  ['0990', '', 'PERSONAL CARE KIT - CONVENIENCE', 1, 22.00, 22.00],
];
const items = rows.map(([rev, hcpcs, desc, qty, unit]) => ({ date: DOS, rev, code: hcpcs || rev, desc, qty, charge: cents(qty * unit) }));
const nonCovered = cents(rows.reduce((total, row) => total + row[5], 0));
const totalCharges = sum(items, 'charge');
const INS_PAID = 3280.00;
const ADJUST = 6841.36;

const content = {
  kind: 'statement',
  header: {
    practice: 'Mercy Hollow Regional Medical Center',
    practiceAddress: ['2100 Hollow Creek Pkwy', 'Jonesboro, AR 72401'],
    practicePhone: '870-555-0109',
    npi: '1407839216',
    patient: 'Lucinda Farrow-Batiste',
    guarantor: 'Lucinda Farrow-Batiste',
    account: '6402218855',
    statementDate: '2025-12-12',
    dueDate: '2026-01-06',
    insurance: 'Delta River Health Alliance',
    visitFrom: DOS,
    visitTo: DOS,
    totalCharges,
    totalInsPaid: INS_PAID,
    totalAdjustments: ADJUST,
    balanceDue: cents(totalCharges - INS_PAID - ADJUST),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const body = `<table class="top"><tr><td><div class="n">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Accounts ${esc(h.practicePhone)} &nbsp; NPI ${esc(h.npi)}</div></td>
<td class="r"><div class="t">OUTPATIENT DETAIL BILL</div><div>Bill Date ${date(h.statementDate, 'dmon')}</div></td></tr></table>
<table class="id">
<tr><th>Patient Name</th><th>Patient Account No.</th><th>Admit Date</th><th>Discharge Date</th><th>Patient Type</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.visitFrom, 'dmon')}</td><td>${date(h.visitTo, 'dmon')}</td><td>OP - ENDOSCOPY</td></tr>
<tr><th>Guarantor</th><th>Primary Payer</th><th>Policy No.</th><th>Attending</th><th>Due Date</th></tr>
<tr><td>${esc(h.guarantor)}</td><td>${esc(h.insurance)}</td><td>DRH7730418-02</td><td>REYES-HOLT, MARCUS MD</td><td>${date(h.dueDate, 'dmon')}</td></tr></table>
<table class="items"><thead><tr><th>Service<br>Date</th><th>Rev<br>Cd</th><th>HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Unit<br>Chg</th><th class="amt">Total<br>Chg</th><th class="amt">Non-<br>Covered</th></tr></thead>
<tbody>${c.lines.map((item, i) => `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.rev)}</td><td>${esc(rows[i][1])}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td>`
    + `<td class="amt">${m(rows[i][4])}</td><td class="amt">${m(item.charge)}</td><td class="amt">${rows[i][5] ? m(rows[i][5]) : ''}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="6">TOTAL</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(nonCovered)}</td></tr></tbody></table>
<div class="sumh">ACCOUNT SUMMARY</div>
<table class="sum">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Non-Covered Charges (included above)</td><td class="amt">${m(nonCovered)}</td></tr>
<tr><td>Insurance Payment - ${esc(h.insurance)} ${date('2025-12-03', 'dmon')}</td><td class="amt">${money(h.totalInsPaid, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td>Contractual Adjustment</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr class="bd"><td>Patient Amount Due</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="note">Your balance is your coinsurance under ${esc(h.insurance)} plus the non-covered items. Non-covered items are services your plan does not pay for, such as medicines you could take by yourself and convenience items. Physician, anesthesiologist and pathologist fees are billed separately by their groups.</p>`;
  return page({
    title: 'Outpatient Detail Bill', font, size: '7.8pt', margin: '0.5in', body, css: `
  .top { width: 100%; } .n { font-size: 13pt; font-weight: bold; } .r { text-align: right; } .r .t { font-size: 12pt; font-weight: bold; }
  .id { width: 100%; margin: 10pt 0; border: 1px solid #000; } .id th { font-size: 6.8pt; background: #ddd; padding: 1.5pt 4pt; font-weight: normal; } .id td { padding: 2pt 4pt 4pt; }
  .items { width: 100%; } .items th { border-top: 1.5px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 2pt 3pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .sumh { margin-top: 14pt; font-weight: bold; border-bottom: 1px solid #000; width: 320pt; margin-left: auto; }
  .sum { width: 320pt; margin-left: auto; } .sum td { padding: 1.5pt 0; } .bd td { font-weight: bold; border-top: 1px solid #000; }
  .note { margin-top: 14pt; }`,
  });
}

export default {
  name: 'hospital-outpatient-rev-hcpcs-non-covered-summary-below',
  font: 'DejaVu Serif',
  features: 'outpatient detail bill: Service Date, Rev Cd, HCPCS (blank on many lines), Description, Qty, Unit Chg, Total Chg and a Non-Covered column filled on three lines, headings over two lines; the insurance payment and contractual adjustment only in an account summary under the table, with a trailing minus; a label row over value row identity grid with admit and discharge dates; DD-MON-YYYY',
  content,
  layout,
};
