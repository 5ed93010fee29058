// An EOB on A4 whose claims summary holds two claims, one a row each with no
// service lines: patient, claim ID, provider and a network column lead, then
// the service date and the shares (allowed, deductible, coinsurance). The
// processed date is printed once for the whole EOB, the member facts in a
// box on the right; an out-of-network claim's share holds the amount above
// the allowed one, explained in a sentence.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const claim = (header, line) => ({ header, lines: printedAmounts([eobLine(line)], KEPT) });

const content = {
  kind: 'eob',
  header: {
    plan: 'Northgate Mutual Health',
    member: 'Carolyn A. Driscoll',
    memberId: 'NGM918273645',
    group: '0047712-003',
    processedDate: '2025-07-09',
  },
  claims: [
    claim({ claim: '25-187-33041-00', patient: 'Carolyn A. Driscoll', practice: 'Harrowgate Orthopedic Clinic', network: 'In network' },
      { date: '2025-06-16', billed: 1840.00, allowed: 962.50, deductible: 250.00, coinsurance: 142.50 }),
    claim({ claim: '25-188-90215-00', patient: 'Simon Driscoll', practice: 'Fennwick Allergy & Asthma', network: 'Out of network' },
      { date: '2025-06-20', billed: 425.00, allowed: 210.00, coinsurance: 84.00, notCovered: 215.00 }),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const all = c.claims.map((item) => item.lines[0]);
  const rows = c.claims.map(({ header: cl, lines: [line] }) => `<tr><td>${esc(cl.patient)}</td><td class="nowrap">${esc(cl.claim)}</td><td>${esc(cl.practice)}</td>`
    + `<td>${cl.network === 'In network' ? 'In-Network' : 'Out-of-Network'}</td><td>${date(line.date, 'mdyy')}</td>`
    + KEPT.map((key) => `<td class="amt">${m(line[key])}</td>`).join('') + '</tr>');
  const out = c.claims[1];
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>Member Services 1-800-555-0184 · PO Box 6620, Hartford, CT 06106</div>
<div class="t">Explanation of Benefits</div><div class="nb">THIS IS NOT A BILL</div></div>
<table class="mem"><tr><td>Member</td><td>${esc(h.member)}</td></tr><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group No.</td><td>${esc(h.group)}</td></tr><tr><td>Claims processed on</td><td>${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td>Mailed</td><td>${date('2025-07-11', 'mdyy')}</td></tr></table></div>
<h3>Claims Summary</h3>
<table class="sum"><tr><th>Patient</th><th>Claim ID</th><th>Provider</th><th>Network</th><th>Service<br>Date</th><th class="amt">Amount<br>Billed</th>
<th class="amt">Allowed<br>Amount</th><th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Share</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="5">Total for all claims</td>${KEPT.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}</tr></table>
<p>Your share of ${m(out.lines[0].owe)} for ${esc(out.header.patient)} includes ${m(215)} that ${esc(out.header.practice)} charged above the allowed amount,
because that provider is not in your network.</p>
<div class="box"><b>Your plan year so far</b><br>Individual deductible: ${m(500)} met of ${m(1000)} · Family out-of-pocket: ${m(1826.5)} of ${m(9000)}</div>
<p class="fine">Each provider has been sent a notice of its payment. To see each claim line by line, sign in at the member site.
If you disagree with a decision, you may appeal within 180 days of the day you get this notice.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', paper: 'A4', margin: '15mm', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; } .plan { font-size: 16pt; font-weight: bold; }
  .t { font-size: 13pt; margin-top: 8pt; } .nb { font-weight: bold; letter-spacing: 1pt; }
  .mem { border: 1.5px solid #000; } .mem td { padding: 2pt 6pt; } .mem td:first-child { font-weight: bold; }
  h3 { margin: 16pt 0 4pt; border-bottom: 1px solid #000; }
  .sum { width: 100%; } .sum th { border-bottom: 1px solid #000; padding: 3pt 4pt; vertical-align: bottom; } .sum td { padding: 4pt 4pt; border-bottom: 0.5px dotted #999; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }
  .box { border: 1px solid #777; padding: 5pt; margin: 10pt 0; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'eob-claim-summary-network-column-v',
  font: 'Nimbus Roman',
  features: 'A4; claims summary of two claims (two patients, two providers) one row each, no service lines; Patient, Claim ID, Provider and Network columns first, then service date, billed, allowed, deductible, coinsurance, plan paid, your share; processed date once in a member box on the right beside a mailed date; totals row; amounts in sentences and in a year-to-date box; MM/DD/YY',
  content,
  layout,
};
