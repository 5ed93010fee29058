// A hospital's itemized inpatient statement on A4 over two pages, as a
// posting ledger: the service date and then a posting date, the revenue code,
// a CPT/HCPCS cell with its modifier joined by a hyphen, the description,
// quantity, Debit and Credit columns and an account balance after each row.
// Room and board and most pharmacy lines carry the revenue code alone. Page 2
// repeats the column heading under a "continued" line and carries the balance
// forward; the summary box sits at the foot of page 2.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const ADMIT = '2025-05-12';
const DISCHARGE = '2025-05-15';
const POSTED = '2025-05-16';
const charge = (day, rev, code, modifiers, desc, qty, amount) => ({ date: day, rev, code: code || rev, modifiers, desc, qty, charge: amount, cpt: Boolean(code) });
const charges = [
  charge('2025-05-12', '0450', '99284', '25', 'EMERGENCY DEPT VISIT MOD-HIGH SEVERITY', 1, 1874.00),
  charge('2025-05-12', '0320', '71046', '', 'XR CHEST 2 VIEWS', 1, 412.50),
  charge('2025-05-12', '0300', '85025', '', 'CBC W/AUTO DIFF', 1, 118.00),
  charge('2025-05-12', '0300', '80053', '', 'COMPREHENSIVE METABOLIC PANEL', 1, 236.75),
  charge('2025-05-12', '0300', '87040', '', 'CULTURE BLOOD AEROBIC', 2, 389.20),
  charge('2025-05-12', '0121', '', '', 'ROOM & BOARD SEMI-PRIVATE MED/SURG', 3, 8715.00),
  charge('2025-05-12', '0250', '', '', 'SODIUM CHLORIDE 0.9% 1000 ML', 6, 171.60),
  charge('2025-05-12', '0636', 'J0696', '', 'CEFTRIAXONE SODIUM PER 250 MG', 12, 226.80),
  charge('2025-05-13', '0636', 'J1885', 'JZ', 'KETOROLAC TROMETHAMINE PER 15 MG', 2, 41.90),
  charge('2025-05-13', '0250', '', '', 'ACETAMINOPHEN 500 MG TAB', 8, 22.40),
  charge('2025-05-13', '0300', '84145', '', 'PROCALCITONIN', 1, 164.00),
  charge('2025-05-13', '0410', '94640', '', 'NEBULIZER TREATMENT INHALATION', 4, 498.00),
  charge('2025-05-14', '0320', '71046', '76', 'XR CHEST 2 VIEWS REPEAT', 1, 412.50),
  charge('2025-05-14', '0300', '85025', '', 'CBC W/AUTO DIFF', 1, 118.00),
  charge('2025-05-14', '0250', '', '', 'AZITHROMYCIN 500 MG TAB', 2, 58.30),
  charge('2025-05-14', '0424', '97161', 'GP', 'PT EVAL LOW COMPLEXITY', 1, 315.00),
  charge('2025-05-15', '0270', '', '', 'PULSE OXIMETER PROBE DISPOSABLE', 1, 87.25),
  charge('2025-05-15', '0942', '', '', 'DISCHARGE EDUCATION RESPIRATORY', 1, 95.00),
];
const credits = [
  { date: '2025-05-12', desc: 'PATIENT DEPOSIT - CREDIT CARD', patientPaid: 250.00 },
  { date: '2025-06-20', desc: 'INS PMT - GRANITE STATE MUTUAL HEALTH', insPaid: 9862.14 },
  { date: '2025-06-20', desc: 'CONTRACT ADJ - GRANITE STATE MUTUAL', adjLabel: 'CONTRACT ADJ - GRANITE STATE MUTUAL', adjustment: 2718.41 },
];
const postedOn = (item) => (item.charge ? POSTED : item.date);
const items = [...charges.map(({ cpt, ...item }) => item), ...credits];

const content = {
  kind: 'statement',
  header: {
    practice: 'Merrimack Valley General Hospital',
    practiceAddress: ['1450 Canal Street', 'Lowell, MA 01852'],
    practicePhone: '(978) 555-0128',
    tin: '04-2917736',
    patient: 'Ingrid S. Halvorsen',
    guarantor: 'Torvald Halvorsen',
    account: 'HV00482913',
    statementDate: '2025-07-01',
    dueDate: '2025-07-26',
    insurance: 'Granite State Mutual Health',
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
  const row = (item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    const cpt = item.code !== item.rev ? `${item.code}${item.modifiers ? `-${item.modifiers}` : ''}` : '';
    return `<tr><td>${date(item.date, 'dmony')}</td><td>${date(postedOn(item), 'dmony')}</td><td>${esc(item.rev || '')}</td><td>${esc(cpt)}</td>`
      + `<td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(credit)}</td>`
      + `<td class="amt">${m(balances[i])}</td></tr>`;
  };
  const columns = '<tr><th>Svc Dt</th><th>Post Dt</th><th>Rev</th><th>CPT/HCPCS</th><th>Description of Service</th><th class="amt">Qty</th>'
    + '<th class="amt">Debit</th><th class="amt">Credit</th><th class="amt">Acct Balance</th></tr>';
  const split = 12;
  const first = c.lines.slice(0, split);
  const rest = c.lines.slice(split);
  const body = `<div class="top"><div><div class="hosp">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div>
<div>Patient Financial Services ${esc(h.practicePhone)} · Fed Tax ID ${esc(h.tin)}</div></div>
<div class="r"><div class="doc">ITEMIZED STATEMENT OF ACCOUNT</div><div>Sheet 1 of 2</div></div></div>
<div class="ident"><div class="cell"><span>Patient</span>${esc(h.patient)}</div><div class="cell"><span>Patient Account</span>${esc(h.account)}</div>
<div class="cell"><span>Admitted</span>${date(h.visitFrom, 'dmony')}</div><div class="cell"><span>Discharged</span>${date(h.visitTo, 'dmony')}</div>
<div class="cell"><span>Guarantor</span>${esc(h.guarantor)}</div><div class="cell"><span>Primary Payer</span>${esc(h.insurance)}</div>
<div class="cell"><span>Statement Dt</span>${date(h.statementDate, 'dmony')}</div><div class="cell"><span>Pay By</span>${date(h.dueDate, 'dmony')}</div></div>
<table class="items">${columns}
${first.map((item, i) => row(item, i)).join('\n')}
</table>
<div class="cf">Balance carried to next sheet ${m(balances[split - 1])}</div>
<div class="break"></div>
<div class="top"><div><div class="hosp small">${esc(h.practice)}</div><div>${esc(h.patient)} · Acct ${esc(h.account)}</div></div><div class="r">Sheet 2 of 2</div></div>
<div class="cf">Continued from sheet 1 · balance brought forward ${m(balances[split - 1])}</div>
<table class="items">${columns}
${rest.map((item, i) => row(item, i + split)).join('\n')}
</table>
<table class="sum">
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Contractual Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance Due From Patient</td><td class="amt">${money(h.balanceDue, { dollar: true, comma: true })}</td></tr>
</table>
<p class="fine">Physicians who treated you in the hospital bill for their services separately. Credits are payments and adjustments
posted to your account; the account balance shows what was owed after each posting.</p>`;
  return page({
    title: 'Itemized Statement of Account', font, size: '7.5pt', paper: 'A4', margin: '12mm 10mm', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 3pt; }
  .hosp { font-size: 12pt; font-weight: bold; } .hosp.small { font-size: 9pt; } .r { text-align: right; } .doc { font-size: 11pt; font-weight: bold; }
  .ident { display: grid; grid-template-columns: repeat(4, 1fr); gap: 2pt 8pt; margin: 6pt 0; }
  .cell span { display: block; font-size: 6.5pt; text-transform: uppercase; color: #444; }
  .items { width: 100%; margin-top: 4pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 2pt; }
  .items td { padding: 1.5pt 2pt; } .cf { margin: 4pt 0; font-style: italic; }
  .break { break-after: page; }
  .sum { margin: 10pt 0 0 auto; border: 1px solid #000; } .sum td { padding: 2pt 8pt; } .sum .due td { font-weight: bold; border-top: 1px solid #000; }
  .fine { margin-top: 10pt; font-size: 7pt; }`,
  });
}

export default {
  name: 'hospital-posting-ledger-debit-credit-a4-w',
  font: 'DejaVu Sans Mono',
  features: 'A4 inpatient itemized statement over two sheets as a posting ledger: service and posting dates, revenue code, CPT/HCPCS with its modifier joined by a hyphen, room and board and pharmacy with a revenue code only; Debit and Credit columns and an account balance; balance carried to and brought forward on sheet 2; identity grid of small labels over values; DD-Mon-YY dates',
  content,
  layout,
};
