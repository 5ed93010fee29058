// An ENT and allergy practice's statement from an old practice-management
// system, in fixed-width type: a month of allergy injection visits, serum
// preparation by doses, the plan's payments and write-offs and the patient's
// copays as their own rows, charges and credits in two unsigned columns and a
// running balance from the previous statement's balance.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const previous = 46.20;
const items = [
  { date: '2025-10-01', desc: 'PAYMENT - THANK YOU', patientPaid: 46.20 },
  { date: '2025-10-02', code: '95117', desc: 'IMMUNOTHERAPY 2+ INJECTIONS', qty: 1, charge: 38.00 },
  { date: '2025-10-02', desc: 'COPAY - CHECK 2214', patientPaid: 10.00 },
  { date: '2025-10-09', code: '95117', desc: 'IMMUNOTHERAPY 2+ INJECTIONS', qty: 1, charge: 38.00 },
  { date: '2025-10-09', code: '95165', desc: 'ALLERGEN SERUM PREP, PER DOSE', qty: 20, charge: 360.00 },
  { date: '2025-10-09', desc: 'COPAY - CHECK 2231', patientPaid: 10.00 },
  { date: '2025-10-16', code: '95117', desc: 'IMMUNOTHERAPY 2+ INJECTIONS', qty: 1, charge: 38.00 },
  { date: '2025-10-16', code: '99213', modifiers: ['25'], desc: 'OFFICE VISIT EST PT LEVEL 3', qty: 1, charge: 172.00 },
  { date: '2025-10-16', code: '31231', desc: 'NASAL ENDOSCOPY DIAGNOSTIC', qty: 1, charge: 286.00 },
  { date: '2025-10-16', desc: 'COPAY - VISA 4410', patientPaid: 40.00 },
  { date: '2025-10-21', desc: 'INS PMT PRAIRIE STATE BCBS', insPaid: 42.84 },
  { date: '2025-10-21', desc: 'INS W/O CONTRACTUAL', adjustment: 13.16, adjLabel: 'INS W/O CONTRACTUAL' },
  { date: '2025-10-23', code: '95117', desc: 'IMMUNOTHERAPY 2+ INJECTIONS', qty: 1, charge: 38.00 },
  { date: '2025-10-23', desc: 'COPAY - CHECK 2250', patientPaid: 10.00 },
  { date: '2025-10-28', desc: 'INS PMT PRAIRIE STATE BCBS', insPaid: 515.35 },
  { date: '2025-10-28', desc: 'INS W/O CONTRACTUAL', adjustment: 300.65, adjLabel: 'INS W/O CONTRACTUAL' },
  { date: '2025-10-30', code: '95117', desc: 'IMMUNOTHERAPY 2+ INJECTIONS', qty: 1, charge: 38.00 },
  { date: '2025-10-30', desc: 'COPAY - CHECK 2262', patientPaid: 10.00 },
];
const balances = runningBalances(items, previous);
const totals = statementTotals(items, previous);

const content = {
  kind: 'statement',
  header: {
    practice: 'TRI-COUNTY EAR NOSE THROAT & ALLERGY PC',
    practiceAddress: ['4100 N MAIN ST STE 210', 'SPRINGFIELD IL 62702'],
    practicePhone: '217-555-0136',
    doctor: 'GRETCHEN A VOSS MD',
    patient: 'OKAFOR, CHIDINMA',
    account: '0031874',
    statementDate: '2025-11-01',
    insurance: 'PRAIRIE STATE BCBS',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

const pad = (text, width) => String(text).slice(0, width).padEnd(width);
const lpad = (text, width) => String(text).padStart(width);

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const credits = (item) => (item.insPaid || 0) + (item.adjustment || 0) + (item.patientPaid || 0);
  const rule = '-'.repeat(92);
  const rows = c.lines.map((item, i) => [
    pad(date(item.date, 'mdyy'), 10), pad(item.code ? `${item.code}${item.modifiers ? ` ${item.modifiers.join(' ')}` : ''}` : '', 10),
    pad(item.desc, 31), lpad(item.qty ?? '', 4), lpad(m(item.charge), 11), lpad(m(credits(item)), 11), lpad(money(balances[i], { comma: true }), 13),
  ].join(''));
  const text = [
    `${pad(h.practice, 58)}STATEMENT DATE: ${date(h.statementDate, 'mdyy')}`,
    `${pad(h.practiceAddress[0], 58)}ACCOUNT NO:     ${h.account}`,
    `${pad(h.practiceAddress[1], 58)}PAGE:           1`,
    `${pad(`PHONE ${h.practicePhone}`, 58)}`,
    '',
    `PATIENT:   ${pad(h.patient, 40)}PHYSICIAN: ${h.doctor}`,
    `INSURANCE: ${pad(h.insurance, 40)}POLICY:    XPS882140077`,
    '',
    rule,
    `${pad('DATE', 10)}${pad('PROC', 10)}${pad('DESCRIPTION', 31)}${lpad('QTY', 4)}${lpad('CHARGES', 11)}${lpad('CREDITS', 11)}${lpad('BALANCE', 13)}`,
    rule,
    `${pad('', 20)}${pad('PREVIOUS BALANCE', 57)}${lpad(money(previous, { comma: true }), 13)}`,
    ...rows,
    rule,
    `${pad('', 20)}${pad('TOTALS THIS PERIOD', 35)}${lpad(m(h.totalCharges), 11)}${lpad(m(totals.totalInsPaid + totals.totalAdjustments + totals.totalPatientPaid), 11)}`,
    '',
    `${pad('', 55)}${pad('PLEASE PAY THIS AMOUNT', 24)}${lpad(`$${money(h.balanceDue, { comma: true })}`, 13)}`,
    rule,
    'ALLERGY INJECTION VISITS ARE BILLED WEEKLY. YOUR PLAN HAS PAID THROUGH 10/16/25.',
    'VISITS OF 10/23/25 AND 10/30/25 ARE PENDING WITH YOUR INSURANCE.',
  ];
  const body = `<pre>${esc(text.join('\n'))}</pre>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  pre { font-family: inherit; margin: 0; line-height: 1.35; }`,
  });
}

export default {
  name: 'allergy-shot-ledger-mono-charge-credit-balance-n1',
  font: 'Liberation Mono',
  features: 'ENT and allergy practice statement in fixed-width upper case, columns by spaces: labelled statement date, account and page at the right of the practice lines; patient as LAST, FIRST with the physician beside; weekly allergy injection rows, serum doses as QTY, modifier after the code by a space; copays, plan payments and contractual write-offs as rows in an unsigned CREDITS column beside CHARGES; running BALANCE from a previous-balance row; totals for the period; pending visits in upper-case sentences; MM/DD/YY',
  content,
  layout,
};
