// A plan's explanation of benefits sent as a plain-text email and printed
// from a web mail program: the program's name and the account over a rule,
// the subject, the From / Date / To lines, then the message as fixed-width
// text, two claims each under a row of equals signs with columns kept by
// spaces, the program's page count at the foot.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claims = [
  {
    header: { claim: 'PL-25-0918-44031', patient: 'Marisol Vance', practice: 'Red Oak Women\'s Health', doctor: 'Ingrid Solberg, MD', network: 'In network', payee: 'Red Oak Women\'s Health', checkNo: '00841177' },
    lines: printedAmounts([
      eobLine({ date: '2025-09-03', code: '99395', desc: 'Preventive visit 18-39', billed: 285.00, allowed: 176.40 }),
      eobLine({ date: '2025-09-03', code: '99213', modifiers: '25', desc: 'Office visit, est', billed: 172.00, allowed: 98.15, copay: 30.00 }),
      eobLine({ date: '2025-09-03', code: '87624', desc: 'HPV test, high-risk', billed: 120.00, allowed: 41.90 }),
    ], AMOUNTS),
  },
  {
    header: { claim: 'PL-25-0922-10876', patient: 'Elias Vance', practice: 'Prairie Urgent Care North', doctor: 'Tobias Reyes, PA-C', network: 'In network', payee: 'Prairie Urgent Care North', checkNo: '00841502' },
    lines: printedAmounts([
      eobLine({ date: '2025-09-14', code: 'S9083', desc: 'Urgent care global fee', billed: 225.00, allowed: 150.00, deductible: 150.00 }),
      eobLine({ date: '2025-09-14', code: '73610', modifiers: 'LT', desc: 'X-ray ankle, 3 views', billed: 142.00, allowed: 48.60, deductible: 30.00, coinsurance: 3.72 }),
    ], AMOUNTS),
  },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Prairie Lantern Health',
    member: 'Marisol Vance',
    memberId: 'PLH771049352',
    group: 'G-30557',
    processedDate: '2025-09-26',
  },
  claims: claims.map((claim) => ({ header: { ...claim.header, ...claimTotals(claim.lines) }, lines: claim.lines })),
};

const pad = (text, width) => String(text).padEnd(width).slice(0, width);
const lpad = (text, width) => String(text).padStart(width);

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const widths = [8, 9, 22, 9, 9, 8, 7, 8, 10, 9];
  const head = ['DOS', 'CODE', 'SERVICE', 'BILLED', 'ALLOWED', 'DEDUCT', 'COPAY', 'COINS', 'PLAN PAID', 'YOU OWE'];
  const row = (cells) => cells.map((cell, i) => (i < 3 ? pad(cell, widths[i]) : lpad(cell, widths[i]))).join(' ');
  const rule = (ch) => ch.repeat(row(head).length);
  const text = [
    `Dear ${h.member},`,
    '',
    `We processed the claims below on ${date(h.processedDate, 'mdy')}. This is not a bill. Your provider`,
    'may bill you for the amount in the YOU OWE column.',
    '',
    `  Member:     ${h.member}`,
    `  Member ID:  ${h.memberId}`,
    `  Group:      ${h.group}`,
    `  Processed:  ${date(h.processedDate, 'mdy')}`,
    '',
  ];
  c.claims.forEach(({ header: cl, lines: items }, n) => {
    const t = sums(items, AMOUNTS);
    text.push(rule('='),
      `CLAIM ${n + 1} OF ${c.claims.length}   CLAIM NO: ${cl.claim}`,
      `PATIENT:  ${cl.patient}`,
      `PROVIDER: ${cl.practice} / ${cl.doctor} (IN-NETWORK)`,
      rule('-'),
      row(head),
      rule('-'),
      ...items.map((item) => row([date(item.date, 'mdyy'), item.modifiers ? `${item.code}-${item.modifiers}` : item.code, item.desc,
        ...AMOUNTS.map((key) => m(item[key]))])),
      rule('-'),
      row(['', '', 'CLAIM TOTAL', ...AMOUNTS.map((key) => m(t[key]))]),
      '',
      `Paid to ${cl.payee}, check no. ${cl.checkNo}.`,
      '');
  });
  text.push(rule('='), '',
    'Questions? Call the number on your member ID card or sign in at prairielantern.com.',
    'You have 180 days from the date of this notice to ask for an appeal.',
    '',
    '-- ',
    'Prairie Lantern Health Member Services',
    'This mailbox is not monitored. Please do not reply to this message.');
  const mail = esc(text.join('\n'));
  const body = `<div class="app"><span>Webmail</span><span>Marisol Vance &lt;mvance77@prairienet.com&gt;</span></div>
<div class="subj">Your Explanation of Benefits - claims processed ${date(h.processedDate, 'mdy')}</div>
<div class="count">1 message</div>
<table class="mh">
<tr><td><b>Prairie Lantern Health</b> &lt;eob-notices@prairielantern.com&gt;</td><td class="r">Fri, Sep 26, 2025 at 11:47 PM</td></tr>
<tr><td>To: mvance77@prairienet.com</td><td></td></tr>
</table>
<pre>${mail}</pre>`;
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Webmail - Your Explanation of Benefits</title>
<style>
  @page { size: Letter; margin: 0.5in 0.55in; }
  body { margin: 0; font-family: "${font}"; font-size: 8pt; color: #111; }
  table { border-collapse: collapse; }
  .app { display: flex; justify-content: space-between; font-family: "${font}"; font-weight: bold; border-bottom: 2px solid #777; padding-bottom: 3pt; }
  .subj { font-size: 11pt; font-weight: bold; margin-top: 8pt; } .count { font-size: 7pt; color: #666; border-bottom: 1px solid #999; padding-bottom: 3pt; }
  .mh { width: 100%; margin: 6pt 0; } .mh td { padding: 1pt 0; } .r { text-align: right; }
  pre { font-family: "${font}"; font-size: 7.8pt; margin: 8pt 0 0; white-space: pre; font-variant-ligatures: none; }
</style></head>
<body>
${body}
</body></html>
`;
}

export default {
  name: 'emailed-plain-text-eob-two-claims-m7',
  font: 'Nimbus Mono PS',
  features: 'plain-text EOB email printed from a webmail program; two claims under rows of equals signs; code and modifier joined by a hyphen; columns by spaces; payee and check in a sentence per claim; MM/DD/YY',
  content,
  layout,
};
