// A plan's statement of two claims on A4 paper: the member block sits at the
// top right beside the plan's return address, one summary row a claim (date
// of service first, then the claim, provider and patient), the patient's
// share split into deductible and coinsurance, and a total row. The
// processed date is printed once for both claims; dates as "Mar 4, 2025".
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const claim = (number, patient, practice, line) => ({
  header: { claim: number, patient, practice },
  lines: printedAmounts([eobLine(line)], ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe']),
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Copperline Mutual Health',
    member: 'Lucinda Ferrante',
    memberId: 'CMH-5530-8817-02',
    group: '00471920',
    processedDate: '2025-03-19',
  },
  claims: [
    claim('CL25-0306-44810', 'Lucinda Ferrante', 'Harborview Orthopedic Group', { date: '2025-03-04', billed: 540.00, allowed: 312.60, deductible: 150.00, coinsurance: 32.52 }),
    claim('CL25-0311-90127', 'Matteo Ferrante', 'Willow Creek Pediatrics', { date: '2025-03-07', billed: 225.00, allowed: 141.25, coinsurance: 28.25 }),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const keys = ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
  const all = c.claims.map((item) => item.lines[0]);
  const rows = c.claims.map(({ header: cl, lines: [line] }) => `<tr><td class="nowrap">${date(line.date, 'mon')}</td><td class="nowrap">${esc(cl.claim)}</td><td>${esc(cl.practice)}</td><td>${esc(cl.patient)}</td>`
    + keys.map((key) => `<td class="amt">${m(line[key])}</td>`).join('') + '</tr>');
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div>Member Services · 88 Foundry Row · Hartford, CT 06103</div>
<div class="title">Explanation of Benefits<br><span>Statement of claims · THIS IS NOT A BILL</span></div></div>
<div class="mbox"><div><span>Member</span> ${esc(h.member)}</div><div><span>ID No.</span> ${esc(h.memberId)}</div><div><span>Group No.</span> ${esc(h.group)}</div>
<div><span>Date processed</span> ${date(h.processedDate, 'mon')}</div></div></div>
<h3>Summary of claims</h3>
<table class="sum"><tr><th>Service date</th><th>Claim ID</th><th>Provider</th><th>Patient</th><th class="amt">Charges</th><th class="amt">Allowed<br>amount</th>
<th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>payment</th><th class="amt">Member<br>owes</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="4">Total</td>${keys.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}</tr></table>
<p>Your deductible for the year is now met in full. Your providers may bill you for the amount under Member owes; please wait for their bill before you pay.</p>
<p class="fine">Questions? Call 1-860-555-0190, Monday through Friday. To see each service line, visit the member site.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.8pt', paper: 'A4', margin: '18mm 15mm', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 14pt; font-weight: bold; letter-spacing: 1px; }
  .title { font-size: 12pt; font-weight: bold; margin-top: 10pt; } .title span { font-size: 8pt; font-weight: normal; }
  .mbox { border: 1.5px solid #333; padding: 6pt 10pt; line-height: 1.5; } .mbox span { display: inline-block; width: 80pt; font-weight: bold; }
  h3 { margin: 14pt 0 4pt; font-size: 10.5pt; border-bottom: 1px solid #333; }
  .sum { width: 100%; } .sum th { padding: 3pt; vertical-align: bottom; border-bottom: 1px solid #333; } .sum td { padding: 5pt 3pt; }
  .tot td { font-weight: bold; border-top: 1px double #333; } .fine { font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'eob-claim-summary-deductible-coins-a4',
  font: 'Nimbus Roman',
  features: 'A4; two claims as summary rows (service date, claim ID, provider, patient, then Charges / Allowed / Deductible / Coinsurance / Plan payment / Member owes); member box at the top right with the processed date once; total row; "Mar 4, 2025" dates',
  content,
  layout,
};
