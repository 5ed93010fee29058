// A hospital billing office's final notice on a past-due account: a black
// banner, the days the account is past due, the itemized charges of one
// outpatient visit with the insurance payment and the contractual allowance
// as rows of their own in a Credits column (trailing minus), and the
// collection warning in bold and in fine print.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-05-12', rev: '0450', code: '99283', desc: 'EMERGENCY ROOM VISIT LEVEL 3', qty: 1, charge: 1286.00 },
  { date: '2025-05-12', rev: '0320', code: '73610', desc: 'X-RAY ANKLE 3+ VIEWS', qty: 1, charge: 412.50 },
  { date: '2025-05-12', rev: '0270', code: 'L4361', desc: 'WALKING BOOT PNEUMATIC', qty: 1, charge: 238.00 },
  { date: '2025-05-12', rev: '0250', code: '0250', desc: 'PHARMACY - IBUPROFEN 800MG', qty: 2, charge: 18.40 },
  { date: '2025-06-19', desc: 'PAYMENT - PRAIRIE STATES HEALTH PLAN', insPaid: 884.36 },
  { date: '2025-06-19', desc: 'CONTRACTUAL ALLOWANCE', adjustment: 640.14 },
  { date: '2025-07-30', desc: 'PATIENT PAYMENT - ONLINE', patientPaid: 100.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Ridge Regional Medical Center',
    practiceAddress: ['Patient Financial Services', '2400 Cottonwood Pkwy', 'Salina, KS 67401'],
    practicePhone: '(785) 555-0192',
    patient: 'Delphine Okonkwo-Hart',
    guarantor: 'Marcus Hart',
    account: '40087713526',
    statementDate: '2025-10-06',
    dueDate: '2025-10-27',
    insurance: 'Prairie States Health Plan',
    visitFrom: '2025-05-12',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ adjustment, desc, ...rest }) => (adjustment ? { ...rest, desc, adjustment, adjLabel: desc } : { ...rest, desc })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'trailing' }, true);
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.rev || '')}</td><td>${esc(item.code && item.code !== item.rev ? item.code : '')}</td><td>${esc(item.desc)}</td>
<td class="amt">${item.qty ?? ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? cr(credit) : ''}</td></tr>`;
  }).join('\n');
  const credits = h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid;
  const body = `<div class="banner">FINAL NOTICE &mdash; ACCOUNT PAST DUE</div>
<div class="top"><div class="from"><b>${esc(h.practice)}</b>${lines(h.practiceAddress)}<div>Phone ${esc(h.practicePhone)} &middot; Mon-Fri 8:00-4:30</div></div>
<table class="facts">
<tr><td>Notice Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr>
<tr><td>Account No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Days Past Due</td><td>120+</td></tr>
<tr><td class="hot">Pay By</td><td class="hot">${date(h.dueDate, 'mdy-dash')}</td></tr>
<tr><td class="hot">Amount Due</td><td class="hot">$${m(h.balanceDue)}</td></tr>
</table></div>
<div class="who"><div><span>Guarantor</span><br>${esc(h.guarantor)}<br>1187 W Republic Ave<br>Salina, KS 67401</div>
<div><span>Patient</span><br>${esc(h.patient)}<br><span>Service Date</span><br>${date(h.visitFrom, 'mdy-dash')}</div>
<div><span>Primary Insurance</span><br>${esc(h.insurance)}<br><span>Claim Status</span><br>Processed &mdash; balance is patient responsibility</div></div>
<p class="plea">Our records show that the balance on this account has not been paid in spite of three previous statements.
This is your final notice. If payment in full or a payment arrangement is not received by ${date(h.dueDate, 'mdy-dash')}, this
account will be placed with an outside collection agency without further notice.</p>
<table class="items"><thead><tr><th>Date</th><th>Rev</th><th>CPT/HCPCS</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Credits</th></tr></thead>
<tbody>${rows}</tbody>
<tfoot><tr><td colspan="5">ACCOUNT TOTALS</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${cr(credits)}</td></tr></tfoot></table>
<table class="recap">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>BALANCE DUE NOW</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<div class="fine">Accounts referred for collection may be reported to one or more consumer credit reporting agencies. A payment plan of as little as
$50.00 a month may be arranged by calling ${esc(h.practicePhone)} before the pay-by date. If you believe you qualify for financial assistance,
ask for our Financial Assistance Policy; an application received before ${date(h.dueDate, 'mdy-dash')} will stop collection activity while it is reviewed.
This communication is from a creditor attempting to collect a debt.</div>
<div class="cut">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</div>
<table class="stub"><tr><td>Return this portion with your payment<br>Account ${esc(h.account)}<br>${esc(h.guarantor)}</td>
<td>FINAL NOTICE<br>Pay by ${date(h.dueDate, 'mdy-dash')}</td><td>Amount Enclosed<br>$ ____________</td></tr></table>`;
  return page({
    title: 'Final Notice', font, size: '8.5pt', body, css: `
  .banner { background: #111; color: #fff; font-size: 14pt; font-weight: bold; text-align: center; padding: 5pt; letter-spacing: 1pt; }
  .top { display: flex; justify-content: space-between; margin-top: 8pt; } .facts td { padding: 1pt 6pt; border: 1px solid #777; }
  .hot { font-weight: bold; font-size: 10pt; }
  .who { display: flex; gap: 24pt; margin: 10pt 0; } .who span { font-size: 7pt; text-transform: uppercase; color: #555; }
  .plea { font-weight: bold; border-left: 4px solid #111; padding-left: 6pt; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #111; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .items tfoot td { border-top: 1px solid #111; font-weight: bold; }
  .recap { margin: 8pt 0 0 auto; } .recap td { padding: 1pt 8pt; } .recap .due td { border-top: 2px solid #111; font-weight: bold; font-size: 10pt; }
  .fine { font-size: 7pt; margin-top: 10pt; } .cut { margin-top: 14pt; color: #777; overflow: hidden; white-space: nowrap; }
  .stub { width: 100%; margin-top: 4pt; } .stub td { padding: 4pt; width: 33%; }`,
  });
}

export default {
  name: 'final-notice-banner-credit-column-collection-warning-k6',
  font: 'Liberation Sans',
  features: 'hospital final notice: black banner, days past due, pay-by date and amount due in a bordered grid; guarantor, patient and insurance in three columns; Rev and CPT/HCPCS columns, a pharmacy line with a revenue code only; insurance payment, contractual allowance and patient payment as rows in a Credits column with a trailing minus; recap under the table; collection warning in bold and in fine print; stub at the bottom; MM-DD-YYYY',
  content,
  layout,
};
