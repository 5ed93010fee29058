// An EOB of two claims, each opened by a box of its facts as label/value
// rows (claim #, provider, patient, received, processed), the member's box at
// the top right, short headings (Svc Date, Proc, Ded, Coins, Pt Resp, Adj
// Rsn), totals rows, and the check number labelled.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, pairRows, table, amountCells, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'coinsurance', 'copay', 'paid', 'owe'];
const first = printedAmounts([
  eobLine({ date: '2025-06-04', code: '99245', desc: 'Office consultation', billed: 420.00, allowed: 231.40, coinsurance: 46.28, reasonCodes: '45, 2' }),
  eobLine({ date: '2025-06-04', code: '93000', desc: 'Electrocardiogram', billed: 88.00, allowed: 24.10, coinsurance: 4.82, reasonCodes: '45, 2' }),
], AMOUNTS);
const second = printedAmounts([
  eobLine({ date: '2025-06-11', code: '71250', desc: 'CT chest without contrast', billed: 1180.00, allowed: 312.60, deductible: 250.00, coinsurance: 12.52, reasonCodes: '45, 1, 2' }),
  eobLine({ date: '2025-06-11', code: '71250', modifiers: '26', desc: 'CT chest reading', billed: 190.00, allowed: 61.75, coinsurance: 12.35, reasonCodes: '45, 2' }),
  eobLine({ date: '2025-06-11', code: 'Q9967', desc: 'Contrast material', billed: 65.00, allowed: 0.00, notCovered: 65.00, reasonCodes: '96' }),
].map((line) => line), AMOUNTS);

const MEMBER = { plan: 'Tidewater Benefit Plans', member: 'Helen R. Abernathy-Cole', memberId: 'TBP 7702 3319', group: 'TW-0581' };
const content = {
  kind: 'eob',
  header: { ...MEMBER },
  claims: [
    { header: { claim: 'TB2506-88101', practice: 'Harborview Cardiology Associates', patient: 'Helen R. Abernathy-Cole', processedDate: '2025-06-20', checkNo: '77120904', ...claimTotals(first) }, lines: first },
    { header: { claim: 'TB2506-90477', practice: 'Coastal Imaging Partners', patient: 'Helen R. Abernathy-Cole', processedDate: '2025-06-24', checkNo: '77121336', ...claimTotals(second) }, lines: second },
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const columns = [
    { head: 'Svc Date', value: (item) => date(item.date, 'short') },
    { head: 'Proc', value: (item) => (item.modifiers ? `${item.code}-${item.modifiers}` : item.code) },
    { head: 'Description', value: (item) => item.desc },
    ...amountColumns([['Billed', 'billed'], ['Allowed', 'allowed'], ['Ded', 'deductible'], ['Coins', 'coinsurance'], ['Copay', 'copay'],
      ['Plan Paid', 'paid'], ['Pt Resp', 'owe']], m),
    { head: 'Adj Rsn', value: (item) => item.reasonCodes },
  ];
  const claimBlock = ({ header: claim, lines: items }) => `<table class="claim">${pairRows([['Claim #', claim.claim], ['Provider', claim.practice],
    ['Patient', claim.patient], ['Received', date('2025-06-16', 'short')], ['Processed', date(claim.processedDate, 'short')], ['Check #', claim.checkNo]])}</table>
${table(columns, [...items, { html: `<tr class="tot"><td colspan="3">Claim Totals</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}<td></td></tr>` }], { cls: 'items' })}`;
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>Explanation of Benefits · This is not a bill</div>
<div>PO Box 1180, Norfolk, VA 23501</div></div>
<div class="mbox"><div class="cap">Member</div><div>${esc(h.member)}</div><div>ID ${esc(h.memberId)}</div><div>Group ${esc(h.group)}</div></div></div>
${c.claims.map(claimBlock).join('\n')}
<h4>Adjustment reason codes</h4>
<p>1 Deductible. 2 Coinsurance. 45 Charge exceeds the fee schedule. 96 Non-covered charge.</p>`;
  return page({
    title: 'EOB', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; } .plan { font-size: 16pt; font-weight: bold; }
  .mbox { border: 1px solid #333; padding: 4pt 10pt; min-width: 150pt; } .mbox .cap { font-size: 7pt; text-transform: uppercase; }
  .claim { margin-top: 14pt; } .claim td { padding: 1pt 6pt 1pt 0; } .claim td.label { font-weight: bold; }
  .items { width: 100%; margin-top: 4pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 2pt 3pt; }
  .items .tot td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'eob-claim-boxes-right-member-x',
  font: 'Nimbus Roman',
  features: 'two claims, each opened by a box of label/value rows (claim #, provider, patient, received, processed, check #); member box at the top right with "ID" and "Group" in it; short headings (Svc Date, Proc, Ded, Coins, Pt Resp, Adj Rsn); modifier joined to the code; a contrast line not covered; totals rows; M/D/YY',
  content,
  layout,
};
