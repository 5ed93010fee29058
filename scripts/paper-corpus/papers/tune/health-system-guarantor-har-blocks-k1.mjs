// A health system's guarantor statement: one guarantor account holding three
// hospital accounts (an ER visit, a therapy series, a lab visit), each a block
// of its own with its heading strip, charge rows, credits in a second column
// with a leading minus, and the account's balance. The amount due and a
// prompt-pay offer sit in a box at the top right; fine print at the bottom.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const visits = [
  {
    account: '71102938', type: 'Emergency', where: 'Riverbend Medical Center Emergency Dept', from: '2025-01-19',
    items: [
      { date: '2025-01-19', code: '99283', desc: 'ED VISIT LEVEL 3', charge: 1486.00 },
      { date: '2025-01-19', code: '85025', desc: 'CBC W/AUTO DIFF', charge: 132.00 },
      { date: '2025-01-19', code: '73110', desc: 'XR WRIST 3+ VIEWS', modifiers: 'RT', charge: 388.00 },
      { date: '2025-02-21', desc: 'INSURANCE PAYMENT - PRAIRIELAND HEALTH', insPaid: 1102.44 },
      { date: '2025-02-21', desc: 'CONTRACTUAL ADJUSTMENT', adjustment: 545.56 },
    ],
  },
  {
    account: '71240115', type: 'Outpatient Therapy', where: 'Riverbend Rehab - Eastgate', from: '2025-02-03',
    items: [
      { date: '2025-02-03', code: '97162', modifiers: 'GP', desc: 'PT EVAL MOD COMPLEX', qty: 1, charge: 310.00 },
      { date: '2025-02-03', code: '97110', modifiers: 'GP', desc: 'THERAPEUTIC EXERCISE EA 15 MIN', qty: 2, charge: 178.00 },
      { date: '2025-02-10', code: '97110', modifiers: 'GP', desc: 'THERAPEUTIC EXERCISE EA 15 MIN', qty: 3, charge: 267.00 },
      { date: '2025-02-10', code: '97140', modifiers: 'GP', desc: 'MANUAL THERAPY EA 15 MIN', qty: 1, charge: 94.00 },
      { date: '2025-03-06', desc: 'INSURANCE PAYMENT - PRAIRIELAND HEALTH', insPaid: 402.17 },
      { date: '2025-03-06', desc: 'CONTRACTUAL ADJUSTMENT', adjustment: 316.83 },
    ],
  },
  {
    account: '71318802', type: 'Outpatient Lab', where: 'Riverbend Outpatient Lab - Main', from: '2025-03-12',
    items: [
      { date: '2025-03-12', code: '80053', desc: 'COMPREHENSIVE METABOLIC PANEL', charge: 214.00 },
      { date: '2025-03-12', code: '83036', desc: 'HEMOGLOBIN A1C', charge: 96.00 },
      { date: '2025-03-12', code: '36415', desc: 'ROUTINE VENIPUNCTURE', charge: 28.00 },
      { date: '2025-04-01', desc: 'INSURANCE PAYMENT - PRAIRIELAND HEALTH', insPaid: 118.62 },
      { date: '2025-04-01', desc: 'CONTRACTUAL ADJUSTMENT', adjustment: 171.38 },
      { date: '2025-04-09', desc: 'PATIENT PAYMENT - ONLINE', patientPaid: 20.00 },
    ],
  },
];
for (const visit of visits) {
  for (const item of visit.items) {
    item.account = visit.account;
    if (item.adjustment) item.adjLabel = item.desc;
  }
}
const items = visits.flatMap((visit) => visit.items);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Riverbend Health',
    practiceAddress: ['2200 Levee Road', 'Cedar Bluffs, IA 52402'],
    practicePhone: '319-555-0190',
    patient: 'Oliver Strand',
    guarantor: 'Annika Strand',
    account: '400917723',
    statementDate: '2025-04-28',
    dueDate: '2025-05-23',
    insurance: 'Prairieland Health',
    ...totals,
  },
  lines: items,
};
const visitInfo = visits;

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const md = (value) => money(value, { comma: true, dollar: true });
  const neg = (value) => money(value, { comma: true, credit: 'minus' }, true);
  const blocks = visitInfo.map((visit) => {
    const rows = c.lines.filter((item) => item.account === visit.account);
    const balance = statementTotals(rows).balanceDue;
    return `<div class="visit"><div class="strip"><span><b>Hospital Account ${esc(visit.account)}</b></span><span>${esc(visit.type)}</span><span>${esc(visit.where)}</span><span>Patient: ${esc(h.patient)}</span></div>
<table class="lines"><tr><th>Date</th><th>Code</th><th>Mod</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Payments/<br>Adjustments</th></tr>
${rows.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${item.charge ? '' : neg(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`).join('\n')}
<tr class="bal"><td colspan="5">Hospital Account ${esc(visit.account)} Balance</td><td></td><td class="amt">${md(balance)}</td></tr>
</table></div>`;
  });
  const save = cents(h.balanceDue * 0.9);
  const body = `<div class="top"><div class="brand"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Customer Service: ${esc(h.practicePhone)}, Mon-Fri 8 a.m. to 6 p.m.</div>
<table class="ids"><tr><td>Guarantor:</td><td>${esc(h.guarantor)}</td></tr><tr><td>Guarantor Account #:</td><td>${esc(h.account)}</td></tr>
<tr><td>Statement Date:</td><td>${date(h.statementDate, 'month')}</td></tr><tr><td>Primary Coverage:</td><td>${esc(h.insurance)}</td></tr></table></div>
<div class="duebox"><div>Amount Due</div><div class="big">${md(h.balanceDue)}</div><div>Due by ${date(h.dueDate, 'month')}</div>
<div class="offer">Pay in full by the due date and pay only ${md(save)} (a 10% prompt-pay savings).</div></div></div>
<div class="msg">This statement lists every hospital account under your guarantor account. Insurance has processed all of them. Physician services are billed separately by Riverbend Medical Group.</div>
${blocks.join('\n')}
<table class="summary"><tr><th>Total Charges</th><th>Insurance Payments</th><th>Adjustments</th><th>Patient Payments</th><th>Amount Due</th></tr>
<tr><td>${md(h.totalCharges)}</td><td>${md(h.totalInsPaid)}</td><td>${md(h.totalAdjustments)}</td><td>${md(h.totalPatientPaid)}</td><td><b>${md(h.balanceDue)}</b></td></tr></table>
<p class="fine">Financial assistance: Riverbend Health offers free care to uninsured and underinsured patients whose household income is at or below 200% of the federal poverty
guidelines ($62,400 for a family of four) and discounted care up to 400%. A plain-language summary and the application are at the registration desk or by phone. Accounts with no payment
for 120 days may be referred to an outside agency only after the notice our policy requires. Questions about your insurance? Call the number on your member card.</p>`;
  return page({
    title: 'Guarantor Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; letter-spacing: 1px; }
  .ids { margin-top: 6pt; } .ids td { padding: 0 6pt 0 0; }
  .duebox { border: 2px solid #000; padding: 6pt 10pt; width: 2.3in; text-align: center; } .big { font-size: 16pt; font-weight: bold; margin: 3pt 0; }
  .offer { font-size: 7.5pt; margin-top: 4pt; border-top: 1px solid #777; padding-top: 3pt; }
  .msg { margin: 8pt 0; padding: 4pt; background: #eee; font-style: italic; }
  .visit { margin-top: 8pt; } .strip { display: flex; gap: 16pt; background: #d8d8d8; padding: 2pt 4pt; font-size: 8pt; }
  .lines { width: 100%; } .lines th { border-bottom: 1px solid #000; font-size: 7.5pt; vertical-align: bottom; } .lines td, .lines th { padding: 1pt 4pt; }
  .bal td { border-top: 1px dotted #000; font-weight: bold; }
  .summary { width: 100%; margin-top: 10pt; border: 1px solid #000; } .summary th { background: #d8d8d8; } .summary th, .summary td { text-align: center; padding: 2pt; border: 1px solid #000; }
  .fine { font-size: 7pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'health-system-guarantor-har-blocks-k1',
  font: 'Liberation Serif',
  features: 'guarantor statement holding three hospital accounts, each a block with a shaded heading strip, charge rows, a Payments/Adjustments column with leading minus, and its own balance row; amount due box top right with a prompt-pay amount in a sentence; summary row of five headed cells; Mod and Qty columns; financial-assistance fine print; Month D, YYYY and MM/DD/YY',
  content,
  layout,
};
