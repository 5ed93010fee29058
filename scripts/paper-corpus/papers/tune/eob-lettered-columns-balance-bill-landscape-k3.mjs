// An older landscape EOB whose columns are lettered and explained by their
// arithmetic ("C = A - B"), a legend of what each letter means printed under
// the grid. Two claims: an in-network office claim with network savings and
// an out-of-network assistant surgeon whose charge above the allowed amount
// the patient may be balance billed, told in a boxed warning.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'notCovered', 'allowed', 'deductible', 'coinsurance', 'copay', 'paid', 'owe'];

const surgeon = printedAmounts([
  eobLine({ date: '2025-11-03', code: '29881', modifiers: 'AS', desc: 'Knee arthroscopy, meniscectomy', billed: 1450.00, allowed: 289.60, notCovered: 1160.40, coinsurance: 115.84, reasonCodes: '46' }),
  eobLine({ date: '2025-11-03', code: '29877', modifiers: 'AS, 59', desc: 'Knee arthroscopy, debridement', billed: 620.00, allowed: 0.00, notCovered: 620.00, reasonCodes: '46, 97' }),
], AMOUNTS);

const office = printedAmounts([
  eobLine({ date: '2025-10-21', code: '99204', desc: 'New patient office visit', billed: 385.00, allowed: 176.52, copay: 45.00 }),
  eobLine({ date: '2025-10-21', code: '73562', modifiers: 'LT', desc: 'X-ray knee, 3 views', billed: 142.00, allowed: 41.18, coinsurance: 8.24, reasonCodes: '12' }),
], AMOUNTS);

const CODES = [
  ['12', 'Your coinsurance for this service is 20% of the allowed amount.'],
  ['46', 'Out-of-network provider. Benefits are based on the maximum allowed amount; the charge above it is not covered and you may be billed for it.'],
  ['97', 'Payment for this service is included in the payment for another service on the same day.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Consolidated Guild Benefit Trust',
    member: 'Teodoro Villaseñor',
    memberId: 'CGB-55190-044',
    group: 'LOCAL 318',
    processedDate: '2025-11-26',
  },
  claims: [
    {
      header: {
        claim: '25-330-118842-00',
        patient: 'Teodoro Villaseñor',
        practice: 'Harbor Point Orthopedics',
        doctor: 'Simone Achterberg, MD',
        npi: '1740028853',
        network: 'In network',
        payee: 'Harbor Point Orthopedics',
        checkNo: '4410287',
        remarks: `12 ${CODES[0][1]}`,
        ...claimTotals(office),
      },
      lines: office,
    },
    {
      header: {
        claim: '25-330-118907-00',
        patient: 'Teodoro Villaseñor',
        practice: 'Coastal Surgical Assistants LLC',
        doctor: 'Raymond Oyelaran, PA-C',
        npi: '1356690124',
        network: 'Out of network',
        payee: 'Teodoro Villaseñor',
        checkNo: '4410288',
        remarks: CODES.slice(1).map(([code, text]) => `${code} ${text}`).join(' '),
        ...claimTotals(surgeon),
      },
      lines: surgeon,
    },
  ],
};

const LETTERS = [
  ['A', 'Amount<br>Charged', 'billed'], ['B', 'Network<br>Savings', 'discount'], ['C', 'Over Max<br>Allowed', 'notCovered'],
  ['D', 'Maximum<br>Allowed', 'allowed'], ['E', 'Deductible', 'deductible'], ['F', 'Coinsur-<br>ance', 'coinsurance'],
  ['G', 'Copay', 'copay'], ['H', 'Plan<br>Payment', 'paid'], ['I', 'Member<br>Owes', 'owe'],
];

function layout(c, font) {
  const { header: h, claims } = c;
  const m = (value) => money(value, { comma: true });
  const head = `<tr><th rowspan="2">Service<br>Dates</th><th rowspan="2">Proc.<br>Code</th><th rowspan="2">Mod</th><th rowspan="2">Service</th>
${LETTERS.map(([letter, words]) => `<th class="amt">${words}</th>`).join('')}<th rowspan="2">Rsn</th></tr>
<tr class="letters">${LETTERS.map(([letter]) => `<th class="amt">(${letter})</th>`).join('')}</tr>`;
  const rows = claims.map((claim) => {
    const k = claim.header;
    const first = `<tr class="who"><td colspan="${4 + LETTERS.length + 1}"><b>Claim ${esc(k.claim)}</b> &nbsp; Patient: ${esc(k.patient)} &nbsp; Provider: ${esc(k.practice)} &nbsp; Rendering: ${esc(k.doctor)} &nbsp; NPI ${esc(k.npi)} &nbsp; ${k.network === 'In network' ? 'PARTICIPATING' : 'NON-PARTICIPATING'}</td></tr>`;
    const items = claim.lines.map((item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>
${amountCells(item, LETTERS.map(([, , key]) => key), m)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const total = `<tr class="tot"><td colspan="4">Claim total &mdash; paid to ${esc(k.payee)}, check ${esc(k.checkNo)}</td>${amountCells(sums(claim.lines, AMOUNTS), LETTERS.map(([, , key]) => key), m)}<td></td></tr>`;
    return `${first}\n${items}\n${total}`;
  }).join('\n');
  const oon = claims.find((claim) => claim.header.network === 'Out of network');
  const over = sums(oon.lines, ['notCovered']).notCovered;
  const body = `<div class="top"><div><div class="co">${esc(h.plan)}</div>Administered by Pell &amp; Dorsey Benefit Services &middot; 2200 Quarry Road &middot; Scranton PA 18505</div>
<div class="ttl">EXPLANATION OF BENEFITS</div></div>
<table class="ident"><tr><td>Participant: <b>${esc(h.member)}</b></td><td>Participant ID: <b>${esc(h.memberId)}</b></td><td>Group: <b>${esc(h.group)}</b></td><td>Date Processed: <b>${date(h.processedDate, 'short')}</b></td></tr></table>
<table class="grid">${head}
${rows}</table>
<div class="legend">(B) = discount under the provider's network contract. (C) = charge above the maximum allowed by the plan for an out-of-network provider.
(D) = (A) &minus; (B) &minus; (C). (H) = (D) &minus; (E) &minus; (F) &minus; (G). (I) = (C) + (E) + (F) + (G).</div>
<div class="warn"><b>IMPORTANT &mdash; OUT-OF-NETWORK PROVIDER.</b> ${esc(oon.header.practice)} does not participate in the network. The plan paid you, not the provider; you are responsible for paying the provider. The provider may also bill you for the ${m(over)} above the maximum allowed amount (column C). This is called balance billing. If this care was an emergency, or given at a network facility by a provider you did not choose, call us: you may be protected from balance billing.</div>
<table class="codes"><tr><th colspan="2">Reason codes</th></tr>${CODES.map(([code, text]) => `<tr><td>${esc(code)}</td><td>${esc(text)}</td></tr>`).join('')}</table>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', paper: 'Letter landscape', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .co { font-size: 13pt; font-weight: bold; } .ttl { font-size: 13pt; letter-spacing: 1pt; }
  .ident { width: 100%; margin: 6pt 0; border-top: 1px solid #000; border-bottom: 1px solid #000; } .ident td { padding: 3pt 4pt; }
  .grid { width: 100%; } .grid th { vertical-align: bottom; border-top: 1px solid #000; padding: 1pt 3pt; } .grid .letters th { border-top: none; border-bottom: 1px solid #000; font-weight: normal; }
  .grid td { padding: 1.5pt 3pt; } .who td { padding-top: 6pt; border-bottom: 1px dotted #777; } .tot td { border-top: 1px solid #000; font-style: italic; }
  .legend { margin-top: 6pt; font-size: 7.5pt; } .warn { border: 1.5px solid #000; padding: 4pt 6pt; margin: 8pt 0; }
  .codes td, .codes th { padding: 1pt 8pt 1pt 0; }`,
  });
}

export default {
  name: 'eob-lettered-columns-balance-bill-landscape-k3',
  font: 'Nimbus Roman',
  features: 'landscape; amount columns lettered (A)-(I) under two-line headings with a legend of their arithmetic; claim identity as one run-in row (claim, patient, provider, rendering, NPI, PARTICIPATING); an out-of-network claim paid to the member with "Over Max Allowed" and a boxed balance-billing warning; payee and check in the totals row; M/D/YY',
  content,
  layout,
};
