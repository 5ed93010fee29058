// An EOB on A4 of two claims for two members (the subscriber and a spouse):
// a "Payment Summary" box at the top right listing each claim's number,
// member and benefit paid, then each claim's details under a rule with the
// member's name and claim number at the left: "Dt of Svc" as 06-02-2025,
// "Proc", "Charges", "Plan Discount" in parentheses, "Ineligible",
// "Amount Considered", "Deductible", "Copay", "Coinsurance", "Benefit
// Paid" and "Member Owes", an "Explanation" code column; each claim's
// totals row; explanation codes in a legend at the foot.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const firstLines = [
  eobLine({ date: '2025-06-02', code: '99395', desc: 'Preventive visit, 18-39 years', billed: 310.00, allowed: 176.45 }),
  eobLine({ date: '2025-06-02', code: '87624', desc: 'HPV detection, high-risk types', billed: 142.00, allowed: 35.09, coinsurance: 7.02, reasonCodes: 'E14' }),
  eobLine({ date: '2025-06-02', code: '99000', desc: 'Specimen handling', billed: 15.00, allowed: 0, notCovered: 15.00, reasonCodes: 'E72' }),
];
const secondLines = [
  eobLine({ date: '2025-06-09', code: '99204', desc: 'New patient visit, moderate', billed: 295.00, allowed: 167.20, copay: 50.00 }),
  eobLine({ date: '2025-06-09', code: '20610', desc: 'Arthrocentesis, major joint', billed: 260.00, allowed: 72.84, deductible: 72.84, reasonCodes: 'E03' }),
  eobLine({ date: '2025-06-09', code: 'J3301', desc: 'Triamcinolone acetonide, 10 mg', billed: 48.00, allowed: 6.12, deductible: 6.12, reasonCodes: 'E03' }),
];
const totals = (items) => ({ ...claimTotals(items) });

const content = {
  kind: 'eob',
  header: { plan: 'Albion Mutual Health', member: 'Gareth Owusu-Lindqvist', memberId: 'AMH-7702148-00', group: 'ER-30581', processedDate: '2025-06-24' },
  claims: [
    { header: { claim: '6C0917-4402', patient: 'Priya Owusu-Lindqvist', practice: 'Meadowgate Women\'s Health', doctor: 'Helena Marsh, MD', ...totals(firstLines) }, lines: firstLines },
    { header: { claim: '6C0921-1185', patient: 'Gareth Owusu-Lindqvist', practice: 'Tern Valley Sports Medicine', doctor: 'Daniel Kovac, DO', ...totals(secondLines) }, lines: secondLines },
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const credit = (value) => money(value, { comma: true, credit: 'paren' }, true);
  const summary = c.claims.map(({ header: cl }) => `<tr><td>${esc(cl.claim)}</td><td>${esc(cl.patient)}</td><td class="amt">${money(cl.totalPaid, { dollar: true })}</td></tr>`).join('');
  const paidAll = sum(c.claims.map((cl) => cl.header), 'totalPaid');
  const details = c.claims.map(({ header: cl, lines: items }) => {
    const rows = items.map((item) => `<tr><td class="nowrap">${date(item.date, 'mdy-dash')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.billed)}</td>`
      + `<td class="amt">${credit(item.discount)}</td><td class="amt">${m(item.notCovered)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.deductible)}</td>`
      + `<td class="amt">${m(item.copay)}</td><td class="amt">${m(item.coinsurance)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td><td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const t = (key) => m(sum(items, key));
    return `<div class="claim"><div class="who"><b>${esc(cl.patient)}</b> &nbsp; Claim ${esc(cl.claim)}</div>
<div class="prov">Provider: ${esc(cl.practice)} &nbsp;&middot;&nbsp; Treating physician: ${esc(cl.doctor)}</div>
<table class="lines"><tr><th>Dt of Svc</th><th>Proc</th><th>Description</th><th class="amt">Charges</th><th class="amt">Plan<br>Discount</th><th class="amt">Ineligible</th>
<th class="amt">Amount<br>Considered</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Benefit<br>Paid</th><th class="amt">Member<br>Owes</th><th>Explanation</th></tr>
${rows}
<tr class="tot"><td colspan="3">Totals</td><td class="amt">${t('billed')}</td><td class="amt">${credit(sum(items, 'discount'))}</td><td class="amt">${t('notCovered')}</td><td class="amt">${t('allowed')}</td>
<td class="amt">${t('deductible')}</td><td class="amt">${t('copay')}</td><td class="amt">${t('coinsurance')}</td><td class="amt">${t('paid')}</td><td class="amt">${t('owe')}</td><td></td></tr></table></div>`;
  }).join('\n');
  const body = `<table class="head"><tr><td><div class="plan">${esc(h.plan)}</div><div>Statement of Health Benefits</div>
<div class="mem">Subscriber: ${esc(h.member)}<br>Subscriber No.: ${esc(h.memberId)}<br>Employer Group: ${esc(h.group)}<br>Date of Issue: ${date(h.processedDate, 'mdy-dash')}</div></td>
<td class="box"><div class="bt">Payment Summary</div><table>${summary}<tr class="tot"><td colspan="2">Total benefits paid</td><td class="amt">${money(paidAll, { dollar: true })}</td></tr></table></td></tr></table>
${details}
<table class="legend"><tr><td>E03</td><td>Applied to the annual deductible.</td></tr><tr><td>E14</td><td>Coinsurance applies to this laboratory service.</td></tr>
<tr><td>E72</td><td>This service is included in the payment for another service on the same day and is not payable.</td></tr></table>`;
  return page({
    title: 'Statement of Health Benefits', font, size: '7.6pt', paper: 'A4', margin: '14mm 12mm', body, css: `
  .head { width: 100%; } .plan { font-size: 15pt; font-weight: bold; } .mem { margin-top: 8pt; line-height: 1.4; }
  .box { width: 230pt; border: 1.5px solid #000; padding: 5pt; } .box table { width: 100%; } .box td { padding: 1pt 3pt; } .bt { font-weight: bold; border-bottom: 1px solid #000; margin-bottom: 3pt; }
  .claim { margin-top: 14pt; border-top: 2px solid #000; padding-top: 3pt; } .prov { margin: 2pt 0 4pt; }
  .lines { width: 100%; } .lines th { border-bottom: 0.75px solid #000; padding: 2pt; vertical-align: bottom; } .lines td { padding: 2pt; }
  .tot td { font-weight: bold; border-top: 0.75px solid #000; } .legend { margin-top: 14pt; font-size: 7pt; } .legend td { padding: 1pt 8pt 1pt 0; }`,
  });
}

export default {
  name: 'eob-payment-summary-box-member-details-a4',
  font: 'DejaVu Serif',
  features: 'A4 EOB of two claims for subscriber and spouse: a boxed Payment Summary at the top right (claim, member, benefit paid, total), then each claim under a rule with its member, provider and treating physician; Dt of Svc as 06-02-2025; Charges / Plan Discount in parentheses / Ineligible / Amount Considered / Deductible / Copay / Coinsurance / Benefit Paid / Member Owes / Explanation; totals row per claim; explanation-code legend at the foot',
  content,
  layout,
};
