// A plan's EOB of one claim: a member box, the claim's facts, one table of
// service lines with every share in its column and a totals row, remark codes
// explained, and fine print with amounts inside sentences ("Your share of
// $92.35 includes ...", deductible met so far) that are no service lines.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page, table, amountColumns } from '../../html.mjs';

const DAY = '2025-02-18';
const serviceLines = printedAmounts([
  eobLine({ date: DAY, desc: 'Office visit', code: '99214', billed: 265.00, allowed: 158.20, copay: 30.00, reasonCodes: 'CO45, PR3' }),
  eobLine({ date: DAY, desc: 'Lab - metabolic panel', code: '80053', billed: 140.00, allowed: 38.60, deductible: 38.60, reasonCodes: 'CO45, PR1' }),
  eobLine({ date: DAY, desc: 'Lab - blood count', code: '85025', billed: 62.00, allowed: 17.40, deductible: 17.40, reasonCodes: 'CO45, PR1' }),
  eobLine({ date: DAY, desc: 'Electrocardiogram', code: '93000', billed: 120.00, allowed: 31.75, coinsurance: 6.35, reasonCodes: 'CO45, PR2' }),
], ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe']);

const REMARKS = [
  ['CO45', 'Charges exceed the fee arranged with your provider. You do not owe this amount.'],
  ['PR1', 'Deductible amount.'],
  ['PR2', 'Coinsurance amount.'],
  ['PR3', 'Copay amount.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Cascade Crest Health Plan',
    member: 'Iris M. Calloway',
    memberId: 'CCH-558201947',
    group: '0071523',
    processedDate: '2025-03-11',
  },
  claims: [{
    header: {
      claim: '25061-0038815',
      patient: 'Theo Calloway',
      practice: 'Northgate Internal Medicine',
      network: 'In network',
      checkNo: '0048213',
      payee: 'Northgate Internal Medicine',
      remarks: REMARKS.map(([code, text]) => `${code}: ${text}`).join(' '),
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { comma: true });
  const columns = [
    { head: 'Date of<br>Service', value: (item) => date(item.date) },
    { head: 'Service<br>Description', value: (item) => item.desc },
    { head: 'Code', value: (item) => item.code },
    ...amountColumns([['Amount<br>Billed', 'billed'], ['Network<br>Discount', 'discount'], ['Allowed<br>Amount', 'allowed'], ['Deductible', 'deductible'],
      ['Copay', 'copay'], ['Coinsurance', 'coinsurance'], ['Plan<br>Paid', 'paid'], ['You<br>Owe', 'owe']], m),
    { head: 'Remark', value: (item) => item.reasonCodes },
  ];
  const totals = { html: `<tr class="tot"><td>Total</td><td></td><td></td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(sum(items, 'discount'))}</td>`
    + `<td class="amt">${m(claim.totalAllowed)}</td><td class="amt">${m(sum(items, 'deductible'))}</td><td class="amt">${m(sum(items, 'copay'))}</td>`
    + `<td class="amt">${m(sum(items, 'coinsurance'))}</td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td><td></td></tr>` };
  const deductible = sum(items, 'deductible');
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="kind">Explanation of Benefits<div class="nb">THIS IS NOT A BILL</div></div></div>
<table class="member"><tr><td>Member</td><td>${esc(h.member)}</td><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group Number</td><td>${esc(h.group)}</td><td>Date Processed</td><td>${date(h.processedDate)}</td></tr></table>
<div class="claim">Claim Number: ${esc(claim.claim)} &nbsp;&nbsp; Patient: ${esc(claim.patient)} &nbsp;&nbsp; Provider: ${esc(claim.practice)} &nbsp;&nbsp; Network status: ${esc(claim.network)}</div>
${table(columns, [...items, totals], { cls: 'lines' })}
<div class="share">Your share of ${money(claim.totalOwe, { dollar: true })} includes ${money(deductible, { dollar: true })} applied to your deductible,
${money(sum(items, 'copay'), { dollar: true })} in copays and ${money(sum(items, 'coinsurance'), { dollar: true })} in coinsurance. Your provider may bill you for this amount.</div>
<p>We sent a payment of ${money(claim.totalPaid, { dollar: true })} to ${esc(claim.payee)}, check number ${esc(claim.checkNo)}.</p>
<p class="ded">Deductible: So far this year you have met $1,056.00 of your $1,500.00 in-network deductible.
Out-of-pocket: you have paid $1,331.40 of your $4,000.00 out-of-pocket maximum.</p>
<h4>Remark codes</h4>
${REMARKS.map(([code, text]) => `<div class="rm"><b>${esc(code)}:</b> ${esc(text)}</div>`).join('\n')}
<p class="fine">If you disagree with this decision you may appeal within 180 days of the date processed. Call Member Services at
1-800-555-0143.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .plan { font-size: 16pt; font-weight: bold; color: #0b5394; }
  .kind { text-align: right; font-size: 13pt; } .nb { font-size: 9pt; font-weight: bold; }
  .member { margin: 10pt 0; border: 1px solid #0b5394; } .member td { padding: 2pt 8pt; } .member td:nth-child(odd) { color: #0b5394; font-weight: bold; }
  .claim { margin: 8pt 0 4pt; font-weight: bold; }
  .lines { width: 100%; } .lines th { background: #0b5394; color: #fff; padding: 2pt; vertical-align: bottom; font-size: 7pt; } .lines td { padding: 3pt 2pt; border-bottom: 0.5px solid #ccc; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }
  .share { margin-top: 10pt; padding: 6pt; background: #eef3fa; }
  .ded { font-style: italic; } h4 { margin: 10pt 0 3pt; } .rm { margin: 1pt 0; } .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'eob-classic-fine-print',
  font: 'DejaVu Sans',
  features: 'one claim; member grid; headings wrapped over two lines; every share in its column with 0.00 printed; totals row; remark codes per line and explained; amounts in sentences (your share, payment and check number, deductible and out-of-pocket progress); MM/DD/YYYY',
  content,
  layout,
};
