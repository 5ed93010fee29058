// A union health fund's EOB printed by its administrator's mainframe: upper
// case, columns by spaces under two-line headings, one claim a page with the
// page header (fund, member, ID, group, processed date) printed again on
// each, the claim's number, patient, provider, NPI, network, payee and check
// number above its lines, a CLAIM TOTALS row under dashes and the claim's
// remark codes explained under it. The second claim is out of network and
// paid to the member.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claimLines = (rows) => printedAmounts(rows.map(eobLine), AMOUNTS);

const first = claimLines([
  { date: '2025-03-10', code: '99204', desc: 'OFFICE VISIT NEW PT', billed: 325.00, allowed: 182.40, copay: 30.00, reasonCodes: 'CP' },
  { date: '2025-03-10', code: '73564', desc: 'XRAY KNEE 4+ VIEWS', billed: 190.00, allowed: 61.88, coinsurance: 12.38, reasonCodes: 'CI' },
  { date: '2025-03-10', code: '20610', modifiers: 'RT', desc: 'ARTHROCENTESIS MAJOR JOINT', billed: 280.00, allowed: 96.15, coinsurance: 19.23, reasonCodes: 'CI' },
  { date: '2025-03-10', code: 'J3301', desc: 'TRIAMCINOLONE ACET INJ 10MG', billed: 36.00, allowed: 4.12, coinsurance: 0.82, reasonCodes: 'CI' },
]);
const second = claimLines([
  { date: '2025-03-22', code: '97110', modifiers: 'GP', desc: 'THERAPEUTIC EXERCISE', billed: 165.00, allowed: 88.00, deductible: 88.00, reasonCodes: 'DA, OA' },
  { date: '2025-03-22', code: '97140', modifiers: 'GP', desc: 'MANUAL THERAPY', billed: 120.00, allowed: 64.50, deductible: 12.00, coinsurance: 15.75, reasonCodes: 'DA, CI, OA' },
  { date: '2025-03-22', code: 'G0283', desc: 'ELEC STIM UNATTENDED', billed: 45.00, allowed: 0.00, notCovered: 45.00, reasonCodes: 'NC' },
]);

const REMARKS = {
  CP: 'COPAYMENT AMOUNT - MEMBER RESPONSIBILITY.',
  CI: 'COINSURANCE AMOUNT - MEMBER RESPONSIBILITY.',
  DA: 'AMOUNT APPLIED TO CALENDAR YEAR DEDUCTIBLE.',
  OA: 'NON-PPO PROVIDER. CHARGE EXCEEDS FUND ALLOWANCE. PROVIDER MAY BILL YOU THE DIFFERENCE.',
  NC: 'UNATTENDED ELECTRICAL STIMULATION IS NOT A COVERED BENEFIT OF THE FUND.',
};
const remarksOf = (items) => [...new Set(items.flatMap((item) => item.reasonCodes.split(', ')))];
const explained = (items) => remarksOf(items).map((code) => `${code} ${REMARKS[code]}`).join(' ');

const content = {
  kind: 'eob',
  header: {
    plan: 'TRI-COUNTY OPERATING ENGINEERS HEALTH & WELFARE FUND',
    member: 'KOWALCZYK, WALTER J',
    memberId: 'XXX-XX-4471-01',
    group: 'LOCAL 302',
    processedDate: '2025-04-11',
  },
  claims: [
    { header: { claim: '25091-00881-2', patient: 'KOWALCZYK, ANNA M', practice: 'NORTHSHORE ORTHOPAEDIC ASSOC', doctor: 'BRENNAN, THOMAS MD', npi: '1487203356', network: 'In network', payee: 'NORTHSHORE ORTHOPAEDIC ASSOC', checkNo: '00784521', remarks: explained(first), ...claimTotals(first) }, lines: first },
    { header: { claim: '25093-01442-0', patient: 'KOWALCZYK, WALTER J', practice: 'MOTION WORKS PHYSICAL THERAPY', npi: '1902876541', network: 'Out of network', payee: 'KOWALCZYK, WALTER J', checkNo: '00785090', remarks: explained(second), ...claimTotals(second) }, lines: second },
  ],
};

const left = (text, width) => String(text ?? '').padEnd(width).slice(0, width);
const right = (text, width) => String(text ?? '').padStart(width);
const W = [9, 6, 4, 29, 9, 9, 8, 8, 7, 8, 9, 9, 12];

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'mdyy');
  const m = (value) => money(value, { comma: true });
  const row = (cells) => cells.map((cell, i) => (i < 4 || i === 12 ? left(cell, W[i]) : right(cell, W[i] - 1) + ' ')).join('').trimEnd();
  const rule = (ch) => ch.repeat(127);
  const sheets = c.claims.map((claim, n) => {
    const k = claim.header;
    const wrapped = (text, width) => text.split(' ').reduce((out, word) => {
      if (`${out[out.length - 1]} ${word}`.trim().length > width) out.push(word);
      else out[out.length - 1] = `${out[out.length - 1]} ${word}`.trim();
      return out;
    }, ['']);
    const out = [
      `${left(h.plan, 70)}EXPLANATION OF BENEFITS${right(`PAGE ${n + 1} OF ${c.claims.length}`, 34)}`,
      `${left('C/O KEYSTONE BENEFIT ADMINISTRATORS  PO BOX 6620  ERIE PA 16512', 70)}PROCESSED ${d(h.processedDate)}`,
      rule('='),
      `EMPLOYEE: ${left(h.member, 30)}ID NO: ${left(h.memberId, 20)}GROUP: ${h.group}`,
      rule('='),
      `CLAIM NO: ${left(k.claim, 18)}PATIENT: ${left(k.patient, 24)}REL: ${n === 0 ? 'SPOUSE' : 'SELF'}`,
      `PROVIDER: ${left(k.practice, 36)}${k.doctor ? `RENDERING: ${k.doctor}` : ''}`,
      `PROV NPI: ${left(k.npi, 18)}NETWORK:  ${left(k.network === 'In network' ? 'PPO - IN NETWORK' : 'NON-PPO - OUT OF NETWORK', 26)}`,
      `PAYEE:    ${left(k.payee, 36)}CHECK NO: ${k.checkNo}`,
      rule('-'),
      row(['SERVICE', 'PROC', 'MOD', 'DESCRIPTION', 'AMOUNT', 'FUND', 'NOT', '', '', '', 'FUND', 'PATIENT', 'RMK']),
      row(['DATE', 'CODE', '', '', 'CHARGED', 'ALLOW', 'COVERED', 'DED', 'COPAY', 'COINS', 'PAID', 'RESP', 'CODES']),
      rule('-'),
      ...claim.lines.map((item) => row([d(item.date), item.code, item.modifiers, item.desc, m(item.billed), m(item.allowed), m(item.notCovered),
        m(item.deductible), m(item.copay), m(item.coinsurance), m(item.paid), m(item.owe), item.reasonCodes])),
      rule('-'),
      row(['', '', '', 'CLAIM TOTALS', m(k.totalBilled), m(k.totalAllowed), '', '', '', '', m(k.totalPaid), m(k.totalOwe), '']),
      '',
      'REMARKS:',
      ...remarksOf(claim.lines).flatMap((code) => wrapped(REMARKS[code], 90).map((text, i) => `  ${left(i ? '' : code, 5)}${text}`)),
      '',
      k.payee === h.member
        ? 'PAYMENT ISSUED TO THE EMPLOYEE. YOU ARE RESPONSIBLE FOR PAYING THE PROVIDER.'
        : 'PAYMENT ISSUED TO THE PROVIDER. PAY THE PROVIDER ONLY THE PATIENT RESP AMOUNT.',
      rule('='),
    ];
    if (n === c.claims.length - 1) {
      out.push('', 'THIS IS NOT A BILL. KEEP THIS STATEMENT FOR YOUR RECORDS.',
        'QUESTIONS: FUND OFFICE 1-814-555-0127 MON-FRI 8:00-4:30 EASTERN.',
        'YOU MAY REQUEST A REVIEW OF ANY CLAIM IN WRITING WITHIN 180 DAYS OF THE PROCESSED DATE.');
    }
    return `<pre class="sheet">${esc(out.join('\n'))}</pre>`;
  });
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', margin: '0.4in', paper: 'Letter landscape', body: sheets.join('\n'), css: `
  pre.sheet { font-family: inherit; margin: 0; line-height: 1.5; }
  pre.sheet + pre.sheet { break-before: page; }`,
  });
}

export default {
  name: 'eob-fund-mainframe-claim-pages-k7',
  font: 'Liberation Mono',
  features: 'union health fund EOB from an administrator\'s mainframe, landscape, upper case, columns by spaces under two-line headings (AMOUNT/CHARGED, FUND/ALLOW, NOT/COVERED, DED, COPAY, COINS, FUND/PAID, PATIENT/RESP, RMK/CODES); one claim a page with the page header again on page 2; EMPLOYEE, ID NO, GROUP, PROCESSED; each claim\'s provider, rendering doctor, NPI, network, payee and check number; MOD column; several remark codes a line; CLAIM TOTALS under dashes; remarks explained per claim; MM/DD/YY',
  content,
  layout,
};
