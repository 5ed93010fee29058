// A family practice's statement printed on a dot-matrix printer from its
// practice-management system onto plain continuous paper: upper case,
// columns by spaces, a PROV column naming the doctor of each visit,
// procedure and modifier in one column ("99214-25"), payments and
// adjustments as their own rows with the credit printed "45.00CR", a
// running balance, aging buckets, and a tear-off remittance stub at the
// bottom behind a dashed cut line.
import { date, money, esc } from '../../format.mjs';
import { cents, runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const forward = 0;
const items = [
  { date: '2025-01-15', doctor: 'NAKASHIMA R', code: '99214', modifiers: '25', desc: 'OFFICE VISIT EST LVL 4', charge: 198.00 },
  { date: '2025-01-15', doctor: 'NAKASHIMA R', code: '69210', desc: 'REMOVE IMPACTED EAR WAX', charge: 86.00 },
  { date: '2025-01-15', doctor: 'NAKASHIMA R', code: '90686', desc: 'FLU VACCINE QUAD PF', charge: 42.00 },
  { date: '2025-01-15', doctor: 'NAKASHIMA R', code: '90471', desc: 'IMMUNIZATION ADMIN', charge: 28.00 },
  { date: '2025-01-15', desc: 'COPAY - CASH', patientPaid: 25.00 },
  { date: '2025-02-03', doctor: 'OYELARAN T', code: '99213', desc: 'OFFICE VISIT EST LVL 3', charge: 142.00 },
  { date: '2025-02-03', doctor: 'OYELARAN T', code: '36415', desc: 'ROUTINE VENIPUNCTURE', charge: 18.00 },
  { date: '2025-02-03', desc: 'COPAY - VISA', patientPaid: 25.00 },
  { date: '2025-02-21', desc: 'INS PMT PIONEER STATES PPO', insPaid: 196.40 },
  { date: '2025-02-21', desc: 'W/O CONTRACTUAL PIONEER', adjustment: 122.60, adjLabel: 'W/O CONTRACTUAL PIONEER' },
  { date: '2025-03-07', desc: 'INS PMT PIONEER STATES PPO', insPaid: 52.80 },
  { date: '2025-03-07', desc: 'W/O CONTRACTUAL PIONEER', adjustment: 42.00, adjLabel: 'W/O CONTRACTUAL PIONEER' },
];
const totals = statementTotals(items, forward);
// What is left of each visit, by its age on the statement date: 31-60 and 61-90 days.
const AGING = [40.20, 10.00];
if (cents(AGING[0] + AGING[1]) !== totals.balanceDue) throw new Error('aging does not add up to the amount due');

const content = {
  kind: 'statement',
  header: {
    practice: 'PINE HOLLOW FAMILY PRACTICE PA',
    practiceAddress: ['210 DEPOT ST', 'BOONE NC 28607'],
    practicePhone: '828-555-0139',
    tin: '56-2093318',
    patient: 'MCALLISTER, DEWEY',
    guarantor: 'MCALLISTER, DEWEY',
    account: '18806',
    statementDate: '2025-03-18',
    dueDate: '2025-04-10',
    insurance: 'PIONEER STATES PPO',
    ...totals,
  },
  lines: items,
};

const left = (text, width) => String(text ?? '').padEnd(width).slice(0, width);
const right = (text, width) => String(text ?? '').padStart(width);

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'mdyy');
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'crtight' }, true);
  const balances = runningBalances(c.lines, forward);
  const rule = (ch) => ch.repeat(90);
  const out = [
    `${left(h.practice, 58)}STATEMENT DATE ${d(h.statementDate)}`,
    `${left(h.practiceAddress[0], 58)}ACCOUNT NO     ${h.account}`,
    `${left(h.practiceAddress[1], 58)}PAGE           1`,
    `${left(`PHONE ${h.practicePhone}  FED TAX ID ${h.tin}`, 58)}`,
    '',
    `     ${h.guarantor}`,
    '     1187 SHULLS MILL RD',
    '     BLOWING ROCK NC 28605',
    '',
    `PATIENT: ${left(h.patient, 30)}INSURANCE ON FILE: ${h.insurance}`,
    rule('='),
    `${left('DATE', 10)}${left('PROV', 13)}${left('PROC', 10)}${left('DESCRIPTION', 28)}${right('CHARGE', 9)}${right('CREDIT', 10)}${right('BALANCE', 10)}`,
    rule('-'),
    ...c.lines.map((item, i) => `${left(d(item.date), 10)}${left(item.doctor, 13)}${left(item.code ? `${item.code}${item.modifiers ? `-${item.modifiers}` : ''}` : '', 10)}${left(item.desc, 28)}${right(item.charge ? m(item.charge) : '', 9)}${right(item.charge ? '' : cr(item.insPaid || item.adjustment || item.patientPaid), 10)}${right(m(balances[i]), 10)}`),
    rule('-'),
    `${left('', 33)}${left('TOTAL CHARGES', 28)}${right(m(h.totalCharges), 9)}`,
    `${left('', 33)}${left('TOTAL PATIENT PMTS', 28)}${right('', 9)}${right(cr(h.totalPatientPaid), 10)}`,
    `${left('', 33)}${left('TOTAL INSURANCE PMTS', 28)}${right('', 9)}${right(cr(h.totalInsPaid), 10)}`,
    `${left('', 33)}${left('TOTAL ADJUSTMENTS', 28)}${right('', 9)}${right(cr(h.totalAdjustments), 10)}`,
    rule('='),
    `${right('CURRENT', 12)}${right('31-60', 12)}${right('61-90', 12)}${right('91-120', 12)}${right('OVER 120', 12)}    AMOUNT DUE`,
    `${right('0.00', 12)}${right(m(AGING[0]), 12)}${right(m(AGING[1]), 12)}${right('0.00', 12)}${right('0.00', 12)}    ${money(h.balanceDue, { dollar: true })}`,
    rule('='),
    '',
    'YOUR INSURANCE HAS PAID ITS PORTION. THE AMOUNT DUE IS YOUR DEDUCTIBLE AND',
    `COINSURANCE. PLEASE PAY BY ${d(h.dueDate)}. WE ACCEPT VISA, MC AND DISCOVER.`,
    '',
    '',
    `${'- '.repeat(14)}DETACH AND RETURN WITH PAYMENT ${'- '.repeat(14)}`,
    '',
    `${left(h.practice, 46)}ACCOUNT NO      ${h.account}`,
    `${left(h.practiceAddress[0], 46)}PATIENT         ${h.patient}`,
    `${left(h.practiceAddress[1], 46)}STATEMENT DATE  ${d(h.statementDate)}`,
    `${left('', 46)}AMOUNT DUE      ${money(h.balanceDue, { dollar: true })}`,
    `${left('', 46)}AMOUNT PAID     $__________`,
    '',
    `${left('', 46)}[ ] VISA  [ ] MC  [ ] DISC`,
    `${left('', 46)}CARD NO ______________________`,
  ];
  return page({
    title: 'Statement', font, size: '9pt', margin: '0.5in 0.55in', body: `<pre class="sheet">${esc(out.join('\n'))}</pre>`, css: `
  pre.sheet { font-family: inherit; margin: 0; line-height: 1.4; }`,
  });
}

export default {
  name: 'family-practice-dotmatrix-stub-k7',
  font: 'Nimbus Mono PS',
  features: 'dot-matrix practice statement',
  content,
  layout,
};
