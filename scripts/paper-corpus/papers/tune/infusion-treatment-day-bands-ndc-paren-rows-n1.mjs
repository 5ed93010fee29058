// An oncology infusion center's statement: one band per treatment day with
// the cycle and chair, the drug billed by units with its NDC under it, the
// administration codes after it, and the plan's payment and contractual
// allowance as rows in parentheses at the foot of the day, with a day balance.
// A summary box sits at the top right; one oncologist treats on every day.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

// The drug's package code the plan asks for under each drug row.
const NDC = { J9271: '0006-3026-02', J2405: '0409-4755-03', J1100: '63323-0165-01' };
const days = [
  {
    date: '2025-09-09', cycle: 'Cycle 3, Day 1', chair: 'Chair 7',
    items: [
      { code: 'J9271', desc: 'Injection, pembrolizumab, 1 mg', qty: 200, charge: 11840.00 },
      { code: '96413', desc: 'Chemo admin, IV infusion, first hour', qty: 1, charge: 612.00 },
      { code: 'J2405', desc: 'Injection, ondansetron, per 1 mg', qty: 8, charge: 42.40 },
      { code: '96375', desc: 'Therapeutic IV push, each additional drug', qty: 1, charge: 138.00 },
      { code: '36415', desc: 'Routine venipuncture', qty: 1, charge: 24.00 },
      { code: '85025', desc: 'Complete blood count with differential', qty: 1, charge: 58.00 },
      { date: '2025-10-02', desc: 'Payment - Lakeshore Health Plan', insPaid: 8921.36 },
      { date: '2025-10-02', desc: 'Contractual allowance', adjustment: 3643.04, adjLabel: 'Contractual allowance' },
    ],
  },
  {
    date: '2025-09-30', cycle: 'Cycle 4, Day 1', chair: 'Chair 3',
    items: [
      { code: 'J9271', desc: 'Injection, pembrolizumab, 1 mg', qty: 200, charge: 11840.00 },
      { code: '96413', desc: 'Chemo admin, IV infusion, first hour', qty: 1, charge: 612.00 },
      { code: 'J1100', desc: 'Injection, dexamethasone sodium phosphate, 1 mg', qty: 10, charge: 18.50 },
      { code: '96375', desc: 'Therapeutic IV push, each additional drug', qty: 1, charge: 138.00 },
      { code: '96360', desc: 'IV hydration, first hour', qty: 1, charge: 265.00 },
      { code: '36415', desc: 'Routine venipuncture', qty: 1, charge: 24.00 },
    ],
  },
];
// Service rows take their treatment day's date.
for (const day of days) for (const item of day.items) item.date ||= day.date;
const items = days.flatMap((day) => day.items);
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeview Cancer Institute Infusion Center',
    practiceAddress: ['1180 Marquette Ave, 4th Floor', 'Duluth, MN 55805'],
    practicePhone: '218-555-0190',
    npi: '1548273906',
    doctor: 'Priya Raman, MD',
    patient: 'Harold Lindqvist',
    account: 'LCI-2207731',
    statementDate: '2025-10-14',
    dueDate: '2025-11-13',
    insurance: 'Lakeshore Health Plan',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

// What is left of a treatment day once its credits are taken off.
const dayBalance = (day) => statementTotals(day.items).balanceDue;

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'paren' }, true);
  const dayBlocks = days.map((day, n) => {
    const charges = day.items.filter((item) => item.charge);
    const credits = day.items.filter((item) => !item.charge);
    const balance = dayBalance(day);
    return `<tr class="band"><td colspan="5">Treatment Day ${n + 1} &mdash; ${date(day.date, 'dmonth')} &mdash; ${esc(day.cycle)} &mdash; ${esc(day.chair)}</td></tr>
${charges.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}${NDC[item.code] ? `<div class="ndc">NDC ${esc(NDC[item.code])}</div>` : ''}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td><td></td></tr>`).join('\n')}
${credits.map((item) => `<tr class="credit"><td>${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}</td><td></td><td class="amt">${cr(item.insPaid || item.adjustment)}</td><td></td></tr>`).join('\n')}
<tr class="daytot"><td></td><td>Balance for ${date(day.date, 'dmonth')}${credits.length ? '' : ' &mdash; claim sent to insurance 10/03/25'}</td><td></td><td></td><td class="amt">${m(balance)}</td></tr>`;
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Financial Services ${esc(h.practicePhone)}</div><div>NPI ${esc(h.npi)}</div></div>
<table class="summary"><tr><td colspan="2" class="cap">ACCOUNT SUMMARY</td></tr>
<tr><td>Statement date</td><td class="amt">${date(h.statementDate, 'dmonth')}</td></tr>
<tr><td>Account</td><td class="amt">${esc(h.account)}</td></tr>
<tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr class="due"><td>Balance</td><td class="amt">$${m(h.balanceDue)}</td></tr>
<tr><td>Pay by</td><td class="amt">${date(h.dueDate, 'dmonth')}</td></tr></table></div>
<div class="pt"><div><span>Patient</span> ${esc(h.patient)}</div><div><span>Treating oncologist</span> ${esc(h.doctor)}</div><div><span>Insurance on file</span> ${esc(h.insurance)}</div></div>
<table class="items"><thead><tr><th>HCPCS/CPT</th><th>Service</th><th class="amt">Units</th><th class="amt">Amount</th><th class="amt">Day Balance</th></tr></thead>
<tbody>${dayBlocks}</tbody></table>
<p class="fine">Of the balance, $${m(dayBalance(days[1]))} is for the treatment day of 30 September 2025, which Lakeshore Health Plan has not yet paid; it is shown at full charge.
Your coinsurance for 9 September 2025 of $${m(dayBalance(days[0]))} is due now. If you receive help with drug costs from a foundation or the drug maker, please send us their letter so we can bill them.</p>`;
  return page({
    title: 'Infusion Center Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .name { font-size: 12.5pt; font-weight: bold; color: #402060; }
  .summary { border: 1.5px solid #402060; width: 2.6in; } .summary td { padding: 1.5pt 6pt; } .cap { background: #402060; color: #fff; font-weight: bold; }
  .summary .due td { border-top: 1px solid #402060; font-weight: bold; font-size: 10pt; }
  .pt { display: flex; gap: 24pt; margin: 10pt 0 8pt; } .pt span { font-size: 7pt; color: #555; text-transform: uppercase; margin-right: 3pt; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #402060; padding: 2pt 4pt; } .items td { padding: 1.5pt 4pt; }
  .band td { background: #e8e0f0; font-weight: bold; padding-top: 3pt; } .ndc { font-size: 7pt; color: #444; } .credit td { font-style: italic; }
  .daytot td { border-top: 1px dotted #888; font-size: 8pt; } .fine { margin-top: 10pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'infusion-treatment-day-bands-ndc-paren-rows-n1',
  font: 'P052',
  features: 'oncology infusion center statement: account summary box at the top right with credits in parentheses; patient, treating oncologist and insurance on one line under small labels; one lavender band per treatment day (long date, cycle, chair) whose rows carry no date; drug by units with the NDC in small type under it, then administration codes; payer payment and contractual allowance as italic rows in parentheses dated MM/DD/YY at the foot of the day; a day balance column only on each day\'s balance row; amounts in sentences; "9 September 2025" dates',
  content,
  layout,
};
