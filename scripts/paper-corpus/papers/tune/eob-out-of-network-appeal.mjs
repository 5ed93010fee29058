// An EOB for an out-of-network provider: one service line, the amount above
// the allowed amount as Not Covered (the provider may bill it), ISO dates, the
// network status spelled out, a labelled appeal deadline and appeal address,
// and the deductible and coinsurance explained in sentences.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page, pairRows, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const serviceLines = printedAmounts([
  eobLine({ date: '2025-06-02', code: '95810', desc: 'Sleep study, attended, 4 or more parameters', billed: 2850.00, allowed: 1120.00,
    notCovered: 1730.00, deductible: 500.00, coinsurance: 248.00, reasonCodes: 'PR1, PR2, N781' }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Bluewater Coast Health Plan',
    member: 'Farrah N. Delacroix',
    memberId: 'BWC-3318-90422',
    group: '77014',
    processedDate: '2025-06-30',
    appealBy: '2025-12-27',
    appealAddress: 'Bluewater Coast Health Plan, Attn: Appeals Unit, 200 Seawall Blvd, Galveston, TX 77550',
  },
  claims: [{
    header: {
      claim: 'BW2518103377',
      patient: 'Farrah N. Delacroix',
      practice: 'Coastal Sleep Diagnostics',
      doctor: 'Yusuf Karimi, MD',
      network: 'Out of network',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = c.header;
  const claim = c.claims[0].header;
  const [item] = c.claims[0].lines;
  const m = (value) => money(value, { dollar: true, comma: true });
  const heads = ['Billed', 'Allowed', 'Not Covered<br>(above allowed)', 'Deductible', 'Coinsurance', 'Plan Paid', 'You May Owe'];
  const body = `<div class="mast"><div class="plan">${esc(h.plan)}</div><div>Explanation of Benefits &mdash; not a bill</div></div>
<div class="grid"><table>${pairRows([['Member', h.member], ['Member ID', h.memberId], ['Group number', h.group], ['Patient', claim.patient]])}</table>
<table>${pairRows([['Claim number', claim.claim], ['Provider', claim.practice], ['Rendering provider', claim.doctor], ['Network status', claim.network],
    ['Date processed', date(h.processedDate, 'iso')]])}</table></div>
<table class="items"><tr><th>Service date</th><th>Code</th><th>Description</th>${heads.map((head) => `<th class="amt">${head}</th>`).join('')}<th>Codes</th></tr>
<tr><td class="nowrap">${date(item.date, 'iso')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${amountCells(item, AMOUNTS, m)}
<td>${esc(item.reasonCodes)}</td></tr>
<tr class="tot"><td colspan="3">Claim totals</td>${amountCells(item, AMOUNTS, m)}<td></td></tr></table>
<div class="why"><p>${esc(claim.practice)} is not in your plan's network. Out-of-network care has a separate deductible; ${m(item.deductible)} of this
claim went to it, and your coinsurance is 40% of the rest of the allowed amount (${m(item.coinsurance)}).</p>
<p>Because the provider is out of network, they may bill you for the ${m(item.notCovered)} above the allowed amount as well.</p>
<p>N781: Patient is responsible for amounts above the allowed amount for out-of-network services.</p></div>
<table class="appeal">${pairRows([['Appeal deadline', date(h.appealBy, 'iso')], ['Send appeals to', h.appealAddress]])}</table>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  .mast { background: #004d66; color: #fff; padding: 8pt; display: flex; justify-content: space-between; align-items: center; } .plan { font-size: 15pt; font-weight: bold; }
  .grid { display: flex; gap: 40pt; margin: 10pt 0; } .grid td { padding: 1.5pt 10pt 1.5pt 0; } td.label { color: #004d66; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #004d66; padding: 3pt; vertical-align: bottom; } .items td { padding: 4pt 3pt; }
  .tot td { font-weight: bold; border-top: 1px solid #004d66; }
  .why { margin-top: 10pt; } .appeal { margin-top: 10pt; border: 1px solid #004d66; } .appeal td { padding: 3pt 8pt; }`,
  });
}

export default {
  name: 'eob-out-of-network-appeal',
  font: 'Nimbus Sans',
  features: 'out-of-network claim of one line; the amount above allowed as "Not Covered (above allowed)"; label/value pairs for member and claim (rendering provider, network status); a totals row repeating the line; amounts in sentences; labelled appeal deadline and address; ISO dates',
  content,
  layout,
};
