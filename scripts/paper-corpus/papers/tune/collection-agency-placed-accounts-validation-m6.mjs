// A collection agency's letter to a guarantor about the hospital accounts a
// hospital placed with it: one row per account (two patients of the family),
// each with its date of service, the hospital's account number, the amount
// placed and what was paid to the agency since; the itemization a debt
// collector must print, the validation period and a tear-off coupon.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2024-08-14', account: '40018827', desc: 'Emergency department services', charge: 1284.60, patientPaid: 150.00 },
  { date: '2024-09-30', account: '40021915', desc: 'Outpatient laboratory', charge: 212.35 },
  { date: '2024-11-02', account: '40026740', desc: 'Outpatient radiology', charge: 486.00, patientPaid: 50.00 },
  { date: '2025-01-09', account: '40031158', desc: 'Outpatient physical therapy', charge: 357.00 },
];
const rowInfo = [
  { patient: 'Marisol Quintanilla', placed: '12/02/2024' },
  { patient: 'Marisol Quintanilla', placed: '12/02/2024' },
  { patient: 'Mateo Quintanilla', placed: '01/21/2025' },
  { patient: 'Mateo Quintanilla', placed: '02/18/2025' },
];
const placed = sum(items, 'charge');
const paid = sum(items, 'patientPaid');

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Brendan Regional Medical Center',
    guarantor: 'Marisol Quintanilla',
    statementDate: '2025-03-03',
    totalPatientPaid: paid,
    balanceDue: cents(placed - paid),
  },
  lines: items,
  agency: {
    name: 'Keystone Recovery Associates, Inc.',
    address: ['PO Box 4471', 'Harrisburg, PA 17111-0471'],
    phone: '(717) 555-0128',
    reference: 'KRA-0925513',
    debtorAddress: ['Marisol Quintanilla', '318 Linden Hollow Rd', 'Mechanicsburg, PA 17050'],
  },
};

function layout(c, font) {
  const h = c.header;
  const a = c.agency;
  const m = (value) => money(value, { comma: true, dollar: true });
  const rows = c.lines.map((item, i) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.account)}</td><td>${esc(rowInfo[i].patient)}</td><td>${esc(item.desc)}</td><td>${rowInfo[i].placed}</td>
<td class="amt">${m(item.charge)}</td><td class="amt">${item.patientPaid ? m(item.patientPaid) : ''}</td><td class="amt">${m(cents(item.charge - (item.patientPaid || 0)))}</td></tr>`).join('\n');
  const body = `<div class="head"><div><div class="agency">${esc(a.name)}</div>${lines(a.address)}<div>Toll free ${esc(a.phone)} · Mon–Fri 8:00 am – 8:00 pm ET</div></div>
<div class="refs"><div>${date(h.statementDate, 'month')}</div><div>Reference #: ${esc(a.reference)}</div></div></div>
<div class="addr">${lines(a.debtorAddress)}</div>
<p class="re"><b>Creditor:</b> ${esc(h.practice)}<br><b>Responsible Party:</b> ${esc(h.guarantor)}<br><b>Balance:</b> ${m(h.balanceDue)}</p>
<p>Dear ${esc(h.guarantor)}:</p>
<p>${esc(h.practice)} has placed the following accounts with our office for collection. The accounts remain unpaid after the
hospital's billing cycle ended. Please review each account below.</p>
<table class="accts"><thead><tr><th>Date of<br>Service</th><th>Hospital<br>Account #</th><th>Patient</th><th>Service</th><th>Date<br>Placed</th><th class="amt">Amount<br>Placed</th><th class="amt">Paid to<br>Agency</th><th class="amt">Balance</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="5">Totals</td><td class="amt">${m(placed)}</td><td class="amt">${m(paid)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<table class="item"><tr><th colspan="2">Itemization of the debt</th></tr>
<tr><td>As of the dates placed, you owed:</td><td class="amt">${m(placed)}</td></tr>
<tr><td>Between the dates placed and today:</td><td></td></tr>
<tr><td class="in">You were charged this amount in interest:</td><td class="amt">+ $0.00</td></tr>
<tr><td class="in">You were charged this amount in fees:</td><td class="amt">+ $0.00</td></tr>
<tr><td class="in">You paid or were credited this amount toward the debt:</td><td class="amt">– ${m(paid)}</td></tr>
<tr><td><b>Total amount of the debt now:</b></td><td class="amt"><b>${m(h.balanceDue)}</b></td></tr></table>
<p>Call or write to us by 04/14/2025 to dispute all or part of the debt. If you do not, we will assume that our information is correct.
If you write to us by 04/14/2025, we must stop collection on any amount you dispute until we send you information that shows you owe the debt.
You may ask us in writing for the name and address of the original creditor.</p>
<p>If you qualify for financial assistance under the hospital's charity care policy, accounts placed with us may be reduced.
Ask us for an application. Payment arrangements of as little as $50.00 a month are available.</p>
<p class="mini">This communication is from a debt collector. This is an attempt to collect a debt and any information obtained will be used for that purpose.</p>
<div class="cut">✂ - - - - - - - - - - - - - - - - - - - - - Detach and return with your payment - - - - - - - - - - - - - - - - - - - - -</div>
<table class="coupon"><tr><td>Reference #<br><b>${esc(a.reference)}</b></td><td>Creditor<br><b>${esc(h.practice)}</b></td><td>Balance<br><b>${m(h.balanceDue)}</b></td><td>Amount Enclosed<br>$ ____________</td></tr></table>
<div class="remit">Make checks payable to ${esc(a.name)}<br>${lines(a.address)}</div>`;
  return page({
    title: 'Collection notice', font, size: '9pt', body, css: `
  .head { display: flex; justify-content: space-between; } .agency { font-size: 14pt; font-weight: bold; font-variant: small-caps; } .refs { text-align: right; }
  .addr { margin: 14pt 0 8pt 0; } .re { margin-left: 3.2in; }
  .accts { width: 100%; margin: 6pt 0; } .accts th { border-bottom: 1.5px solid #000; vertical-align: bottom; padding: 2pt 4pt; } .accts td { padding: 2pt 4pt; }
  .accts .tot td { border-top: 1px solid #000; font-weight: bold; }
  .item { border: 1px solid #000; margin: 6pt 0; } .item td, .item th { padding: 1pt 8pt; } .item th { background: #ddd; } .in { padding-left: 20pt !important; }
  .mini { font-weight: bold; } .cut { margin: 10pt 0 6pt; text-align: center; font-size: 7.5pt; }
  .coupon { width: 100%; } .coupon td { border: 1px solid #000; padding: 3pt 6pt; } .remit { margin: 8pt 0 0 3.6in; }`,
  });
}

export default {
  name: 'collection-agency-placed-accounts-validation-m6',
  font: 'C059',
  features: 'collection agency letter for a hospital: creditor and responsible party in a RE block; one row per placed hospital account (two patients) with date placed, amount placed, paid to agency and balance; debt itemization box; validation dates in sentences; coupon at the bottom',
  content,
  layout,
};
