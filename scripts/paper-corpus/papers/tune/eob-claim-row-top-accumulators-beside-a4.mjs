// An EOB on A4 that opens with the claim as one summary row (claim number,
// patient, provider, received and processed dates, billed, plan paid, you
// owe), then the claim's service lines in a table with, at its right, a
// narrow table of the member's deductible and out-of-pocket accumulators
// ("Deductible: $350.00 met of $1,500.00"). Hard: the accumulator money sits
// on the same rows as the service lines yet belongs to none; a received date
// beside the processed date; the totals are only in the summary row.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const lines = printedAmounts([
  eobLine({ date: '2026-04-14', desc: 'MRI knee without contrast', code: '73721', modifiers: 'RT', billed: 1860.00, allowed: 612.35, deductible: 350.00, coinsurance: 52.47, reasonCodes: 'DA' }),
  eobLine({ date: '2026-04-14', desc: 'Radiologist reading', code: '73721', modifiers: '26', billed: 310.00, allowed: 84.90, coinsurance: 16.98, reasonCodes: 'CI' }),
  eobLine({ date: '2026-04-21', desc: 'Knee brace, prefabricated', code: 'L1833', billed: 285.00, allowed: 0, notCovered: 285.00, reasonCodes: 'NC' }),
], ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe']);

const REMARKS = [
  ['DA', 'Amount applied to your deductible.'],
  ['CI', 'Your coinsurance is 20% of the allowed amount.'],
  ['NC', 'Durable medical equipment needs prior approval under your plan. None was on file.'],
];

const content = {
  kind: 'eob',
  header: {
    appealAddress: 'Northmark Mutual Health, Appeals Unit, PO Box 77125, Hartford, CT 06107',
    plan: 'Northmark Mutual Health',
    member: 'Tobias Harrow-Vance',
    memberId: 'NMH90211573',
    group: 'PPO-1186',
    processedDate: '2026-05-06',
  },
  claims: [{
    header: {
      claim: 'E2612688104',
      patient: 'Tobias Harrow-Vance',
      practice: 'Cobalt Orthopedic Imaging',
      npi: '1730418862',
      network: 'In network',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      totalBilled: sum(lines, 'billed'),
      totalPaid: sum(lines, 'paid'),
      totalOwe: sum(lines, 'owe'),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true });
  const n = (value) => money(value);
  const keys = [['Billed', 'billed'], ['Allowed', 'allowed'], ['Not<br>Covered', 'notCovered'], ['Deduct-<br>ible', 'deductible'], ['Co-<br>insurance', 'coinsurance'], ['Plan<br>Paid', 'paid'], ['You<br>Owe', 'owe']];
  const rows = items.map((item) => `<tr><td class="nowrap">${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}<br><span class="code">${esc(item.modifiers ? `${item.code}-${item.modifiers}` : item.code)}</span></td>${keys.map(([, key]) => `<td class="amt">${n(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes)}</td></tr>`)
    .join('\n');
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>Claims Administration &middot; PO Box 77120 &middot; Hartford, CT 06107</div></div>
<div class="title">EXPLANATION OF BENEFITS<br><small>This is not a bill</small></div></div>
<table class="who"><tr><td>Member</td><td>${esc(h.member)}</td><td>Member ID</td><td>${esc(h.memberId)}</td><td>Group</td><td>${esc(h.group)}</td></tr></table>
<h3>Claim summary</h3>
<table class="sum"><tr><th>Claim No.</th><th>Patient</th><th>Provider</th><th>Received</th><th>Processed</th><th class="amt">Billed</th><th class="amt">Plan Paid</th><th class="amt">You Owe</th></tr>
<tr><td>${esc(claim.claim)}</td><td>${esc(claim.patient)}</td><td>${esc(claim.practice)}<br><small>NPI ${esc(claim.npi)} &middot; ${esc(claim.network)}</small></td><td>${date('2026-04-28', 'dmonth')}</td><td>${date(h.processedDate, 'dmonth')}</td>
<td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td></tr></table>
<div class="pair"><div class="left"><h3>Service details</h3>
<table class="lines"><tr><th>Date</th><th>Service / Code</th>${keys.map(([head]) => `<th class="amt">${head}</th>`).join('')}<th>Note</th></tr>
${rows}</table></div>
<div class="right"><h3>Your 2026 benefits so far</h3>
<table class="acc"><tr><th></th><th class="amt">Met</th><th class="amt">Limit</th></tr>
<tr><td>Deductible</td><td class="amt">$350.00</td><td class="amt">$1,500.00</td></tr>
<tr><td>Out-of-pocket</td><td class="amt">$419.45</td><td class="amt">$5,000.00</td></tr>
<tr><td>Family deductible</td><td class="amt">$350.00</td><td class="amt">$3,000.00</td></tr></table>
<p class="acc-note">Deductible: $350.00 met of $1,500.00. You have $1,150.00 left before your plan shares the cost of most services.</p></div></div>
<h3>Notes</h3>
<table class="notes">${REMARKS.map(([code, text]) => `<tr><td>${code}</td><td>${esc(text)}</td></tr>`).join('')}</table>
<p class="fine">If you disagree with how this claim was processed you may ask for a review within 180 days of the processed date. Write to Northmark Mutual Health, Appeals Unit, PO Box 77125, Hartford, CT 06107.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '14mm 11mm', paper: 'A4', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 1px solid #000; padding-bottom: 5pt; } .plan { font-size: 15pt; font-weight: bold; }
  .title { text-align: right; font-size: 11pt; font-weight: bold; } .title small { font-weight: normal; font-size: 8pt; }
  .who { margin: 8pt 0; } .who td { padding: 1pt 10pt 1pt 0; } .who td:nth-child(odd) { color: #555; }
  h3 { font-size: 9pt; margin: 10pt 0 4pt; text-transform: uppercase; letter-spacing: 0.5pt; }
  .sum { width: 100%; border: 1px solid #000; } .sum th { background: #ddd; padding: 3pt 4pt; } .sum td { padding: 3pt 4pt; }
  .pair { display: flex; gap: 9pt; } .left { flex: 1; min-width: 0; } .right { width: 47mm; flex: none; }
  .lines { width: 100%; font-size: 7pt; } .lines th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 3pt; font-size: 7.5pt; } .lines td { padding: 3pt 2pt; border-bottom: 0.5px dotted #888; }
  .code { color: #444; }
  .acc { width: 100%; border: 1px solid #000; font-size: 7pt; } .acc th, .acc td { padding: 3pt 2pt; } .acc th { border-bottom: 1px solid #000; }
  .acc-note { font-size: 7.5pt; } .notes td { padding: 1pt 8pt 1pt 0; } .fine { font-size: 7pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'eob-claim-row-top-accumulators-beside-a4',
  font: 'DejaVu Serif',
  features: 'A4; the claim first as one summary row (claim, patient, provider, received and processed dates, billed, plan paid, you owe) holding the only totals; service lines with code and modifier under the description; a deductible/out-of-pocket accumulator table beside the lines, its money in no line; headings wrapped; "28 April 2026" dates above, MM/DD/YY in lines',
  content,
  layout,
};
