// An EOB whose first page is a summary of two claims under a dark banner:
// a numbered row a claim, the network status in its own column, amounts
// without a dollar sign, the payee (provider or member) named per claim and
// a line of grand totals; the member and plan facts run across the top as
// label: value pairs in one line; dates as 05-Feb-25.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const claim = (number, patient, practice, network, payee, line) => ({
  header: { claim: number, patient, practice, network, payee },
  lines: printedAmounts([eobLine(line)], ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe']),
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Bluestem Valley Health Plan',
    member: 'Harriet Lindqvist',
    memberId: 'W88204517',
    group: '601934',
    processedDate: '2025-02-21',
  },
  claims: [
    claim('25036A00412', 'Harriet Lindqvist', 'Oak Hollow Cardiology', 'In network', 'Oak Hollow Cardiology', { date: '2025-02-05', billed: 684.00, allowed: 402.18, coinsurance: 80.44 }),
    claim('25041B07759', 'Soren Lindqvist', 'Meridian Sleep Diagnostics', 'Out of network', 'Harriet Lindqvist', { date: '2025-02-10', billed: 1950.00, allowed: 1100.00, deductible: 500.00, coinsurance: 180.00 }),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const keys = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
  const all = c.claims.map((item) => item.lines[0]);
  const rows = c.claims.map(({ header: cl, lines: [line] }, i) => `<tr><td>${i + 1}</td><td>${esc(cl.patient)}<br><small>Claim ${esc(cl.claim)}</small></td>`
    + `<td>${esc(cl.practice)}<br><small>${esc(cl.network)}</small></td><td class="nowrap">${date(line.date, 'dmony')}</td>`
    + keys.map((key) => `<td class="amt">${m(line[key])}</td>`).join('') + `<td>${esc(cl.payee)}</td></tr>`);
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="facts">Member: <b>${esc(h.member)}</b> &nbsp;|&nbsp; Member ID: <b>${esc(h.memberId)}</b> &nbsp;|&nbsp; Group: <b>${esc(h.group)}</b> &nbsp;|&nbsp; Processed on: <b>${date(h.processedDate, 'dmony')}</b></div>
<div class="banner">YOUR CLAIMS AT A GLANCE</div>
<table class="sum"><tr><th>#</th><th>Patient / Claim</th><th>Provider / Network</th><th>Date</th><th class="amt">Amount<br>Billed</th><th class="amt">Plan<br>Discount</th>
<th class="amt">Allowed</th><th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Paid by<br>Plan</th><th class="amt">Your<br>Share</th><th>Paid To</th></tr>
${rows.join('\n')}
<tr class="tot"><td></td><td colspan="3">Grand totals</td>${keys.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}<td></td></tr></table>
<p>The sleep study was out of network, so we paid you, not the provider. You may be billed more than Your Share by an out-of-network provider.</p>
<p class="fine">This is not a bill. Keep this statement for your records. Bluestem Valley Health Plan, 1200 Prairie Ave, Sioux Falls, SD 57104.</p>`;
  return page({
    title: 'Your claims at a glance', font, size: '8.4pt', margin: '0.45in 0.5in', body, css: `
  .plan { font-size: 17pt; font-weight: bold; color: #2e7d32; } .facts { margin: 6pt 0 12pt; }
  .banner { background: #1b5e20; color: #fff; font-weight: bold; padding: 4pt 6pt; letter-spacing: 2px; }
  .sum { width: 100%; } .sum th { border-bottom: 1px solid #1b5e20; padding: 3pt 2pt; vertical-align: bottom; } .sum td { padding: 5pt 2pt; border-bottom: 1px dotted #888; }
  small { font-size: 7pt; color: #444; } .tot td { font-weight: bold; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'eob-claim-summary-claim-banner-bare-amounts',
  font: 'DejaVu Serif',
  features: 'two claims under a dark banner, numbered rows; claim number under the patient and network under the provider in the same cells; Billed / Discount / Allowed / Deductible / Coinsurance / Paid by Plan / Your Share, bare amounts; a Paid To column (provider, or the member out of network); member facts in one line; DD-Mon-YY',
  content,
  layout,
};
