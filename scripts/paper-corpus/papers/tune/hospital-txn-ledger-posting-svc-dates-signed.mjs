// A county hospital's detail bill printed by its patient-accounting system:
// every row a transaction with its posting date and service date, the
// revenue code, the procedure code and a Txn number; charges and credits in
// one signed Amount column (credits with a leading minus); the account
// balance after each row; an account summary box at the top right; the
// table runs onto page 2 with its heading again; M/D/YY dates.
import { date, money, esc, addDays } from '../../format.mjs';
import { runningBalances, statementTotals, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const days = ['2025-06-02', '2025-06-03', '2025-06-04'];
const svc = [
  [0, '0450', '99285', 'EMERGENCY DEPT VISIT LVL 5', 1, 3480.00], [0, '0300', '80053', 'COMP METABOLIC PANEL', 1, 212.00],
  [0, '0305', '85025', 'CBC W AUTO DIFF', 1, 96.00], [0, '0300', '83690', 'LIPASE', 1, 118.00], [0, '0301', '84484', 'TROPONIN QUANT', 1, 176.00],
  [0, '0730', '93005', 'ECG TRACING ONLY', 1, 244.00], [0, '0350', '74177', 'CT ABD PELVIS W CONTRAST', 1, 4215.00],
  [0, '0255', 'Q9967', 'LOCM IODINE 1ML', 80, 1.35], [0, '0636', 'J2405', 'ONDANSETRON HCL INJ 1MG', 4, 11.20], [0, '0636', 'J1170', 'HYDROMORPHONE INJ 4MG', 1, 38.90],
  [0, '0258', '', 'IV SOLN NS 1000ML', 2, 74.00], [0, '0260', '96374', 'IV PUSH SINGLE DRUG', 1, 322.00],
  [1, '0121', '', 'SEMI-PRIVATE MED/SURG', 1, 2645.00], [1, '0250', '', 'PHARMACY MISC', 1, 56.30], [1, '0636', 'J0696', 'CEFTRIAXONE INJ 250MG', 4, 14.75],
  [1, '0300', '80048', 'BASIC METABOLIC PANEL', 1, 138.00], [1, '0305', '85025', 'CBC W AUTO DIFF', 1, 96.00], [1, '0402', '76705', 'US ABDOMEN LIMITED', 1, 1120.00],
  [1, '0270', '', 'MED/SURG SUPPLY NONSTER', 3, 18.40], [1, '0258', '', 'IV SOLN LR 1000ML', 2, 79.00],
  [2, '0121', '', 'SEMI-PRIVATE MED/SURG', 1, 2645.00], [2, '0300', '80048', 'BASIC METABOLIC PANEL', 1, 138.00], [2, '0636', 'J0696', 'CEFTRIAXONE INJ 250MG', 4, 14.75],
  [2, '0250', '', 'PHARMACY MISC', 1, 22.85], [2, '0942', '', 'DISCHARGE EDUCATION', 1, 85.00], [2, '0272', '', 'STERILE SUPPLY', 1, 41.60],
];
const charges = svc.map(([day, rev, proc, desc, qty, unit]) => ({ date: days[day], rev, code: proc || rev, desc, qty, charge: cents(qty * unit) }));
const items = [
  ...charges,
  { date: '2025-07-14', desc: 'PMT CASCADE MUTUAL HMO EFT', insPaid: 9824.66 },
  { date: '2025-07-14', desc: 'CONTRACTUAL CASCADE MUTUAL', adjLabel: 'CONTRACTUAL CASCADE MUTUAL', adjustment: 5984.64 },
  { date: '2025-08-01', desc: 'PT PMT VISA WEB', patientPaid: 300.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'KITTITAS COUNTY MEMORIAL HOSPITAL',
    practiceAddress: ['901 E Mountain View Ave', 'Ellensburg, WA 98926'],
    practicePhone: '509-555-0127',
    patient: 'Marisol Tenbroeck',
    guarantor: 'Hollis Tenbroeck',
    account: '000419827',
    statementDate: '2025-08-12',
    dueDate: '2025-09-05',
    insurance: 'Cascade Mutual HMO',
    visitFrom: days[0],
    visitTo: days[2],
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const bal = runningBalances(c.lines);
  const m = (value) => money(value, { comma: true });
  const amt = (item) => (item.charge ? m(item.charge) : money(item.insPaid || item.adjustment || item.patientPaid, { comma: true }, true));
  const txn = (i) => 7730400 + i * 3;
  const row = (item, i) => `<tr><td>${date(item.charge ? addDays(h.visitTo, 1) : item.date, 'short')}</td><td>${item.charge ? date(item.date, 'short') : ''}</td><td>${txn(i)}</td>`
    + `<td>${esc(item.rev || '')}</td><td>${esc(item.charge && item.code !== item.rev ? item.code : '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.qty ?? ''}</td><td class="amt">${amt(item)}</td><td class="amt">${m(bal[i])}</td></tr>`;
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div>
<div>Patient Financial Services ${esc(h.practicePhone)}</div><h1>DETAIL BILL</h1>
<table class="ids"><tr><td>Pt Name</td><td>${esc(h.patient)}</td></tr><tr><td>Guar</td><td>${esc(h.guarantor)}</td></tr><tr><td>Acct No</td><td>${esc(h.account)}</td></tr>
<tr><td>Adm Dt</td><td>${date(h.visitFrom, 'short')}</td></tr><tr><td>Dsch Dt</td><td>${date(h.visitTo, 'short')}</td></tr><tr><td>Prim Ins</td><td>${esc(h.insurance)}</td></tr></table></div>
<div class="sum"><div class="cap">ACCOUNT SUMMARY AS OF ${date(h.statementDate, 'short')}</div>
<table><tr><td>Gross Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Ins Receipts</td><td class="amt">-${m(h.totalInsPaid)}</td></tr>
<tr><td>Allowances</td><td class="amt">-${m(h.totalAdjustments)}</td></tr><tr><td>Pt Receipts</td><td class="amt">-${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Acct Bal</td><td class="amt">${m(h.balanceDue)}</td></tr></table><div>Pay by ${date(h.dueDate, 'short')}</div></div></div>
<table class="items"><thead><tr><th>Post Dt</th><th>Svc Dt</th><th>Txn</th><th>Rev</th><th>Proc</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th><th class="amt">Acct Bal</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}</tbody></table>
<p class="msg">Your insurance paid its share. The remaining ${m(h.balanceDue)} is your coinsurance and deductible. If you cannot pay in full, call us about a payment plan or financial assistance.</p>`;
  return page({
    title: 'Detail Bill', font, size: '9.6pt', margin: '0.5in 0.55in', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 12pt; font-weight: bold; } h1 { font-size: 11pt; margin: 8pt 0 4pt; letter-spacing: 2pt; }
  .ids td { padding: 0 10pt 0 0; } .ids td:first-child { color: #444; }
  .sum { border: 1px solid #000; padding: 6pt 9pt; width: 210pt; align-self: flex-start; } .sum .cap { font-size: 7pt; font-weight: bold; margin-bottom: 3pt; }
  .sum table { width: 100%; } .sum .due td { font-weight: bold; border-top: 1px solid #000; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 4.6pt 3pt; }
  .items tbody tr:nth-child(even) td { background: #f0f0f0; } .msg { margin-top: 10pt; }`,
  });
}

export default {
  name: 'hospital-txn-ledger-posting-svc-dates-signed',
  font: 'Liberation Serif',
  features: 'hospital detail bill of transactions over two pages: Post Dt, Svc Dt, Txn number, Rev, Proc; one signed Amount column, credits with a leading minus; Acct Bal running balance; abbreviated labels (Pt Name, Guar, Adm Dt, Dsch Dt, Prim Ins); account summary box at the top right; the amount due in a sentence; M/D/YY',
  content,
  layout,
};
