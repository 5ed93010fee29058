// An EOB printed as fixed-width text by a mainframe claims system: upper
// case, columns of spaces, DD-MON-YYYY dates, modifiers in their own column,
// LAST, FIRST names, totals as a line of dashes and sums, and codes explained
// at the foot.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-02-03';
const AMOUNTS = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const serviceLines = printedAmounts([
  eobLine({ date: DAY, code: '20610', modifiers: 'RT', billed: 310.00, allowed: 128.66, coinsurance: 25.73, reasonCodes: 'PR2' }),
  eobLine({ date: DAY, code: 'J3301', billed: 80.00, allowed: 9.12, coinsurance: 1.82, reasonCodes: 'PR2' }),
  eobLine({ date: DAY, code: '99214', modifiers: '25', billed: 240.00, allowed: 132.45, copay: 40.00, reasonCodes: 'PR3' }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'MOUNTAIN STATES HEALTH COOPERATIVE',
    member: 'BRENNAN, COLLEEN T',
    memberId: 'MSH884027315',
    group: '004418',
    processedDate: '2025-02-27',
  },
  claims: [{
    header: {
      claim: 'MS25058G00417',
      patient: 'BRENNAN, COLLEEN T',
      practice: 'SILVER CREEK ORTHOPEDICS',
      doctor: 'GRANT HOLLIS MD',
      npi: '1073615928',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

const pad = (text, width) => String(text).padEnd(width).slice(0, width);
const right = (text, width) => String(text).padStart(width);

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { comma: true });
  const widths = [9, 9, 8, 7, 7, 8, 9, 9];
  const heads = ['BILLED', 'ALLOWED', 'DEDUCT', 'COPAY', 'COINS', 'PLAN PD', 'PT RESP'];
  const row = (first, values, last = '') => `${first}${values.map((value, i) => right(value, widths[i])).join('')}  ${last}`;
  const text = [
    `${pad(h.plan, 52)}EXPLANATION OF BENEFITS`,
    `${pad('PO BOX 1180  HELENA MT 59624', 52)}PROCESSED ${date(h.processedDate, 'dmon')}`,
    '',
    `MEMBER: ${pad(h.member, 28)}ID: ${pad(h.memberId, 16)}GROUP: ${h.group}`,
    `PATIENT: ${claim.patient}`,
    `CLAIM NO: ${claim.claim}`,
    `PROVIDER: ${claim.practice}`,
    `RENDERING: ${pad(claim.doctor, 24)}NPI: ${claim.npi}`,
    '',
    row(`${pad('DOS', 13)}${pad('PROC', 6)}${pad('MOD', 4)}`, heads, 'RMK'),
    '-'.repeat(92),
    ...items.map((item) => row(`${pad(date(item.date, 'dmon'), 13)}${pad(item.code, 6)}${pad(item.modifiers || '', 4)}`,
      AMOUNTS.map((key) => m(item[key])), item.reasonCodes)),
    '-'.repeat(92),
    row(pad('CLAIM TOTALS', 23), AMOUNTS.map((key) => m(sum(items, key)))),
    '',
    'REMARK CODES:',
    'PR2  COINSURANCE AMOUNT',
    'PR3  CO-PAYMENT AMOUNT',
    '',
    `PAYMENT OF ${money(claim.totalPaid, { dollar: true })} WAS MADE TO THE PROVIDER. THIS IS NOT A BILL.`,
  ].join('\n');
  return page({
    title: 'EOB', font, size: '8pt', margin: '0.5in', body: `<pre>${esc(text)}</pre>`, css: `
  pre { font-family: "${font}"; font-size: 8pt; line-height: 1.4; margin: 0; }`,
  });
}

export default {
  name: 'eob-fixed-width-text',
  font: 'Nimbus Mono PS',
  features: 'fixed-width upper-case text; columns of spaces with short headings (DEDUCT, COINS, PLAN PD, PT RESP, RMK); modifiers column; no descriptions; DD-MON-YYYY; LAST, FIRST; totals under dashes; a payment amount in a sentence',
  content,
  layout,
};
