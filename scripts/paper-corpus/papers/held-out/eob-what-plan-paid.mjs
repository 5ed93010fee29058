// An EOB in plain-language headings ("What your provider charged", "Your
// plan's discount", "What your plan paid", "What you owe"), the patient in a
// box on the right, the doctor under "Seen by", a check number and payee, the
// money in sentences that sum the claim, and dates as "Jan 5, 2025".
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const serviceLines = printedAmounts([
  eobLine({ date: '2025-01-06', code: '99203', desc: 'New patient office visit', billed: 225.00, allowed: 131.60, deductible: 131.60 }),
  eobLine({ date: '2025-01-06', code: '95004', desc: 'Allergy skin tests, 40 tests', billed: 480.00, allowed: 214.00, deductible: 118.40, coinsurance: 19.12 }),
  eobLine({ date: '2025-01-20', code: '95117', desc: 'Allergy injections, two or more', billed: 62.00, allowed: 24.30, coinsurance: 4.86 }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Piedmont Meridian Health',
    member: 'Jonah Whitcombe',
    memberId: 'PMH 5510 2297 03',
    group: '000816',
    processedDate: '2025-02-04',
  },
  claims: [{
    header: {
      claim: '25-035-0000772-01',
      patient: 'Lily Whitcombe',
      practice: 'Blue Ridge Allergy & Asthma Clinic',
      doctor: 'Dr. Priyanka Raghavan',
      checkNo: 'EFT 90044721',
      payee: 'Blue Ridge Allergy & Asthma Clinic',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true, comma: true });
  const heads = ['What your provider charged', "Your plan's discount", 'Amount allowed', 'Your deductible', 'Your coinsurance', 'What your plan paid', 'What you owe'];
  const body = `<table class="mast"><tr><td><div class="plan">${esc(h.plan)}</div><div class="t">Your Explanation of Benefits</div>
<div>Processed ${date(h.processedDate, 'mon')} &middot; This is not a bill</div>
<div class="m">Member ${esc(h.member)} &middot; ID ${esc(h.memberId)} &middot; Group ${esc(h.group)}</div></td>
<td class="pbox"><div class="cap">Care received by</div><div class="pn">${esc(claim.patient)}</div><div>Claim ${esc(claim.claim)}</div></td></tr></table>
<h3>${esc(claim.practice)}</h3><div>Seen by ${esc(claim.doctor)}</div>
<table class="items"><tr><th>Date</th><th>Service</th><th>Code</th>${heads.map((head) => `<th class="amt">${head}</th>`).join('')}</tr>
${items.map((item) => `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td>${amountCells(item, AMOUNTS, m)}</tr>`).join('\n')}
<tr class="tot"><td colspan="3">Total for this claim</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}</tr></table>
<div class="story"><p>Your provider charged ${m(claim.totalBilled)}. Your plan's discount saved you ${m(sum(items, 'discount'))}, so the amount allowed was
${m(claim.totalAllowed)}. Of that, ${m(sum(items, 'deductible'))} went to your deductible and you owe ${m(sum(items, 'coinsurance'))} in coinsurance.</p>
<p>We paid ${m(claim.totalPaid)} to ${esc(claim.payee)} by electronic transfer, ${esc(claim.checkNo)}.</p>
<p>Your deductible: $1,250.00 of $1,250.00 met for 2025. Your out-of-pocket limit: $1,323.98 of $5,500.00 met.</p></div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  .mast { width: 100%; } .plan { font-size: 14pt; font-weight: bold; color: #8b4513; } .t { font-size: 12pt; } .m { margin-top: 4pt; }
  .pbox { border: 2px solid #8b4513; padding: 6pt 10pt; width: 170pt; } .cap { font-size: 7pt; text-transform: uppercase; } .pn { font-size: 11pt; font-weight: bold; }
  h3 { margin: 14pt 0 0; }
  .items { width: 100%; margin-top: 6pt; } .items th { border-bottom: 1px solid #8b4513; padding: 2pt; vertical-align: bottom; font-size: 7.5pt; } .items td { padding: 4pt 2pt; }
  .tot td { font-weight: bold; border-top: 1px solid #8b4513; }
  .story { margin-top: 10pt; background: #faf3eb; padding: 4pt 8pt; }`,
  });
}

export default {
  name: 'eob-what-plan-paid',
  font: 'C059',
  features: 'plain-language headings ("What your provider charged", "What your plan paid", "What you owe"); patient in a box on the right; the practice as a heading and the doctor under "Seen by"; EFT number and payee in a sentence; amounts in sentences that sum the claim; deductible and out-of-pocket progress; "Jan 6, 2025" dates',
  content,
  layout,
};
