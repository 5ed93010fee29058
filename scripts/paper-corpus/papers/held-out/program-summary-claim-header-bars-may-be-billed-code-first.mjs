// A government health program's quarterly summary notice: each provider's
// claim opens with a shaded bar (provider and address, claim number, date
// received, referring doctor), the service cell starts with its code, "Was
// It Approved?" as a column, "You May Be Billed" and letter notes, a claim
// total row, and the notes explained under each claim; MM/DD/YY dates.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, code, desc, billed, allowed, paid, owe, reasonCodes, approved = 'Yes') => ({ date: day, code, desc, billed, allowed, paid, owe, reasonCodes, approved });
const NOTES = {
  A: 'The amount the program approved is less than the amount charged.',
  B: 'This service was applied to your yearly deductible.',
  C: 'The program does not pay for routine hearing tests. You may be billed.',
  D: '20% of the approved amount is your coinsurance.',
};
const claims = [
  {
    practice: 'Foothill Cardiology Associates', address: '310 Orchard Way, Redding, CA 96001', claim: '21-25-114-0337-810', received: '2025-04-03', referred: 'Dr. Alma Reyes',
    lines: [
      line('2025-03-27', '99204', 'New patient office visit, moderate', 338.00, 172.14, 0, 172.14, 'A, B'),
      line('2025-03-27', '93000', 'Electrocardiogram, complete', 64.00, 16.42, 13.14, 3.28, 'A, D'),
      line('2025-03-27', '93306', 'Echocardiogram, complete, with Doppler', 890.00, 211.30, 169.04, 42.26, 'A, D'),
    ],
  },
  {
    practice: 'Clearwater Audiology', address: '77 Shasta St, Redding, CA 96002', claim: '21-25-121-0902-144', received: '2025-04-09',
    lines: [
      line('2025-04-02', '92557', 'Comprehensive hearing test', 120.00, 0, 0, 120.00, 'C', 'No'),
      line('2025-04-02', '92567', 'Tympanometry', 42.00, 19.68, 15.74, 3.94, 'A, D'),
    ],
  },
];

const content = {
  kind: 'eob',
  header: { plan: 'Federal Senior Health Program', member: 'WALTER P. KINCAID', memberId: '7QW4-TR2-MK83' },
  claims: claims.map((k) => {
    const notes = [...new Set(k.lines.flatMap((l) => l.reasonCodes.split(', ')))].sort();
    return {
      header: {
        claim: k.claim, practice: k.practice,
        remarks: notes.map((code) => `${code}: ${NOTES[code]}`).join(' '),
        totalBilled: sum(k.lines, 'billed'), totalAllowed: sum(k.lines, 'allowed'), totalPaid: sum(k.lines, 'paid'), totalOwe: sum(k.lines, 'owe'),
      },
      lines: k.lines,
    };
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const blocks = claims.map((k, i) => {
    const kh = c.claims[i].header;
    const rows = k.lines.map((l) => `<tr><td>${date(l.date, 'mdyy')}</td><td><b>${esc(l.code)}</b> ${esc(l.desc)}</td><td class="amt">${m(l.billed)}</td>`
      + `<td class="c">${l.approved}</td><td class="amt">${m(l.allowed)}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td><td class="c">${esc(l.reasonCodes)}</td></tr>`).join('\n');
    return `<div class="bar"><b>${esc(k.practice)}</b>, ${esc(k.address)}<br>Claim number ${esc(k.claim)} &middot; Received ${date(k.received, 'mdyy')}${k.referred ? ` &middot; Referred by ${esc(k.referred)}` : ''}</div>
<table class="g"><tr><th>Service Date</th><th>Service Provided &amp; Billing Code</th><th class="amt">Amount<br>Charged</th><th class="c">Was It<br>Approved?</th>
<th class="amt">Program-<br>Approved</th><th class="amt">Program<br>Paid Provider</th><th class="amt">You May<br>Be Billed</th><th class="c">See<br>Notes</th></tr>
${rows}
<tr class="tot"><td colspan="2">Total for this claim</td><td class="amt">${m(kh.totalBilled)}</td><td></td><td class="amt">${m(kh.totalAllowed)}</td><td class="amt">${m(kh.totalPaid)}</td><td class="amt">${m(kh.totalOwe)}</td><td></td></tr></table>
<div class="nt">${Object.entries(NOTES).filter(([code]) => kh.remarks.includes(`${code}:`)).map(([code, text]) => `<div>${code}: ${esc(text)}</div>`).join('')}</div>`;
  }).join('\n');
  const owed = cents(c.claims.reduce((total, k) => total + k.header.totalOwe, 0));
  const body = `<div class="head"><div><div class="prog">${esc(h.plan)}</div><div class="t">Quarterly Summary Notice</div><div>Notice date: ${date('2025-05-15', 'mdyy')}</div></div>
<div class="who">${esc(h.member)}<br>2904 Canby Rd Apt 12<br>Redding, CA 96003<br><br>Program Number: ${esc(h.memberId)}</div></div>
<p>THIS IS NOT A BILL. It lists the services your providers billed to the program from January through March. The most you may be billed for these claims is ${m(owed)}.</p>
<h2>Your Claims, by Provider</h2>
${blocks}
<p class="fine">If you disagree with a decision, you have 120 days from the date of this notice to ask for a redetermination. Call 1-800-555-0142 (TTY 1-877-555-0143).</p>`;
  return page({
    title: 'Quarterly Summary Notice', font, size: '8.5pt', margin: '0.5in 0.6in', body, css: `
  .head { display: flex; justify-content: space-between; } .prog { font-size: 15pt; font-weight: bold; } .t { font-size: 12pt; }
  .who { border-left: 3px solid #333; padding-left: 8pt; } h2 { font-size: 11pt; margin: 10pt 0 4pt; }
  .bar { background: #d9d9d9; padding: 4pt 6pt; margin-top: 10pt; }
  .g { width: 100%; } .g th { border-bottom: 1px solid #000; padding: 3pt; vertical-align: bottom; font-size: 7.5pt; } .g td { padding: 3pt; } .c { text-align: center; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .nt { font-size: 7.5pt; margin: 4pt 0 0 12pt; } .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'program-summary-claim-header-bars-may-be-billed-code-first',
  font: 'DejaVu Sans',
  features: 'government-program quarterly summary notice grouped by provider: a shaded bar per claim (provider and address, claim number, received date, referring doctor); bold code first in the service cell; "Was It Approved?" Yes/No; Program-Approved, Program Paid Provider, You May Be Billed, See Notes letters; a claim total row and the claim\'s notes under it; a notice date; the most you may be billed in a sentence; MM/DD/YY; member name in capitals',
  content,
  layout,
};
