// A supplement plan's EOB for claims that crossed over from the primary
// payer: two claims from two providers, each with a heading row of the
// provider, the claim number and the primary payer's claim number, then
// lines under Charges | Primary Approved | Primary Paid | This Plan Paid |
// You Owe, and a claim total. Hard: two approved-and-paid columns that are
// the primary payer's (no boxes); the plan's own paid and the member's share
// at the right; the primary's claim number beside this plan's; 05-MAY-2026
// dates; a policy number for the member id.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// Primary pays 80% of its approved amount after its deductible; this plan
// pays the 20% coinsurance and leaves the primary's deductible to the member.
const claims = [
  {
    header: { claim: 'MHS-26-1301945', practice: 'Wyndham Internal Medicine', doctor: 'Dr. Celeste Aranda', processedDate: '2026-05-19' },
    primaryClaim: '21126124418903',
    raw: [
      { date: '2026-05-05', code: '99214', desc: 'Office visit, est patient', billed: 210.00, primaryApproved: 128.40, primaryPaid: 102.72, paid: 25.68, owe: 0 },
      { date: '2026-05-05', code: '93000', desc: 'Electrocardiogram, complete', billed: 95.00, primaryApproved: 16.97, primaryPaid: 13.58, paid: 3.39, owe: 0 },
    ],
  },
  {
    header: { claim: 'MHS-26-1302277', practice: 'Tidewater Diagnostic Imaging', processedDate: '2026-05-21' },
    primaryClaim: '21126125530117',
    raw: [
      { date: '2026-05-08', code: '71046', desc: 'Chest x-ray, 2 views', billed: 148.00, primaryApproved: 38.22, primaryPaid: 10.58, paid: 2.64, owe: 25.00 },
      { date: '2026-05-08', code: '76700', desc: 'Ultrasound, abdomen complete', billed: 420.00, primaryApproved: 112.35, primaryPaid: 89.88, paid: 22.47, owe: 0 },
    ],
  },
];

const lineOf = ({ primaryApproved, primaryPaid, ...item }) => item;

const content = {
  kind: 'eob',
  header: {
    plan: 'Meridian Heritage Medicare Supplement - Plan G',
    member: 'Cornelius B. Ashdown',
    memberId: 'MHS 880 214 557',
  },
  claims: claims.map((claim) => {
    const lines = claim.raw.map(lineOf);
    const { totalBilled, totalPaid, totalOwe } = claimTotals(lines);
    return { header: { ...claim.header, totalBilled, totalPaid, totalOwe }, lines };
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value);
  const keys = ['billed', 'primaryApproved', 'primaryPaid', 'paid', 'owe'];
  const blocks = c.claims.map(({ header: claim }, i) => {
    const { raw, primaryClaim } = claims[i];
    return `<tr class="ch"><td colspan="8"><b>${esc(claim.practice)}</b>${claim.doctor ? ` (${esc(claim.doctor)})` : ''}<br>Claim ${esc(claim.claim)} &nbsp; Processed ${date(claim.processedDate, 'dmon')} &nbsp; Primary claim no. ${esc(primaryClaim)}</td></tr>
${raw.map((item) => `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim total</td>${keys.map((key) => `<td class="amt">${m(sum(raw, key))}</td>`).join('')}</tr>`;
  }).join('\n');
  const all = claims.flatMap((claim) => claim.raw);
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div>Supplement Claims Center, PO Box 2610, Norfolk, VA 23501</div><div class="t">EXPLANATION OF BENEFITS<br>Crossover claims from your primary coverage</div></div>
<table class="id"><tr><td>Insured</td><td>${esc(h.member)}</td></tr><tr><td>Policy number</td><td>${esc(h.memberId)}</td></tr><tr><td>Statement date</td><td>${date('2026-05-22', 'dmon')}</td></tr></table>
<p>Your primary coverage processed these claims first and sent them to us. We paid the part of the approved amount it did not pay, as your plan provides. Payment was sent to each provider.</p>
<table class="lines"><tr><th>Service<br>Date</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Primary<br>Approved</th><th class="amt">Primary<br>Paid</th><th class="amt">This Plan<br>Paid</th><th class="amt">You<br>Owe</th></tr>
${blocks}
<tr class="grand"><td colspan="3">Total for this statement</td>${keys.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}</tr></table>
<p class="fine">You owe $25.00 to Tidewater Diagnostic Imaging: your plan does not pay the primary coverage's annual deductible. You have now met $283.00 of the $283.00 deductible for 2026.
If you have questions about this statement, call 1-888-555-0116. If you disagree with a decision, you may ask us to review it within 60 days.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '0.5in 0.5in', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 1px solid #000; padding-bottom: 4pt; } .plan { font-size: 11pt; font-weight: bold; } .t { text-align: right; font-weight: bold; }
  .id { margin: 10pt 0; } .id td { padding: 1pt 12pt 1pt 0; }
  .lines { width: 100%; margin-top: 8pt; } .lines th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 3pt; } .lines td { padding: 2pt 3pt; }
  .ch td { padding-top: 8pt; border-bottom: 0.5px dashed #000; } .tot td { border-top: 0.5px solid #000; }
  .grand td { border-top: 2px solid #000; font-weight: bold; padding-top: 4pt; } .fine { font-size: 7pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'supplement-crossover-eob-primary-columns-two-providers',
  font: 'Liberation Mono',
  features: 'supplement plan EOB after a primary payer: two claims from two providers, each a heading row (provider, doctor, claim, processed date, primary\'s claim number) over its lines; Charges | Primary Approved | Primary Paid | This Plan Paid | You Owe; claim totals and a statement total; a statement date; policy number; DD-MON-YYYY',
  content,
  layout,
};
