// A secondary plan's EOB printed by a mainframe after the primary plan has
// paid: upper case, columns by spaces, the primary carrier named, each line
// with what the primary allowed and paid beside the secondary plan's own
// allowance, deductible, coinsurance, payment and the patient's share,
// remark codes with their text under the totals.
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// [date, code, modifier, billed, primary allowed, primary paid, allowed, deductible, coinsurance, remark]
const rows = [
  ['2025-06-02', '29881', 'LT', 4200.00, 1688.50, 1350.80, 1688.50, 0, 67.54, 'C1'],
  ['2025-06-02', '01400', '', 1320.00, 512.00, 409.60, 512.00, 0, 20.48, 'C1'],
  ['2025-06-02', '64447', 'LT', 650.00, 138.20, 110.56, 138.20, 0, 0, 'C2'],
];
const PRIMARY = rows.map((row) => ({ allowed: row[4], paid: row[5] }));
const items = rows.map(([day, code, mod, billed, , priPaid, allowed, deductible, coinsurance, remark]) => {
  const owe = cents(deductible + coinsurance);
  return { date: day, code, modifiers: mod || undefined, billed, allowed, deductible, coinsurance, paid: cents(allowed - priPaid - owe), owe, reasonCodes: remark };
});

const REMARKS = {
  C1: 'BENEFITS COORDINATED WITH PRIMARY CARRIER. BALANCE AFTER PRIMARY PAYMENT CONSIDERED.',
  C2: 'BENEFITS COORDINATED WITH PRIMARY CARRIER. BALANCE PAID IN FULL.',
};

const content = {
  kind: 'eob',
  header: {
    plan: 'GRANITE STATE EDUCATORS BENEFIT TRUST',
    member: 'THIBODEAU, CLAIRE A',
    memberId: 'GSE0093381702',
    group: 'NH-EDU-220',
    processedDate: '2025-07-23',
  },
  claims: [{
    header: {
      claim: '2520400187-01',
      patient: 'THIBODEAU, MARC R',
      practice: 'MERRIMACK VALLEY SURGERY CENTER',
      npi: '1366210584',
      tin: '02-0571146',
      remarks: Object.entries(REMARKS).map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(items),
    },
    lines: items,
  }],
};

const left = (text, width) => String(text ?? '').padEnd(width).slice(0, width);
const right = (text, width) => String(text ?? '').padStart(width);
const W = [13, 10, 11, 11, 11, 11, 9, 9, 11, 9, 6];

function layout(c, font) {
  const h = c.header;
  const k = c.claims[0].header;
  const d = (iso) => date(iso, 'dmon');
  const m = (value) => money(value, { comma: true });
  const row = (cells) => cells.map((cell, i) => (i < 2 || i === 10 ? left(cell, W[i]) : right(cell, W[i] - 1) + ' ')).join('').trimEnd();
  const rule = (ch) => ch.repeat(111);
  const lines = c.claims[0].lines;
  const out = [
    `${left(h.plan, 60)}SECONDARY PAYER EXPLANATION OF BENEFITS`,
    `${left('PO BOX 3070  CONCORD NH 03302', 60)}DATE PROCESSED: ${d(h.processedDate)}`,
    rule('*'),
    `SUBSCRIBER: ${left(h.member, 28)}SUBSCRIBER ID: ${left(h.memberId, 18)}GROUP: ${h.group}`,
    `PATIENT:    ${left(k.patient, 28)}CLAIM NUMBER:  ${k.claim}`,
    `PROVIDER:   ${left(k.practice, 44)}NPI: ${left(k.npi, 14)}TIN: ${k.tin}`,
    'PRIMARY CARRIER: NORTHERN LIGHTS HEALTH PLAN  (EOB DATED 08-JUL-2025)',
    rule('*'),
    row(['SERVICE', 'PROC/MOD', 'AMOUNT', 'PRIMARY', 'PRIMARY', 'ALLOWED', '', '', 'SECONDARY', 'PATIENT', 'RMK']),
    row(['DATE', '', 'BILLED', 'ALLOWED', 'PAID', 'AMOUNT', 'DEDUCT', 'COINS', 'PAID', 'RESP', '']),
    rule('-'),
    ...lines.map((item, i) => row([d(item.date), item.modifiers ? `${item.code}-${item.modifiers}` : item.code, m(item.billed), m(PRIMARY[i].allowed), m(PRIMARY[i].paid), m(item.allowed),
      m(item.deductible), m(item.coinsurance), m(item.paid), m(item.owe), item.reasonCodes])),
    rule('-'),
    row(['TOTALS', '', m(k.totalBilled), m(sum(PRIMARY, 'allowed')), m(sum(PRIMARY, 'paid')), m(k.totalAllowed), m(sum(lines, 'deductible')), m(sum(lines, 'coinsurance')), m(k.totalPaid), m(k.totalOwe), '']),
    rule('*'),
    '',
    'REMARK CODES',
    ...Object.entries(REMARKS).map(([code, text]) => `  ${left(code, 5)}${text}`),
    '',
    `PAYMENT OF ${m(k.totalPaid)} WAS MADE TO THE PROVIDER. THE PROVIDER MAY BILL YOU ${m(k.totalOwe)}.`,
    'THIS IS NOT A BILL.',
    '',
    'IF YOU DISAGREE WITH THIS DECISION YOU MAY ASK FOR A REVIEW WITHIN 180 DAYS. WRITE TO THE',
    'TRUST AT THE ADDRESS ABOVE OR CALL MEMBER SERVICES AT 1-603-555-0175.',
  ];
  return page({
    title: 'Secondary EOB', font, size: '8pt', margin: '0.5in', body: `<pre class="sheet">${esc(out.join('\n'))}</pre>`, css: `
  pre.sheet { font-family: inherit; margin: 0; line-height: 1.45; }`,
  });
}

export default {
  name: 'eob-secondary-cob-mainframe-k7',
  font: 'Liberation Mono',
  features: 'secondary payer mainframe EOB',
  content,
  layout,
};
