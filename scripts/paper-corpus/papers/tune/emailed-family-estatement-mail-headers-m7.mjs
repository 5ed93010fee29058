// A practice's e-statement as its emailing service sends it, printed from a
// mail program: the reader's name over a rule, the From / Sent / To / Subject
// lines, then the message: a greeting, a summary table, a "View and pay" link
// as a button, the activity of a family account with a patient and provider
// on each row, the code in parentheses after the service, and unsigned
// credits in a column of their own after a previous-balance row.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';

const previous = 40.00;
const items = [
  { date: '2025-09-02', who: 'Ava', desc: 'Payment received - thank you', patientPaid: 40.00 },
  { date: '2025-09-08', who: 'Ava', doctor: 'Dr. S. Okafor', desc: 'Office visit, established', code: '99213', charge: 168.00 },
  { date: '2025-09-08', who: 'Ava', doctor: 'Dr. S. Okafor', desc: 'Strep test, rapid', code: '87880', charge: 38.00 },
  { date: '2025-09-15', who: 'Noah', doctor: 'L. Brennan, PA-C', desc: 'Well child visit, age 5-11', code: '99393', charge: 226.00 },
  { date: '2025-09-15', who: 'Noah', doctor: 'L. Brennan, PA-C', desc: 'Vision screening', code: '99173', charge: 24.00 },
  { date: '2025-09-29', who: 'Ava', desc: 'Insurance payment - Meridian Choice', insPaid: 109.44 },
  { date: '2025-09-29', who: 'Ava', desc: 'Insurance adjustment', adjustment: 71.56 },
  { date: '2025-10-03', who: 'Noah', desc: 'Insurance payment - Meridian Choice', insPaid: 191.20 },
  { date: '2025-10-03', who: 'Noah', desc: 'Insurance adjustment', adjustment: 58.80 },
].map((item) => (item.adjustment ? { ...item, adjLabel: item.desc } : item));
const totals = statementTotals(items, previous);

const content = {
  kind: 'statement',
  header: {
    practice: 'Willow Creek Pediatrics',
    practicePhone: '(919) 555-0148',
    practiceAddress: ['2200 Sunset Lake Rd, Suite 110', 'Apex, NC 27539'],
    guarantor: 'Rebecca Tran',
    account: 'WCP-20931',
    statementDate: '2025-10-06',
    dueDate: '2025-10-31',
    insurance: 'Meridian Choice',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ who, ...item }) => item),
  patients: items.map((item) => item.who),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const credits = cents(c.lines.reduce((sum, item) => sum + (item.insPaid || 0) + (item.adjustment || 0) + (item.patientPaid || 0), 0));
  const rows = c.lines.map((item, i) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(c.patients[i])}</td><td>${esc(item.doctor || '')}</td>
<td>${esc(item.desc)}${item.code ? ` (${esc(item.code)})` : ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>
<td class="amt">${item.charge ? '' : m(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`).join('\n');
  const body = `<div class="reader">Rebecca Tran &lt;rtran.home@mailbox.net&gt;</div>
<table class="mh">
<tr><td>From:</td><td>${esc(h.practice)} Billing &lt;statements@notify.willowcreekpeds.com&gt;</td></tr>
<tr><td>Sent:</td><td>Monday, October 6, 2025 6:02 AM</td></tr>
<tr><td>To:</td><td>rtran.home@mailbox.net</td></tr>
<tr><td>Subject:</td><td>Your statement from ${esc(h.practice)} is ready</td></tr>
</table>
<div class="mail">
<div class="brand">${esc(h.practice)}</div>
<p>Dear ${esc(h.guarantor)},</p>
<p>Your new statement is ready. A summary is below; you can pay online or call our billing office at ${esc(h.practicePhone)}.</p>
<table class="sum">
<tr><td>Statement date</td><td>${date(h.statementDate, 'month')}</td></tr>
<tr><td>Account holder</td><td>${esc(h.guarantor)}</td></tr>
<tr><td>Account number</td><td>${esc(h.account)}</td></tr>
<tr><td>Insurance on file</td><td>${esc(h.insurance)}</td></tr>
<tr><td>Previous balance</td><td>${m(previous)}</td></tr>
<tr><td>New charges</td><td>${m(h.totalCharges)}</td></tr>
<tr><td>Payments and credits</td><td>${m(credits)}</td></tr>
<tr class="due"><td>Amount due</td><td>${m(h.balanceDue)}</td></tr>
<tr><td>Please pay by</td><td>${date(h.dueDate, 'month')}</td></tr>
</table>
<div class="btn">VIEW AND PAY MY BILL</div>
<h3>Account activity</h3>
<table class="act"><thead><tr><th>Date</th><th>Patient</th><th>Provider</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th></tr></thead>
<tbody><tr><td>${date('2025-09-01', 'mdy')}</td><td></td><td></td><td>Previous balance</td><td class="amt">${m(previous)}</td><td></td></tr>
${rows}</tbody></table>
<p class="small">Questions about your bill? Reply to this email or call ${esc(h.practicePhone)}, Monday to Friday, 8:30 to 4:30.
Mail checks to ${esc(h.practice)}, ${h.practiceAddress.map(esc).join(', ')}. Please write your account number on your check.</p>
<p class="small">You are receiving this email because you chose paperless statements. To get paper statements again, update your
preferences in the patient portal. Please do not send card numbers by email.</p>
</div>`;
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Your statement from ${esc(h.practice)} is ready</title>
<style>
  @page { size: Letter; margin: 0.6in 0.7in; }
  * { box-sizing: border-box; }
  body { margin: 0; font-family: "${font}"; font-size: 9pt; color: #1a1a1a; }
  table { border-collapse: collapse; } td, th { text-align: left; vertical-align: top; font-weight: normal; } .amt { text-align: right; white-space: nowrap; }
  .reader { font-size: 11pt; font-weight: bold; border-bottom: 3px solid #000; padding-bottom: 3pt; }
  .mh { margin: 6pt 0 14pt; } .mh td { padding: 1pt 8pt 1pt 0; } .mh td:first-child { font-weight: bold; width: 52pt; }
  .mail { width: 5.6in; margin: 0 auto; border-top: 6px solid #5b8c51; padding-top: 8pt; }
  .brand { font-size: 15pt; color: #5b8c51; font-weight: bold; margin-bottom: 6pt; }
  .sum { width: 100%; border: 1px solid #c9d6c5; margin: 8pt 0; } .sum td { padding: 3pt 8pt; border-bottom: 1px solid #e5ece3; } .sum td:last-child { text-align: right; }
  .sum tr.due td { font-weight: bold; font-size: 10.5pt; background: #eef4ec; }
  .btn { text-align: center; background: #5b8c51; color: #fff; font-weight: bold; padding: 6pt; margin: 10pt 80pt; border-radius: 3pt; letter-spacing: 0.5pt; }
  h3 { font-size: 10pt; margin: 14pt 0 4pt; } .act { width: 100%; font-size: 8pt; } .act th { border-bottom: 1px solid #5b8c51; padding: 2pt 3pt; font-weight: bold; }
  .act td { padding: 2.5pt 3pt; } .small { font-size: 7.5pt; color: #555; }
</style></head>
<body>
${body}
</body></html>
`;
}

export default {
  name: 'emailed-family-estatement-mail-headers-m7',
  font: 'C059',
  features: 'e-statement printed from a mail program: reader name over a heavy rule, From/Sent/To/Subject lines, then a narrow message: greeting, a summary table (statement date, account holder, account, insurance, previous balance, new charges, payments and credits, amount due, pay by), a "VIEW AND PAY MY BILL" button; activity of a family account with Patient and Provider columns, the code in parentheses after the service, a previous-balance row, unsigned credits in a Credits column; "October 6, 2025" and MM/DD/YYYY',
  content,
  layout,
};
