// An EOB on A4 whose one table holds every share in its own column (Billed,
// Network Savings, Allowed, Deductible, Copay, Coinsurance, Not Covered, Plan
// Paid, You Owe) and a Remark column, with a legend of the remark codes at the
// foot whose sentences hold amounts of their own; the member box on the
// right, the provider box on the left.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, sum } from '../../amounts.mjs';
import { page, table, amountColumns } from '../../html.mjs';

const lines = [
  eobLine({ date: '2026-03-09', desc: 'Physical therapy evaluation', code: '97162', billed: 285.00, allowed: 131.44, deductible: 131.44, reasonCodes: 'D1' }),
  eobLine({ date: '2026-03-09', desc: 'Therapeutic exercise, 15 min', code: '97110', billed: 96.00, allowed: 38.12, copay: 20.00, reasonCodes: 'C2' }),
  eobLine({ date: '2026-03-16', desc: 'Manual therapy, 15 min', code: '97140', billed: 92.00, allowed: 35.90, coinsurance: 7.18, reasonCodes: 'K4' }),
  eobLine({ date: '2026-03-16', desc: 'Hot or cold packs', code: '97010', billed: 45.00, allowed: 0, notCovered: 45.00, reasonCodes: 'N9' }),
];

const REMARKS = [
  ['D1', 'The allowed amount of $131.44 was applied to your annual deductible.'],
  ['C2', 'A copay of $20.00 applies to each therapy visit under your plan.'],
  ['K4', 'You pay 20% coinsurance after your deductible is met; the plan paid the remaining 80%.'],
  ['N9', 'Hot and cold packs are bundled into other therapy services and are not covered. The provider billed $45.00 for this service; you may be billed for it.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Tamarind Valley Health Alliance',
    member: 'Marguerite O. Sandoval',
    memberId: 'TVH 7730 2218',
    group: 'G-40917',
    processedDate: '2026-04-02',
  },
  claims: [{
    header: {
      claim: 'TV26-0331-55820',
      patient: 'Marguerite O. Sandoval',
      practice: 'Lakeshore Rehab & Therapy',
      doctor: 'Colette Ibarra, DPT',
      npi: '1467093825',
      network: 'In network',
      remarks: REMARKS.map(([code, text]) => `${code}: ${text}`).join(' '),
      ...claimTotals(lines),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true });
  const columns = [
    { head: 'Service Date', value: (item) => date(item.date, 'mdyy'), cls: 'nowrap' },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Code', value: (item) => item.code },
    ...amountColumns([['Billed', 'billed'], ['Network Savings', 'discount'], ['Allowed', 'allowed'], ['Deductible', 'deductible'],
      ['Copay', 'copay'], ['Coinsurance', 'coinsurance'], ['Not Covered', 'notCovered'], ['Plan Paid', 'paid'], ['You Owe', 'owe']], m),
    { head: 'Remark', value: (item) => item.reasonCodes },
  ];
  const keys = ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'notCovered', 'paid', 'owe'];
  const totals = { html: `<tr class="tot"><td colspan="3">Claim totals</td>${keys.map((key) => `<td class="amt">${m(sum(items, key))}</td>`).join('')}<td></td></tr>` };
  const body = `<div class="band"><div class="plan">${esc(h.plan)}</div><div class="doc">EXPLANATION OF BENEFITS<br><small>This is not a bill</small></div></div>
<div class="boxes">
<div class="box"><div class="bt">Provider</div><div>${esc(claim.practice)}</div><div>Treating provider: ${esc(claim.doctor)}</div><div>NPI ${esc(claim.npi)}</div><div>Network status: ${esc(claim.network)}</div></div>
<div class="box"><div class="bt">Member</div><div>${esc(h.member)}</div><div>Member ID: ${esc(h.memberId)}</div><div>Group: ${esc(h.group)}</div>
<div>Patient: ${esc(claim.patient)}</div><div>Claim #: ${esc(claim.claim)}</div><div>Date processed: ${date(h.processedDate, 'mdyy')}</div></div>
</div>
${table(columns, [...items, totals], { cls: 'lines' })}
<div class="legend"><div class="bt">Remark code legend</div>
${REMARKS.map(([code, text]) => `<p><b>${esc(code)}:</b> ${esc(text)}</p>`).join('\n')}</div>
<p class="fine">Questions? Call 1-888-555-0176. You have 180 days from the date processed to ask for a review of this claim.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.6pt', margin: '12mm 11mm', paper: 'A4', body, css: `
  .band { display: flex; justify-content: space-between; align-items: center; background: #3c2a4d; color: #fff; padding: 6pt 8pt; }
  .plan { font-size: 14pt; font-weight: bold; } .doc { text-align: right; font-size: 10pt; }
  .boxes { display: flex; justify-content: space-between; margin: 10pt 0; } .box { border: 1px solid #3c2a4d; padding: 4pt 8pt; width: 46%; }
  .bt { font-weight: bold; color: #3c2a4d; text-transform: uppercase; margin-bottom: 2pt; }
  .lines { width: 100%; } .lines th { border-bottom: 1.5px solid #3c2a4d; padding: 2pt; font-size: 6.8pt; vertical-align: bottom; }
  .lines td { padding: 3pt 2pt; border-bottom: 0.5px dotted #999; } .tot td { font-weight: bold; border-top: 1px solid #000; }
  .legend { margin-top: 12pt; border-top: 1px solid #3c2a4d; padding-top: 4pt; } .legend p { margin: 2pt 0; } .fine { font-size: 6.8pt; color: #444; }`,
  });
}

export default {
  name: 'eob-remark-legend-amounts',
  font: 'URW Gothic',
  features: 'A4; one table with Billed, Network Savings, Allowed, Deductible, Copay, Coinsurance, Not Covered, Plan Paid, You Owe and Remark columns; a line not covered at all; provider box left, member box right; a remark-code legend at the foot whose sentences hold amounts; MM/DD/YY',
  content,
  layout,
};
