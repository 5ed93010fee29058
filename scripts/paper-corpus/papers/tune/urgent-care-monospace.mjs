// An urgent care's statement printed as fixed-width text, the way an old
// practice system prints it: columns made of spaces, dates as 05-JAN-2025,
// one Amount column holding charges and credits (with a leading minus), and
// "INSURANCE BILLED:" naming the plan.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-01-05', code: '99203', desc: 'NEW PT OFFICE VISIT LOW MDM', qty: 1, charge: 215.00 },
  { date: '2025-01-05', code: '87804', desc: 'INFLUENZA ASSAY W/OPTIC', qty: 2, charge: 92.00 },
  { date: '2025-01-05', code: 'J1100', desc: 'DEXAMETHASONE INJ 1MG', qty: 4, charge: 14.80 },
  { date: '2025-01-05', code: '96372', desc: 'THER/PROPH/DIAG INJ SC/IM', qty: 1, charge: 48.00 },
  { date: '2025-01-05', desc: 'PAYMENT - THANK YOU', patientPaid: 75.00 },
  { date: '2025-01-28', desc: 'INS PMT SAGEBRUSH MUTUAL', insPaid: 161.34 },
  { date: '2025-01-28', desc: 'CONTRACTUAL ALLOWANCE', adjLabel: 'CONTRACTUAL ALLOWANCE', adjustment: 83.46 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Pinedale Walk-In Urgent Care',
    practiceAddress: ['44 Fremont Lake Rd', 'Pinedale, WY 82941'],
    practicePhone: '307-555-0108',
    patient: 'OKAFOR, CHIDI',
    guarantor: 'OKAFOR, NGOZI A',
    account: 'UC-552093',
    statementDate: '2025-02-04',
    dueDate: '2025-03-06',
    insurance: 'SAGEBRUSH MUTUAL INSURANCE',
    ...statementTotals(items),
  },
  lines: items,
};

const pad = (text, width) => String(text).padEnd(width).slice(0, width);
const right = (text, width) => String(text).padStart(width);

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    const amount = credit ? money(-credit, { comma: true }) : m(item.charge);
    return `${pad(date(item.date, 'dmon'), 13)}${pad(item.code || '', 7)}${pad(item.desc, 30)}${right(item.qty ?? '', 4)}${right(amount, 12)}`;
  });
  const text = [
    `${pad(h.practice.toUpperCase(), 44)}STATEMENT DATE: ${date(h.statementDate, 'dmon')}`,
    `${pad(h.practiceAddress[0].toUpperCase(), 44)}ACCOUNT NO:     ${h.account}`,
    `${pad(h.practiceAddress[1].toUpperCase(), 44)}DUE DATE:       ${date(h.dueDate, 'dmon')}`,
    `PHONE ${h.practicePhone}`,
    '',
    `GUARANTOR: ${pad(h.guarantor, 33)}PATIENT: ${h.patient}`,
    `INSURANCE BILLED: ${h.insurance}`,
    '',
    `${pad('DATE', 13)}${pad('CODE', 7)}${pad('DESCRIPTION', 30)}${right('QTY', 4)}${right('AMOUNT', 12)}`,
    '-'.repeat(66),
    ...rows,
    '-'.repeat(66),
    `${pad('', 20)}${pad('TOTAL CHARGES', 34)}${right(m(h.totalCharges), 12)}`,
    `${pad('', 20)}${pad('INSURANCE PAYMENTS', 34)}${right(money(-h.totalInsPaid, { comma: true }), 12)}`,
    `${pad('', 20)}${pad('ADJUSTMENTS', 34)}${right(money(-h.totalAdjustments, { comma: true }), 12)}`,
    `${pad('', 20)}${pad('PATIENT PAYMENTS', 34)}${right(money(-h.totalPatientPaid, { comma: true }), 12)}`,
    `${pad('', 20)}${pad('BALANCE DUE', 34)}${right(m(h.balanceDue), 12)}`,
    '',
    'PLEASE REMIT BY THE DUE DATE. CALL US WITH ANY QUESTIONS ABOUT THIS STATEMENT.',
  ].join('\n');
  return page({
    title: 'Statement', font, size: '9pt', margin: '0.7in', body: `<pre>${esc(text)}</pre>`, css: `
  pre { font-family: "${font}"; font-size: 9pt; line-height: 1.35; margin: 0; }`,
  });
}

export default {
  name: 'urgent-care-monospace',
  font: 'Liberation Mono',
  features: 'fixed-width text columns of spaces; one Amount column with charges and credits (leading minus); "INSURANCE BILLED:"; DD-MON-YYYY dates; qty; LAST, FIRST; totals as label lines',
  content,
  layout,
};
