// An orthopedic practice's statement in a fixed-width font and capitals: a
// PREVIOUS BALANCE row opens the activity, charges and credits share one
// AMOUNT column with every credit printed with CR joined to it, modifiers
// joined to the code, a running balance; the account summary and the aging
// buckets (current to over 120 days) are rows of headings over amounts.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PREVIOUS = 145.00;
const items = [
  { date: '2025-04-03', code: '99204', desc: 'NEW PATIENT OFFICE VISIT', charge: 295.00 },
  { date: '2025-04-03', code: '73030', modifiers: 'RT', desc: 'XRAY SHOULDER 2+ VIEWS', charge: 118.00 },
  { date: '2025-04-03', code: '20610', modifiers: 'RT', desc: 'ASPIRATE/INJ MAJOR JOINT', charge: 210.00 },
  { date: '2025-04-03', code: 'J3301', desc: 'TRIAMCINOLONE ACET 10 MG', charge: 36.00 },
  { date: '2025-04-03', desc: 'COPAY - VISA', patientPaid: 40.00 },
  { date: '2025-05-09', desc: 'INS PMT HARBOR STATE MUTUAL', insPaid: 311.52 },
  { date: '2025-05-09', desc: 'CONTRACTUAL WRITE-OFF', adjLabel: 'CONTRACTUAL WRITE-OFF', adjustment: 198.40 },
  { date: '2025-05-20', desc: 'PATIENT PMT CHECK #1043', patientPaid: 145.00 },
  { date: '2025-06-02', code: '99213', desc: 'OFFICE VISIT EST PATIENT', charge: 162.00 },
];
const totals = statementTotals(items, PREVIOUS);

const content = {
  kind: 'statement',
  header: {
    practice: 'BAYFRONT ORTHOPEDIC & SPINE',
    practiceAddress: ['2901 CAUSEWAY BLVD', 'CLEARWATER, FL 33760'],
    practicePhone: '727-555-0162',
    patient: 'VIVIAN R. CASTELLANOS',
    guarantor: 'VIVIAN R. CASTELLANOS',
    account: '000418207',
    statementDate: '2025-06-15',
    dueDate: '2025-07-05',
    insurance: 'HARBOR STATE MUTUAL',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const amount = (value, credit) => money(value, { comma: true, credit: 'crtight' }, credit);
  const balances = runningBalances(c.lines, PREVIOUS);
  const rows = c.lines.map((item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code ? [item.code, item.modifiers].filter(Boolean).join('-') : '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${credit ? amount(credit, true) : amount(item.charge)}</td><td class="amt">${amount(balances[i])}</td></tr>`;
  });
  const aging = [['CURRENT', 162.00], ['31-60 DAYS', 0], ['61-90 DAYS', 109.08], ['91-120 DAYS', 0], ['OVER 120', 0]];
  const summary = [['PREVIOUS BALANCE', amount(PREVIOUS)], ['TOTAL CHARGES', amount(h.totalCharges)], ['INSURANCE PAYMENTS', amount(h.totalInsPaid, true)],
    ['ADJUSTMENTS', amount(h.totalAdjustments, true)], ['PATIENT PAYMENTS', amount(h.totalPatientPaid, true)], ['BALANCE DUE', amount(h.balanceDue)]];
  const body = `<table class="mast"><tr><td><b>${esc(h.practice)}</b><br>${h.practiceAddress.map(esc).join('<br>')}<br>BILLING ${esc(h.practicePhone)}</td>
<td class="r">STATEMENT DATE: ${date(h.statementDate, 'mdyy')}<br>ACCOUNT NO....: ${esc(h.account)}<br>PAYMENT DUE...: ${date(h.dueDate, 'mdyy')}</td></tr></table>
<table class="who"><tr><td>GUARANTOR: ${esc(h.guarantor)}<br>1650 PINELLAS BAYWAY S<br>TIERRA VERDE, FL 33715</td>
<td>PATIENT: ${esc(h.patient)}<br>INSURANCE: ${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>DATE</th><th>CODE</th><th>DESCRIPTION</th><th class="amt">AMOUNT</th><th class="amt">BALANCE</th></tr>
<tr><td>${date('2025-04-01', 'mdyy')}</td><td></td><td>PREVIOUS BALANCE</td><td></td><td class="amt">${amount(PREVIOUS)}</td></tr>
${rows.join('\n')}</table>
<div class="rule">ACCOUNT SUMMARY</div>
<table class="grid"><tr>${summary.map(([label]) => `<th>${label}</th>`).join('')}</tr><tr>${summary.map(([, value]) => `<td>${value}</td>`).join('')}</tr></table>
<div class="rule">ACCOUNT AGING</div>
<table class="grid"><tr>${aging.map(([label]) => `<th>${label}</th>`).join('')}</tr><tr>${aging.map(([, value]) => `<td>${amount(value)}</td>`).join('')}</tr></table>
<p>AMOUNTS MARKED CR ARE CREDITS TO YOUR ACCOUNT. PLEASE PAY ${amount(h.balanceDue)} BY ${date(h.dueDate, 'mdyy')}. QUESTIONS? CALL ${esc(h.practicePhone)}.</p>`;
  return page({
    title: 'Statement', font, size: '8pt', margin: '0.5in 0.6in', body, css: `
  .mast { width: 100%; } .r { text-align: right; }
  .who { width: 100%; margin: 10pt 0; border-top: 1px dashed #000; border-bottom: 1px dashed #000; } .who td { padding: 3pt 0; width: 50%; }
  .items { width: 100%; } .items th { border-bottom: 1px dashed #000; padding: 2pt 4pt; } .items td { padding: 1.5pt 4pt; }
  .rule { margin-top: 12pt; border-bottom: 1px dashed #000; font-weight: bold; }
  .grid { width: 100%; } .grid th { font-size: 7pt; padding: 3pt 2pt; text-align: right; } .grid td { text-align: right; padding: 1pt 2pt; }`,
  });
}

export default {
  name: 'ortho-previous-balance-aging-cr-v',
  font: 'DejaVu Sans Mono',
  features: 'fixed-width font in table cells, upper case; a PREVIOUS BALANCE row opening the activity; charges and credits (copay, insurance payment, write-off, check) in one AMOUNT column with CR joined to each credit; modifiers joined to the code (73030-RT); running balance; account summary and aging buckets as rows of headings over amounts; dotted labels (ACCOUNT NO....:); MM/DD/YY',
  content,
  layout,
};
