// A hospital's guarantor statement for a mother and her son: page 1 opens
// with an index of the visit accounts (account, patient, visit, balance,
// status), then each account's detail follows with its charges and, under
// them, the insurer's payment, the contractual allowance and the family's
// payment as rows in parentheses; the third account, still with the
// insurer, starts page 2 under a short repeated heading.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const accounts = [
  {
    account: 'HB40011873', patient: 'Mateo Castellano', visit: '2025-05-03', kind: 'Emergency', status: 'Patient balance',
    rows: [
      { date: '2025-05-03', rev: '0450', code: '99283', desc: 'ED visit level 3', qty: 1, charge: 842.00 },
      { date: '2025-05-03', rev: '0320', code: '73610', desc: 'X-ray ankle complete 3+ views', qty: 1, charge: 318.00 },
      { date: '2025-05-03', rev: '0270', code: '0270', desc: 'Splint supplies, short leg', qty: 1, charge: 96.00 },
      { date: '2025-05-03', rev: '0636', code: 'J1885', desc: 'Ketorolac tromethamine inj 15 mg', qty: 2, charge: 38.00 },
      { date: '2025-06-02', desc: 'BlueRidge PPO payment', insPaid: 701.20 },
      { date: '2025-06-02', desc: 'BlueRidge PPO contractual adjustment', adjustment: 412.80, adjLabel: 'BlueRidge PPO contractual adjustment' },
    ],
  },
  {
    account: 'HB40013350', patient: 'Lorraine Castellano', visit: '2025-05-19', kind: 'Outpatient lab', status: 'Paid in full',
    rows: [
      { date: '2025-05-19', rev: '0300', code: '80053', desc: 'Comprehensive metabolic panel', qty: 1, charge: 214.00 },
      { date: '2025-05-19', rev: '0300', code: '85025', desc: 'CBC with automated differential', qty: 1, charge: 96.00 },
      { date: '2025-05-19', rev: '0301', code: '84443', desc: 'Thyroid stimulating hormone', qty: 1, charge: 142.00 },
      { date: '2025-05-19', rev: '0300', code: '36415', desc: 'Routine venipuncture', qty: 1, charge: 28.00 },
      { date: '2025-06-04', desc: 'BlueRidge PPO payment', insPaid: 96.35 },
      { date: '2025-06-04', desc: 'BlueRidge PPO contractual adjustment', adjustment: 343.65, adjLabel: 'BlueRidge PPO contractual adjustment' },
      { date: '2025-06-10', desc: 'Guarantor payment - online', patientPaid: 40.00 },
    ],
  },
  {
    account: 'HB40015022', patient: 'Lorraine Castellano', visit: '2025-06-05', kind: 'Outpatient therapy', status: 'Insurance pending',
    rows: [
      { date: '2025-06-05', rev: '0424', code: '97161', desc: 'PT evaluation, low complexity', qty: 1, charge: 310.00 },
      { date: '2025-06-05', rev: '0420', code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise, each 15 min', qty: 2, charge: 228.00 },
    ],
  },
].map((acct) => ({ ...acct, balance: statementTotals(acct.rows).balanceDue }));

const all = accounts.flatMap((acct) => acct.rows.map((row) => ({ account: acct.account, ...row })));
const totals = statementTotals(all);
const pending = sum(accounts.filter((acct) => acct.status === 'Insurance pending'), 'balance');
const due = cents(totals.balanceDue - pending);

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Brendan Regional Medical Center',
    practiceAddress: ['Patient Financial Services', '1400 Quarry Road', 'Frederick, MD 21702'],
    practicePhone: '301-555-0190',
    guarantor: 'Lorraine V. Castellano',
    statementDate: '2025-06-16',
    dueDate: '2025-07-11',
    insurance: 'BlueRidge PPO',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: due,
  },
  lines: all,
};

const m = (value, credit = false) => money(value, { comma: true, credit: 'paren' }, credit);

function detail(acct) {
  const rows = acct.rows.map((row) => {
    const credit = row.insPaid || row.adjustment || row.patientPaid;
    if (credit) return `<tr class="post"><td>${date(row.date, 'mdyy')}</td><td></td><td></td><td colspan="2">${esc(row.desc)}</td><td class="amt">${m(credit, true)}</td></tr>`;
    const code = row.code === row.rev ? '' : row.code + (row.modifiers ? ` ${row.modifiers}` : '');
    return `<tr><td>${date(row.date, 'mdyy')}</td><td>${row.rev}</td><td>${esc(code)}</td><td>${esc(row.desc)}</td><td class="amt">${row.qty}</td><td class="amt">${m(row.charge)}</td></tr>`;
  }).join('\n');
  return `<div class="acct"><div class="band"><span>Account ${esc(acct.account)}</span><span>Patient: ${esc(acct.patient)}</span><span>${esc(acct.kind)} visit ${date(acct.visit, 'month')}</span></div>
<table class="det"><tr><th>Date</th><th>Rev</th><th>CPT/HCPCS</th><th>Description</th><th class="amt">Units</th><th class="amt">Amount</th></tr>
${rows}
<tr class="bal"><td colspan="5">Account balance${acct.status === 'Insurance pending' ? ' - claim filed with BlueRidge PPO 06/09/25, awaiting payment' : ''}</td><td class="amt">${m(acct.balance)}</td></tr></table></div>`;
}

function layout(c, font) {
  const h = c.header;
  const head = (n) => `<div class="head"><div><div class="name">${esc(h.practice)}</div><div>${h.practiceAddress.map(esc).join('<br>')}</div><div>Questions: ${esc(h.practicePhone)}</div></div>
<div class="who"><div>Guarantor: <b>${esc(h.guarantor)}</b></div><div>Statement date: ${date(h.statementDate, 'month')}</div><div>Page ${n} of 2</div></div></div>`;
  const index = accounts.map((acct) => `<tr><td>${esc(acct.account)}</td><td>${esc(acct.patient)}</td><td>${date(acct.visit, 'mdyy')}</td><td>${esc(acct.kind)}</td><td>${esc(acct.status)}</td><td class="amt">${m(acct.balance)}</td></tr>`).join('\n');
  const body = `${head(1)}
<div class="due"><div>Amount due by ${date(h.dueDate, 'month')}</div><div class="big">$${m(h.balanceDue)}</div></div>
<div class="mail">Lorraine V. Castellano<br>88 Tamarack Lane<br>Frederick, MD 21701</div>
<div class="ins">Insurance on file: ${esc(h.insurance)} (member ID XJB884190233)</div>
<h3>Your hospital accounts</h3>
<table class="index"><tr><th>Account</th><th>Patient</th><th>Visit</th><th>Type</th><th>Status</th><th class="amt">Balance</th></tr>
${index}</table>
<table class="totals"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid, true)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments, true)}</td></tr>
<tr><td>Your payments</td><td class="amt">${m(h.totalPatientPaid, true)}</td></tr>
<tr><td>Awaiting insurance</td><td class="amt">${m(pending, true)}</td></tr>
<tr class="b"><td>Amount due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<h3>Account detail</h3>
${detail(accounts[0])}
${detail(accounts[1])}
<div class="break"></div>
${head(2)}
<h3>Account detail (continued)</h3>
${detail(accounts[2])}
<p class="fine">Amounts in parentheses are payments and adjustments that reduce your balance. Financial assistance is available to those who qualify;
ask us for an application or call the number above. Accounts not paid or placed on a payment plan may be referred to an outside agency.</p>`;
  return page({
    title: 'Guarantor Statement', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 4pt; } .name { font-size: 12pt; font-weight: bold; }
  .who { text-align: right; } .due { float: right; border: 1px solid #000; padding: 5pt 10pt; margin-top: 8pt; text-align: center; } .big { font-size: 14pt; font-weight: bold; }
  .mail { margin: 14pt 0 6pt 0.5in; } .ins { margin-bottom: 4pt; } h3 { font-size: 10pt; margin: 10pt 0 3pt; }
  .index { width: 100%; } .index th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .index td { padding: 2pt 4pt; border-bottom: 1px dotted #999; }
  .totals { margin: 6pt 0 0 auto; } .totals td { padding: 1pt 8pt; } .totals .b td { font-weight: bold; border-top: 1px solid #000; }
  .acct { margin-bottom: 10pt; } .band { display: flex; gap: 24pt; background: #ddd; padding: 3pt 4pt; font-weight: bold; }
  .det { width: 100%; } .det th { padding: 2pt 4pt; border-bottom: 1px solid #888; } .det td { padding: 1.5pt 4pt; }
  .post td { font-style: italic; } .post td:nth-child(4) { padding-left: 16pt; } .bal td { border-top: 1px solid #888; font-weight: bold; }
  .break { break-after: page; } .fine { font-size: 7pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'hospital-guarantor-account-index-paren-postings-n3',
  font: 'Nimbus Roman',
  features: 'hospital guarantor statement for two family members: an index table of three visit accounts (account, patient, visit, type, status, balance); totals with awaiting insurance taken off; each account detailed under a grey band with Rev, CPT/HCPCS (empty for revenue-code-only rows), Units; payments and contractual adjustments as italic indented rows in parentheses under the charges; account balance rows; third account on page 2 under a repeated heading; "June 16, 2025" and MM/DD/YY',
  content,
  layout,
};
