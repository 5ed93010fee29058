// A group behavioral-health practice's statement: psychotherapy sessions
// (intake 90791, 90834, 90837, telehealth modifier 95) with the clinician's
// name and credentials in a column after the service, a "Billed to Ins."
// column holding what is still pending with the plan, and the copay taken at
// each session as a credit row of its own, in parentheses, in one
// "Pmts/Credits" column with the insurance payments and write-offs; a
// running balance. DD-Mon-YY dates; a small type size.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, runningBalances } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const KIM = 'Hana Kimura, LCSW';
const OKAFOR = 'Tobenna Okafor, PsyD';
const PLAN = 'Lakeland Behavioral Health (LBH)';
const items = [
  { date: '2025-05-06', code: '90791', desc: 'Psychiatric diagnostic evaluation', doctor: OKAFOR, charge: 260.00 },
  { date: '2025-05-06', desc: 'Copay - debit card', patientPaid: 40.00 },
  { date: '2025-05-13', code: '90837', desc: 'Psychotherapy, 60 min', doctor: KIM, charge: 195.00 },
  { date: '2025-05-13', desc: 'Copay - cash', patientPaid: 40.00 },
  { date: '2025-05-20', code: '90834', modifiers: '95', desc: 'Psychotherapy, 45 min (telehealth)', doctor: KIM, charge: 150.00 },
  { date: '2025-05-20', desc: 'Copay - card on file', patientPaid: 40.00 },
  { date: '2025-05-27', code: '90837', desc: 'Psychotherapy, 60 min', doctor: KIM, charge: 195.00 },
  { date: '2025-05-27', desc: 'Copay - card on file', patientPaid: 40.00 },
  { date: '2025-06-03', desc: 'LBH payment, claim 25153-00871', insPaid: 142.60 },
  { date: '2025-06-03', desc: 'LBH contractual write-off', adjLabel: 'LBH contractual write-off', adjustment: 77.40 },
  { date: '2025-06-03', desc: 'LBH payment, claim 25153-00872', insPaid: 101.35 },
  { date: '2025-06-03', desc: 'LBH contractual write-off', adjLabel: 'LBH contractual write-off', adjustment: 53.65 },
  { date: '2025-06-10', code: '90834', modifiers: '95', desc: 'Psychotherapy, 45 min (telehealth)', doctor: KIM, charge: 150.00 },
  { date: '2025-06-10', desc: 'Copay - card on file', patientPaid: 40.00 },
  { date: '2025-06-17', code: '90837', desc: 'Psychotherapy, 60 min', doctor: OKAFOR, charge: 210.00 },
];
// What the plan still has: the sessions billed and not yet answered, after the copay.
const PENDING = { 4: 110.00, 6: 155.00, 12: 110.00, 14: 210.00 };
const balances = runningBalances(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Quarry Hill Counseling Associates',
    practiceAddress: ['41 Granite Row, Suite 2', 'Barre, VT 05641'],
    practicePhone: '(802) 555-0136',
    tin: '03-7719245',
    patient: 'Delphine Arceneaux',
    guarantor: 'Delphine Arceneaux',
    account: 'QHC-004417',
    statementDate: '2025-06-24',
    insurance: PLAN,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.lines.map((item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr class="${item.charge ? 'chg' : 'cr'}"><td>${date(item.date, 'dmony')}</td><td>${esc(item.code || '')}${item.modifiers ? `-${esc(item.modifiers)}` : ''}</td>`
      + `<td>${esc(item.desc)}</td><td>${esc(item.doctor || '')}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>`
      + `<td class="amt">${PENDING[i] ? m(PENDING[i]) : ''}</td><td class="amt">${credit ? money(credit, { credit: 'paren' }, true) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`;
  }).join('\n');
  const body = `<table class="top"><tr><td class="org"><div class="n">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing questions: ${esc(h.practicePhone)}</div><div>Tax ID ${esc(h.tin)}</div></td>
<td class="box"><div class="t">STATEMENT</div><div>Date: ${date(h.statementDate, 'dmony')}</div><div>Account: ${esc(h.account)}</div><div>Client: ${esc(h.patient)}</div><div>Insurance: ${esc(h.insurance)}</div></td></tr></table>
<div class="to">${esc(h.guarantor)}<br>2207 Sterling Hill Rd<br>Montpelier, VT 05602</div>
<table class="items"><thead><tr><th>Date</th><th>Code</th><th>Service</th><th>Clinician</th><th class="amt">Fee</th><th class="amt">Billed to<br>Ins.</th><th class="amt">Pmts/<br>Credits</th><th class="amt">Balance</th></tr></thead>
<tbody>${rows}</tbody></table>
<table class="sum">
<tr><td>Total fees</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${money(h.totalInsPaid, { credit: 'paren' }, true)}</td></tr>
<tr><td>Insurance write-offs</td><td class="amt">${money(h.totalAdjustments, { credit: 'paren' }, true)}</td></tr>
<tr><td>Client payments</td><td class="amt">${money(h.totalPatientPaid, { credit: 'paren' }, true)}</td></tr>
<tr class="bd"><td>Account balance</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="note">Amounts in the "Billed to Ins." column are waiting on your insurance. We will send a new statement after ${esc('LBH')} answers; you may owe part of them then.</p>
<p class="conf">CONFIDENTIAL: This statement contains protected health information. If you received it in error, please call us and destroy it.</p>`;
  return page({
    title: 'Statement', font, size: '8pt', margin: '0.6in 0.55in', body, css: `
  .top { width: 100%; } .org .n { font-size: 13pt; font-weight: bold; margin-bottom: 3pt; }
  .box { width: 220pt; border-left: 3px solid #3b6e8f; padding-left: 10pt; } .box .t { font-size: 12pt; letter-spacing: 2pt; color: #3b6e8f; font-weight: bold; }
  .to { margin: 16pt 0 14pt; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; vertical-align: bottom; }
  .items td { padding: 2.5pt 4pt; } .cr td { color: #333; font-style: italic; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1.5pt 0 1.5pt 30pt; } .bd td { font-weight: bold; border-top: 1px solid #000; }
  .note { margin-top: 12pt; } .conf { font-size: 6.8pt; color: #555; margin-top: 18pt; }`,
  });
}

export default {
  name: 'behavioral-health-clinician-column-copay-credit-rows',
  font: 'DejaVu Serif',
  features: 'psychotherapy sessions (90791, 90834-95, 90837); a Clinician column after the service naming two clinicians; a "Billed to Ins." pending column; copays at each session as credit rows in parentheses in a Pmts/Credits column beside insurance payments and write-offs; running balance; DD-Mon-YY; headings over two lines',
  content,
  layout,
};
