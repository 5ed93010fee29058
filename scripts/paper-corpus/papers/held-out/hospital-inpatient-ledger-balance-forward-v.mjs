// A hospital's itemized statement of an inpatient stay over two pages: the
// service date first, the revenue code, the description, then the CPT/HCPCS
// code (room and supply lines carry the revenue code alone), units, Charges
// and Credits columns and a running balance. Page 2 opens with the balance
// carried forward from page 1; credits are rows whose amount sits in the
// Credits column, printed without a sign.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, rev, cpt, desc, qty, charge) => ({ date: day, rev, code: cpt || rev, desc, qty, charge });
const ADMIT = '2025-02-10';
const DISCHARGE = '2025-02-13';
const charges = [
  line('2025-02-10', '0450', '99285', 'EMERGENCY DEPT VISIT HIGH SEVERITY', 1, 2480.00),
  line('2025-02-10', '0300', '85025', 'COMPLETE CBC W/AUTO DIFF WBC', 1, 118.00),
  line('2025-02-10', '0301', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 312.00),
  line('2025-02-10', '0301', '83690', 'ASSAY OF LIPASE', 1, 164.50),
  line('2025-02-10', '0350', '74177', 'CT ABD & PELVIS W/CONTRAST', 1, 4215.00),
  line('2025-02-10', '0255', '', 'IOHEXOL 350 MG/ML 100 ML', 1, 286.40),
  line('2025-02-10', '0260', '96374', 'THER/PROPH/DIAG INJ IV PUSH', 1, 402.00),
  line('2025-02-10', '0636', 'J2405', 'ONDANSETRON HCL INJ PER 1 MG', 4, 58.80),
  line('2025-02-10', '0636', 'J2270', 'MORPHINE SULFATE INJ UP TO 10 MG', 2, 47.60),
  line('2025-02-10', '0258', '', 'SODIUM CHLORIDE 0.9% 1000 ML', 3, 171.00),
  line('2025-02-11', '0120', '', 'ROOM & BOARD SEMI-PRIVATE MED/SURG', 1, 2875.00),
  line('2025-02-11', '0300', '85025', 'COMPLETE CBC W/AUTO DIFF WBC', 1, 118.00),
  line('2025-02-11', '0301', '80048', 'BASIC METABOLIC PANEL', 1, 226.00),
  line('2025-02-11', '0250', '', 'PIPERACILLIN-TAZOBACTAM 3.375 G', 3, 412.35),
  line('2025-02-11', '0270', '', 'IV START KIT', 1, 64.00),
  line('2025-02-11', '0402', '76705', 'US ABDOMEN LIMITED', 1, 1348.00),
  line('2025-02-12', '0120', '', 'ROOM & BOARD SEMI-PRIVATE MED/SURG', 1, 2875.00),
  line('2025-02-12', '0300', '85025', 'COMPLETE CBC W/AUTO DIFF WBC', 1, 118.00),
  line('2025-02-12', '0250', '', 'PIPERACILLIN-TAZOBACTAM 3.375 G', 3, 412.35),
  line('2025-02-12', '0424', '97161', 'PT EVAL LOW COMPLEX 20 MIN', 1, 296.00),
  line('2025-02-13', '0250', '', 'AMOXICILLIN-CLAV 875 MG TAB', 2, 18.60),
  line('2025-02-13', '0301', '80048', 'BASIC METABOLIC PANEL', 1, 226.00),
];
const credits = [
  { date: '2025-03-21', desc: 'PAYMENT - TRILLIUM STATE HEALTH PLAN', insPaid: 9842.16 },
  { date: '2025-03-21', desc: 'CONTRACTUAL ADJ - TRILLIUM STATE', adjLabel: 'CONTRACTUAL ADJ - TRILLIUM STATE', adjustment: 6781.24 },
  { date: '2025-04-02', desc: 'PATIENT PAYMENT - THANK YOU', patientPaid: 250.00 },
];
const items = [...charges, ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Brendan Regional Medical Center',
    practiceAddress: ['2200 Kilgore Avenue', 'Scranton, PA 18505'],
    practicePhone: '570-555-0148',
    tin: '23-1984506',
    patient: 'Marisol T. Okafor',
    guarantor: 'Benedict Okafor',
    account: 'H00384417',
    statementDate: '2025-04-18',
    dueDate: '2025-05-10',
    insurance: 'Trillium State Health Plan',
    visitFrom: ADMIT,
    visitTo: DISCHARGE,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const balances = runningBalances(c.lines);
  const row = (item, i) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.rev || '')}</td><td>${esc(item.desc)}</td>`
    + `<td>${esc(item.rev && item.code !== item.rev ? item.code : '')}</td><td class="amt">${item.qty ?? ''}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid || item.adjustment || item.patientPaid)}</td>`
    + `<td class="amt">${money(balances[i], { comma: true })}</td></tr>`;
  const head = '<tr><th>Service Date</th><th>Rev Code</th><th>Description of Service</th><th>CPT/HCPCS</th><th class="amt">Units</th>'
    + '<th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Running<br>Balance</th></tr>';
  const split = 17;
  const first = c.lines.slice(0, split);
  const rest = c.lines.slice(split);
  const body = `<table class="top"><tr><td><div class="name">${esc(h.practice)}</div>${h.practiceAddress.map(esc).join('<br>')}<br>Patient Financial Services ${esc(h.practicePhone)}<br>Federal Tax ID ${esc(h.tin)}</td>
<td class="r"><div class="title">ITEMIZED STATEMENT</div><div>Page 1 of 2</div>
<table class="facts"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr><tr><td>Account No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Admit Date</td><td>${date(h.visitFrom, 'mdy-dash')}</td></tr><tr><td>Discharge Date</td><td>${date(h.visitTo, 'mdy-dash')}</td></tr></table></td></tr></table>
<table class="who"><tr><th>Patient</th><th>Guarantor</th><th>Primary Payer</th><th>Patient Type</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.guarantor)}<br>1187 Quincy Ave<br>Dunmore, PA 18512</td><td>${esc(h.insurance)}</td><td>INPATIENT</td></tr></table>
<table class="items">${head}
${first.map((item, i) => row(item, i)).join('\n')}
<tr class="carry"><td></td><td></td><td>BALANCE CARRIED TO PAGE 2</td><td></td><td></td><td></td><td></td><td class="amt">${money(balances[split - 1], { comma: true })}</td></tr>
</table>
<div class="break"></div>
<div class="cont"><b>${esc(h.practice)}</b> · Itemized Statement (continued) · Patient ${esc(h.patient)} · Account ${esc(h.account)} · Page 2 of 2</div>
<table class="items">${head}
<tr class="carry"><td></td><td></td><td>BALANCE FORWARD FROM PAGE 1</td><td></td><td></td><td></td><td></td><td class="amt">${money(balances[split - 1], { comma: true })}</td></tr>
${rest.map((item, i) => row(item, i + split)).join('\n')}
</table>
<table class="sum">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Due</td><td class="amt">$${m(h.balanceDue)}</td></tr>
<tr><td>Please Pay By</td><td class="amt">${date(h.dueDate, 'mdy-dash')}</td></tr>
</table>
<p class="fine">Physicians who cared for you in the hospital (emergency physicians, radiologists, hospitalists) bill for their services separately.
This statement lists hospital charges only. Questions about your bill: call ${esc(h.practicePhone)}, Monday through Friday, 8 a.m. to 4:30 p.m.</p>`;
  return page({
    title: 'Itemized Statement', font, size: '7.5pt', margin: '0.5in', body, css: `
  .top { width: 100%; } .name { font-size: 13pt; font-weight: bold; } .r { text-align: right; } .title { font-size: 14pt; font-weight: bold; letter-spacing: 1pt; }
  .facts { margin: 4pt 0 0 auto; } .facts td { padding: 1pt 0 1pt 12pt; text-align: right; } .facts td:first-child { font-weight: bold; }
  .who { width: 100%; margin: 10pt 0; border: 1px solid #000; } .who th { background: #ddd; padding: 2pt 4pt; font-size: 7pt; } .who td { padding: 2pt 4pt; }
  .items { width: 100%; } .items th { border-top: 1.5px solid #000; border-bottom: 1.5px solid #000; padding: 2pt 3pt; vertical-align: bottom; }
  .items td { padding: 1.5pt 3pt; } .items tr:nth-child(even) td { background: #f3f3f3; }
  .carry td { font-style: italic; border-top: 1px dotted #000; }
  .break { break-after: page; } .cont { margin-bottom: 8pt; border-bottom: 1px solid #000; padding-bottom: 3pt; }
  .sum { margin: 14pt 0 0 auto; border: 1.5px solid #000; } .sum td { padding: 2pt 6pt 2pt 24pt; } .sum .due td { font-weight: bold; font-size: 9.5pt; border-top: 1px solid #000; }
  .fine { margin-top: 12pt; font-size: 7pt; }`,
  });
}

export default {
  name: 'hospital-inpatient-ledger-balance-forward-v',
  font: 'DejaVu Serif',
  features: 'two-page inpatient itemized statement: service date first, revenue code, description, CPT/HCPCS after it (room and supply lines with the revenue code alone); units; Charges and Credits columns, credits as rows printed unsigned; running balance carried to page 2 and forward; admit and discharge dates; MM-DD-YYYY',
  content,
  layout,
};
