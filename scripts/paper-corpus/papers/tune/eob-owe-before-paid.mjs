// An EOB whose columns run in another order (You Owe before Plan Paid, Not
// Covered after them), a line the plan denied, the claim as an "ICN", the
// provider's address block beside the member's, and MM/DD/YY dates.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const DAY = '2025-04-10';
const serviceLines = printedAmounts([
  eobLine({ date: DAY, code: '97161', desc: 'Physical therapy evaluation, low complexity', billed: 220.00, allowed: 118.40, coinsurance: 23.68, reasonCodes: '2' }),
  eobLine({ date: DAY, code: '97110', desc: 'Therapeutic exercise, 3 units', billed: 195.00, allowed: 89.10, coinsurance: 17.82, reasonCodes: '2' }),
  eobLine({ date: DAY, code: '97014', desc: 'Electrical stimulation, unattended', billed: 45.00, allowed: 0.00, notCovered: 45.00, reasonCodes: '96' }),
  eobLine({ date: DAY, code: 'G0283', desc: 'Electrical stimulation, other than wound care', billed: 45.00, allowed: 12.60, coinsurance: 2.52, reasonCodes: '2' }),
], ['billed', 'allowed', 'owe', 'paid', 'notCovered']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Lone Pine Health Benefits',
    member: 'Abigail Torvalds',
    memberId: 'LPH 600 418 273',
    group: '2290-04',
    processedDate: '2025-04-29',
  },
  claims: [{
    header: {
      claim: '0425 118 00931',
      patient: 'Abigail Torvalds',
      practice: 'Cornerstone Rehab & Sports Therapy',
      doctor: 'Meredith Sato, PT',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true });
  const columns = [
    { head: 'Date', value: (item) => date(item.date, 'mdyy') },
    { head: 'CPT', value: (item) => item.code },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Billed', cls: 'amt', value: (item) => m(item.billed) },
    { head: 'Allowed', cls: 'amt', value: (item) => m(item.allowed) },
    { head: 'You Owe', cls: 'amt', value: (item) => m(item.owe) },
    { head: 'Plan Paid', cls: 'amt', value: (item) => m(item.paid) },
    { head: 'Not Covered', cls: 'amt', value: (item) => m(item.notCovered) },
    { head: 'Reason', value: (item) => item.reasonCodes },
  ];
  const total = { html: `<tr class="tot"><td></td><td></td><td>Totals</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td>`
    + `<td class="amt">${m(claim.totalOwe)}</td><td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(45)}</td><td></td></tr>` };
  const body = `<table class="mast"><tr><td class="plan">${esc(h.plan)}<div class="s">Administered for the Keystone Builders employee plan</div></td>
<td class="r"><b>Explanation of Benefits</b><br>Date Processed: ${date(h.processedDate, 'mdyy')}<br>ICN ${esc(claim.claim)}</td></tr></table>
<table class="blocks"><tr>
<td><div class="cap">MEMBER</div>${esc(h.member)}<br>ID ${esc(h.memberId)} &nbsp; Group ${esc(h.group)}<br>Patient: ${esc(claim.patient)} (self)</td>
<td><div class="cap">PROVIDER</div>${esc(claim.practice)}<br>${esc(claim.doctor)}<br>2100 Granite Ave, Bozeman, MT 59715</td></tr></table>
${table(columns, [...items, total], { cls: 'items' })}
<table class="codes"><tr><td>2</td><td>Coinsurance: your share of the allowed amount.</td></tr>
<tr><td>96</td><td>Not covered: the plan does not pay for unattended electrical stimulation billed with this code.</td></tr></table>
<p class="fine">This is not a bill. Keep it with your records. Your provider may send you a bill for the amount in You Owe.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', body, css: `
  .mast { width: 100%; } .plan { font-size: 16pt; font-weight: bold; } .s { font-size: 8pt; font-weight: normal; } .r { text-align: right; }
  .blocks { width: 100%; margin: 12pt 0; } .blocks td { border: 1px solid #555; padding: 5pt 8pt; width: 50%; } .cap { font-size: 7pt; letter-spacing: 1.5pt; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #000; padding: 3pt; } .items td { padding: 4pt 3pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }
  .codes { margin-top: 10pt; font-size: 8pt; } .codes td { padding: 1pt 8pt 1pt 0; }
  .fine { font-size: 8pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'eob-owe-before-paid',
  font: 'Nimbus Roman',
  features: 'columns in another order (You Owe before Plan Paid, Not Covered last); a denied line; bare numeric reason codes; claim number as "ICN"; member and provider blocks side by side with the doctor under the practice; the employer plan named beside the plan; MM/DD/YY',
  content,
  layout,
};
