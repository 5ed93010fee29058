// A radiology group's final notice before an account goes to collections,
// written as a letter to the guarantor: the warning and the date in prose,
// then the account's history for two family members in a table whose one
// Amount column is unsigned and read by a D/C column beside it; the
// insurer's denial is a note between the rows, and the days past due sit in
// a small aging grid after the table.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-06-14', who: 'June Wexley', code: '71046', desc: 'X-ray chest, 2 views', charge: 148.00 },
  { date: '2025-07-02', who: 'Harold Wexley', code: '74177', desc: 'CT abdomen & pelvis with contrast', charge: 1240.00 },
  { date: '2025-07-20', who: 'June Wexley', desc: 'Prairie Mutual HMO payment', insPaid: 52.30 },
  { date: '2025-07-20', who: 'June Wexley', desc: 'Managed care contractual', adjustment: 61.70, adjLabel: 'Managed care contractual' },
  { note: 'Prairie Mutual HMO denied the 07/02/25 claim on 08/01/25: no referral on file. The charge is now the patient\'s responsibility.' },
  { date: '2025-08-29', who: 'Harold Wexley', desc: 'Payment - check 4410', patientPaid: 100.00 },
  { note: 'Second statement mailed 09/08/25. Third statement mailed 10/06/25.' },
  { date: '2025-09-30', who: 'Harold Wexley', desc: 'Payment - phone card', patientPaid: 50.00 },
];
const rows = items.filter((item) => !item.note);
const balances = runningBalances(rows);
const totals = statementTotals(rows);

const content = {
  kind: 'statement',
  header: {
    practice: 'Summit Valley Radiology Associates',
    practiceAddress: ['Billing Office', 'PO Box 4460', 'Grand Junction, CO 81502'],
    practicePhone: '970-555-0182',
    guarantor: 'Harold J. Wexley',
    account: 'SVR-558201',
    statementDate: '2025-11-03',
    dueDate: '2025-11-17',
    insurance: 'Prairie Mutual HMO',
    ...totals,
  },
  lines: rows.map(({ who, ...row }) => row),
  history: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  let n = 0;
  const table = c.history.map((item) => {
    if (item.note) return `<tr class="note"><td colspan="7">${esc(item.note)}</td></tr>`;
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.who)}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${m(credit || item.charge)}</td><td class="flag">${credit ? 'C' : 'D'}</td><td class="amt">${m(balances[n++])}</td></tr>`;
  }).join('\n');
  const body = `<div class="lh"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div class="stamp">FINAL NOTICE</div>
<table class="ref"><tr><td>Statement Date:</td><td>${date(h.statementDate, 'month')}</td></tr>
<tr><td>Account Number:</td><td>${esc(h.account)}</td></tr>
<tr><td>Balance Due:</td><td><b>$${m(h.balanceDue)}</b></td></tr>
<tr><td>Pay By:</td><td><b>${date(h.dueDate, 'month')}</b></td></tr></table>
<div class="to">${esc(h.guarantor)}<br>27 Orchard Mesa Dr<br>Grand Junction, CO 81503</div>
<p>Dear ${esc(h.guarantor)}:</p>
<p>Our records show that the balance on your account has not been paid despite three earlier statements. <b>If we do not receive payment in full
or hear from you to arrange a payment plan by ${date(h.dueDate, 'month')}, your account will be referred to an outside collection agency</b>,
and may be reported to the credit bureaus after that.</p>
<p>If you believe your insurance, ${esc(h.insurance)}, should pay these charges, please send us a copy of the referral or call the plan. Your account history is below.</p>
<table class="hist"><thead><tr><th>Date</th><th>Patient</th><th>CPT</th><th>Description</th><th class="amt">Amount</th><th>D/C</th><th class="amt">Balance</th></tr></thead>
<tbody>${table}</tbody></table>
<div class="key">D = charge to your account &nbsp; C = payment or credit</div>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Insurance Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="b"><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<table class="aging"><tr><th>Current</th><th>31-60</th><th>61-90</th><th>91-120</th><th>Over 120</th></tr>
<tr><td>0.00</td><td>0.00</td><td>0.00</td><td>0.00</td><td>${m(h.balanceDue)}</td></tr></table>
<p>Sincerely,<br><br>Patient Accounts Department</p>`;
  return page({
    title: 'Final Notice', font, size: '9pt', body, css: `
  .lh { text-align: left; } .name { font-size: 13pt; font-weight: bold; }
  .stamp { float: right; border: 3px double #000; padding: 4pt 14pt; font-size: 14pt; font-weight: bold; letter-spacing: 2pt; margin-top: -40pt; }
  .ref { margin: 10pt 0 0 auto; } .ref td { padding: 1pt 6pt; } .to { margin: -30pt 0 12pt 0.2in; }
  .hist { width: 100%; margin-top: 4pt; } .hist th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; } .hist td { padding: 1.5pt 4pt; }
  .flag { text-align: center; } .note td { font-style: italic; padding-left: 30pt; font-size: 8pt; }
  .key { font-size: 7.5pt; margin-top: 3pt; } .sum { margin: 6pt 0 0 auto; } .sum td { padding: 1pt 8pt; } .sum .b td { border-top: 1px solid #000; font-weight: bold; }
  .aging { margin-top: 8pt; } .aging th, .aging td { border: 1px solid #000; padding: 2pt 10pt; text-align: right; }`,
  });
}

export default {
  name: 'radiology-final-notice-dc-flag-column-n3',
  font: 'URW Bookman',
  features: 'radiology group final notice as a letter: double-ruled FINAL NOTICE stamp, reference block right, collection warning in bold prose; history for two family members with a Patient column, one unsigned Amount column read by a D/C column, running balance; denial and mailing history as italic notes between rows; totals block; aging grid; "November 3, 2025" and MM/DD/YY',
  content,
  layout,
};
