// A cardiology group's statement for a pacemaker patient with two plans: each
// charge is followed by its postings (the program's payment, the contractual
// write-off, the supplement's payment) as indented rows with a trailing minus
// in a Credits column, a running balance, a Rendering column, and the list
// running onto a second page under the heading again.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const MARSH = 'Elena Marsh, MD';
const CHANDRAN = 'Ravi Chandran, NP';
const PRIMARY = 'MEDICARE PART B';
const SECOND = 'HEARTLAND SENIOR SUPPLEMENT';
// A charge and what each payer did with it: primary paid, write-off, supplement paid.
const charge = (date, code, modifiers, desc, doctor, amount, posts) => [
  { date, code, modifiers, desc, doctor, charge: amount },
  ...posts.map(([day, kind, value]) => (kind === 'adj'
    ? { date: day, desc: 'CO-45 CONTRACTUAL W/O', adjustment: value, adjLabel: 'CO-45 CONTRACTUAL W/O' }
    : { date: day, desc: `PMT ${kind === 'p' ? PRIMARY : SECOND}`, insPaid: value })),
];
const items = [
  ...charge('2025-07-07', '99214', ['25'], 'Office visit, est pt, moderate', MARSH, 285.00,
    [['2025-07-24', 'p', 102.75], ['2025-07-24', 'adj', 156.56], ['2025-08-05', 's', 25.69]]),
  ...charge('2025-07-07', '93288', undefined, 'Interrogation eval, in person, pacemaker', CHANDRAN, 160.00,
    [['2025-07-24', 'p', 44.90], ['2025-07-24', 'adj', 103.88], ['2025-08-05', 's', 11.22]]),
  ...charge('2025-07-07', '93000', undefined, 'Electrocardiogram, complete', MARSH, 75.00,
    [['2025-07-24', 'p', 13.47], ['2025-07-24', 'adj', 58.16], ['2025-08-05', 's', 3.37]]),
  ...charge('2025-08-18', '93306', undefined, 'Echocardiogram, complete with Doppler', MARSH, 1240.00,
    [['2025-09-04', 'p', 170.00], ['2025-09-04', 'adj', 1027.50], ['2025-09-16', 's', 42.50]]),
  ...charge('2025-10-06', '93294', undefined, 'Remote interrogation, pacemaker, 90 days', CHANDRAN, 110.00,
    [['2025-10-23', 'p', 24.78], ['2025-10-23', 'adj', 79.02], ['2025-11-04', 's', 6.20]]),
  ...charge('2025-10-06', '93296', undefined, 'Remote interrogation, technical support', CHANDRAN, 95.00,
    [['2025-10-23', 'p', 18.77], ['2025-10-23', 'adj', 71.54]]),
  ...charge('2025-11-03', '93280', ['26'], 'Programming eval, dual lead pacemaker', CHANDRAN, 145.00, []),
].map((item) => Object.fromEntries(Object.entries(item).filter(([, value]) => value !== undefined)));
const balances = runningBalances(items);
const totals = statementTotals(items);
const FIRST_PAGE = 13;

const content = {
  kind: 'statement',
  header: {
    practice: 'Prairie Heart & Vascular Associates',
    practiceAddress: ['6120 S Yale Ave, Suite 800', 'Tulsa, OK 74136'],
    practicePhone: '918-555-0184',
    npi: '1326094471',
    patient: 'Walter J. Brennecke',
    account: 'PHV000278315',
    statementDate: '2025-11-10',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: 0,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const row = (item, i) => (item.charge
    ? `<tr class="chg"><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc((item.modifiers || []).join(' '))}</td><td>${esc(item.desc)}</td><td>${esc(item.doctor)}</td><td class="amt">${m(item.charge)}</td><td></td><td class="amt">${m(balances[i])}</td></tr>`
    : `<tr class="post"><td>${date(item.date, 'mdy')}</td><td></td><td></td><td class="in">${esc(item.desc)}</td><td></td><td></td><td class="amt">${money(item.insPaid || item.adjustment, { comma: true, credit: 'trailing' }, true)}</td><td class="amt">${m(balances[i])}</td></tr>`);
  const head = (n) => `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>${h.practiceAddress.map(esc).join(' &middot; ')}</div><div>Billing ${esc(h.practicePhone)} &middot; Group NPI ${esc(h.npi)}</div></div>
<table class="id"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr><tr><td>Account</td><td>${esc(h.account)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Page</td><td>${n} of 2</td></tr></table></div>`;
  const columns = `<thead><tr><th>Date</th><th>CPT</th><th>Mod</th><th>Description</th><th>Rendering</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Balance</th></tr></thead>`;
  const body = `<div class="p1">${head(1)}
<table class="ins"><tr><td>Primary Insurance: ${PRIMARY} &nbsp; ID 7QW4-HJ2-MK81</td><td>Secondary Insurance: ${SECOND} &nbsp; ID HSS-40028817</td></tr></table>
<table class="items">${columns}<tbody>${c.lines.slice(0, FIRST_PAGE).map(row).join('\n')}
<tr><td colspan="8" class="cont">Continued on page 2</td></tr></tbody></table>
<div class="stub"><div class="tear">Please detach and return this portion with your payment. Make checks payable to ${esc(h.practice)}.</div>
<table><tr><td><b>${esc(h.practice)}</b><br>PO Box 702219<br>Tulsa, OK 74170-2219</td>
<td><table class="sg"><tr><th>Account</th><th>Patient</th><th>Patient Amount Due</th><th>Amount Enclosed</th></tr>
<tr><td>${esc(h.account)}</td><td>${esc(h.patient)}</td><td>$${m(h.balanceDue)}</td><td>$__________</td></tr></table></td></tr></table></div></div>
<div class="brk"></div>
${head(2)}
<table class="items">${columns}<tbody>${c.lines.slice(FIRST_PAGE).map((item, i) => row(item, i + FIRST_PAGE)).join('\n')}
<tr class="tot"><td colspan="5">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${money(h.totalInsPaid + h.totalAdjustments, { comma: true, credit: 'trailing' }, true)}</td><td class="amt">${m(totals.balanceDue)}</td></tr></tbody></table>
<table class="recap"><tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr><tr><td>Insurance Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Account Balance</td><td class="amt">${m(totals.balanceDue)}</td></tr><tr><td>Waiting On Insurance</td><td class="amt">${m(totals.balanceDue)}</td></tr>
<tr class="due"><td>Patient Amount Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="msg">Your device clinic checks of 10/06/2025 have been paid by ${PRIMARY}; ${SECOND} has not yet paid its part of 93296. The programming check of 11/03/2025 was filed with ${PRIMARY} on 11/05/2025. You owe nothing at this time. This statement is for your records.</p>`;
  return page({
    title: 'Account Statement', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #8b1a1a; padding-bottom: 4pt; } .name { font-size: 13pt; font-weight: bold; color: #8b1a1a; }
  .id td { padding: 0 0 0 10pt; } .id td:first-child { color: #666; text-align: right; }
  .ins { width: 100%; margin: 6pt 0; font-size: 7.5pt; } .items { width: 100%; margin-top: 6pt; }
  .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 1.2pt 3pt; }
  .chg td { border-top: 1px solid #ccc; } .post td { color: #333; font-size: 7.5pt; } .in { padding-left: 16pt !important; }
  .cont { text-align: right; font-style: italic; padding-top: 6pt !important; } .brk { break-after: page; }
  .tot td { border-top: 1.5px solid #000; font-weight: bold; }
  .recap { margin: 10pt 0 0 auto; border: 1px solid #8b1a1a; } .recap td { padding: 1.5pt 8pt; } .recap .due td { background: #8b1a1a; color: #fff; font-weight: bold; }
  .msg { margin-top: 10pt; } .p1 { height: 9.7in; display: flex; flex-direction: column; }
  .stub { margin-top: auto; border-top: 1.5px dashed #000; padding-top: 6pt; } .tear { font-size: 7pt; margin-bottom: 6pt; } .stub > table { width: 100%; }
  .sg th, .sg td { border: 1px solid #000; padding: 2pt 6pt; } .sg th { font-size: 7pt; background: #eee; }`,
  });
}

export default {
  name: 'cardiology-device-clinic-credit-subrows-two-pages-n1',
  font: 'Nimbus Sans',
  features: 'cardiology group with a device clinic, patient with a primary and a secondary plan: each charge followed by its postings (primary payment, CO-45 write-off, supplement payment) as indented dated rows in a Credits column with a trailing minus; Rendering and Mod columns; running balance; two pages with the heading and identity box again, a remit stub at the foot of page 1 (account, patient, patient amount due, amount enclosed) and "Page n of 2"; totals row with combined credits; recap box with payments, adjustments, balance waiting on insurance and $0 patient amount due; MM/DD/YYYY',
  content,
  layout,
};
