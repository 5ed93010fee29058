// A multi-provider orthopedic group's account ledger printed landscape: every
// posting with its service and post dates, a reference number, procedure,
// modifier, diagnosis, description and rendering provider, then Charges,
// Credits and a running Balance; insurance payments and adjustments are rows
// with their amount in Credits.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const rows = [
  ['2025-06-03', '2025-06-04', '118204', { code: '99204', desc: 'NEW PT OFFICE VISIT LEVEL 4', doctor: 'OYELARAN, T', charge: 385.00 }, 'M25.561'],
  ['2025-06-03', '2025-06-04', '118205', { code: '73562', desc: 'XRAY KNEE 3 VIEWS', doctor: 'OYELARAN, T', charge: 142.00 }, 'M25.561'],
  ['2025-06-03', '2025-06-04', '118206', { code: '20610', modifiers: 'RT', desc: 'ARTHROCENTESIS MAJOR JOINT', doctor: 'OYELARAN, T', charge: 214.00 }, 'M17.11'],
  ['2025-06-03', '2025-06-04', '118207', { code: 'J3301', desc: 'TRIAMCINOLONE ACETONIDE 10MG', qty: 4, doctor: 'OYELARAN, T', charge: 36.00 }, 'M17.11'],
  ['2025-06-03', '2025-06-03', '118190', { desc: 'COPAY RECEIVED - VISA', patientPaid: 40.00 }, ''],
  ['2025-06-24', '2025-06-25', '119311', { code: '97110', modifiers: 'GP', desc: 'THERAPEUTIC EXERCISE 15 MIN', qty: 3, doctor: 'LINDQVIST, M PT', charge: 186.00 }, 'M17.11'],
  ['2025-06-24', '2025-06-25', '119312', { code: '97140', modifiers: 'GP, 59', desc: 'MANUAL THERAPY 15 MIN', qty: 1, doctor: 'LINDQVIST, M PT', charge: 68.00 }, 'M17.11'],
  ['2025-06-03', '2025-07-09', '120455', { desc: 'PAYMENT - GRANITE STATE HEALTH', insPaid: 402.88 }, ''],
  ['2025-06-03', '2025-07-09', '120456', { desc: 'CONTRACTUAL ADJUSTMENT', adjLabel: 'CONTRACTUAL ADJUSTMENT', adjustment: 334.12 }, ''],
  ['2025-06-24', '2025-07-16', '120981', { desc: 'PAYMENT - GRANITE STATE HEALTH', insPaid: 151.70 }, ''],
  ['2025-06-24', '2025-07-16', '120982', { desc: 'CONTRACTUAL ADJUSTMENT', adjLabel: 'CONTRACTUAL ADJUSTMENT', adjustment: 62.30 }, ''],
];
const items = rows.map(([svc, , , item]) => ({ date: svc, ...item }));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Granite Peaks Orthopedics & Sports Medicine',
    practiceAddress: ['9 Monadnock Commons', 'Keene, NH 03431'],
    practicePhone: '(603) 555-0177',
    tin: '02-6148830',
    patient: 'VALENTE, JOAQUIN',
    account: '0048-22615',
    statementDate: '2025-07-21',
    insurance: 'GRANITE STATE HEALTH',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const bal = runningBalances(c.lines);
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const body = `<table class="mast"><tr><td><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))} &nbsp; ${esc(h.practicePhone)} &nbsp; Tax ID ${esc(h.tin)}</div></td>
<td class="r"><div class="t">PATIENT ACCOUNT LEDGER</div><div>Run Date ${date(h.statementDate, 'mdyy')}</div></td></tr></table>
<table class="id"><tr><td>Patient: <b>${esc(h.patient)}</b></td><td>Acct: <b>${esc(h.account)}</b></td><td>Primary: <b>${esc(h.insurance)}</b></td></tr></table>
<table class="items"><tr><th>Svc Date</th><th>Post Date</th><th>Ref #</th><th>Proc</th><th>Mod</th><th>Dx</th><th>Description</th><th>Provider</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr>
${rows.map(([svc, post, ref, item, dx], i) => `<tr><td>${date(svc, 'mdyy')}</td><td>${date(post, 'mdyy')}</td><td>${ref}</td><td>${esc(item.code || '')}</td><td>${esc((item.modifiers || '').replace(', ', ' '))}</td><td>${esc(dx)}</td><td>${esc(item.desc)}</td><td>${esc(item.doctor || '')}</td>`
    + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid || item.adjustment || item.patientPaid)}</td><td class="amt">${money(bal[i], { comma: true })}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="9">Account Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(totals.totalInsPaid + totals.totalAdjustments + totals.totalPatientPaid)}</td><td class="amt">${money(h.balanceDue, { comma: true })}</td></tr>
</table>
<p>Balance due from patient: <b>$${money(h.balanceDue, { comma: true })}</b>. Questions: ${esc(h.practicePhone)}.</p>`;
  return page({
    title: 'Ledger', font, size: '8pt', paper: 'Letter landscape', margin: '0.4in', body, css: `
  .mast { width: 100%; } .nm { font-size: 12pt; font-weight: bold; } .r { text-align: right; } .t { font-weight: bold; font-size: 10pt; }
  .id { margin: 6pt 0; } .id td { padding-right: 30pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; border-top: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 1.5pt 3pt; }
  .items tr:nth-child(even) td { background: #f0f0f0; } .tot td { border-top: 1px solid #000; font-weight: bold; }`,
  });
}

export default {
  name: 'landscape-ledger-post-date-provider',
  font: 'Liberation Sans',
  features: 'landscape account ledger: Svc Date, Post Date, Ref #, Proc, Mod (two modifiers apart by a space), Dx, Description, Provider (LAST, F), Units, Charges, Credits, running Balance; payments and adjustments as rows in Credits; shaded alternate rows; account totals row; MM/DD/YY',
  content,
  layout,
};
