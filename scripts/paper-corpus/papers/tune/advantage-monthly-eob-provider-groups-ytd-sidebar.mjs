// A Medicare-Advantage-style plan's monthly EOB: "Your claims this month"
// grouped by provider, each provider a claim with its own heading row and
// lines under Provider's charges | Plan's approved amount | Plan's share |
// Your share, and a provider total; at the right of the page a sidebar with
// this month's and the year-to-date totals and the out-of-pocket progress.
// Hard: two columns of page, the sidebar's money on the same rows as the
// claim lines; the service in words with the code in small type beneath; a
// reporting period and a letter date that are no processed date.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const providers = [
  {
    header: { claim: '2604-88120-11', practice: 'Brightwater Primary Care', doctor: 'Dr. Lorenzo Abatangelo' },
    address: '320 Harbor Way, Suite 4, Bellingham, WA 98225',
    lines: [
      { date: '2026-04-02', code: 'G0439', desc: 'Annual wellness visit', billed: 285.00, allowed: 172.18, paid: 172.18, owe: 0 },
      { date: '2026-04-02', code: '80061', desc: 'Cholesterol panel', billed: 62.00, allowed: 13.39, paid: 13.39, owe: 0 },
      { date: '2026-04-16', code: '99213', desc: 'Office visit, established patient', billed: 165.00, allowed: 91.27, paid: 76.27, owe: 15.00 },
    ],
  },
  {
    header: { claim: '2604-90377-02', practice: 'Cascade Heart & Vascular' },
    address: '1801 Ellis St, Bellingham, WA 98225',
    lines: [
      { date: '2026-04-21', code: '93306', desc: 'Heart ultrasound (echocardiogram)', billed: 1140.00, allowed: 218.64, paid: 178.64, owe: 40.00 },
    ],
  },
  {
    header: { claim: '2605-00142-07', practice: 'Bayline Physical Therapy' },
    address: '77 Lakeway Dr, Bellingham, WA 98229',
    lines: [
      { date: '2026-04-24', code: '97161', desc: 'Physical therapy evaluation', billed: 210.00, allowed: 104.36, paid: 84.36, owe: 20.00 },
      { date: '2026-04-24', code: '97110', desc: 'Therapeutic exercises', billed: 88.00, allowed: 31.02, paid: 31.02, owe: 0 },
    ],
  },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Pinecrest Advantage Plus (HMO)',
    member: 'Wendell Okonkwo-Reyes',
    memberId: 'PAP-7102-48865',
  },
  claims: providers.map((provider) => ({ header: { ...provider.header, ...claimTotals(provider.lines) }, lines: provider.lines })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const keys = ['billed', 'allowed', 'paid', 'owe'];
  const all = c.claims.flatMap((claim) => claim.lines);
  const groups = c.claims.map(({ header: claim, lines: items }, i) => `<tr class="prov"><td colspan="5"><b>${esc(claim.practice)}</b>${claim.doctor ? ` &middot; ${esc(claim.doctor)}` : ''}<br><span class="small">${esc(providers[i].address)} &middot; Claim ${esc(claim.claim)}</span></td></tr>
${items.map((item) => `<tr><td class="nowrap">${date(item.date, 'mon')}</td><td>${esc(item.desc)}<br><span class="small">(${esc(item.code)})</span></td>${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n')}
<tr class="sub"><td colspan="2">Total for this provider</td>${keys.map((key) => `<td class="amt">${m(sum(items, key))}</td>`).join('')}</tr>`).join('\n');
  const side = (label, rows) => `<div class="box"><div class="bh">${label}</div><table>${rows.map(([text, value]) => `<tr><td>${text}</td><td class="amt">${value}</td></tr>`).join('')}</table></div>`;
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div>Your Monthly Explanation of Benefits<br><span class="small">for claims processed April 1 &ndash; April 30, 2026 &middot; sent ${date('2026-05-08', 'mon')}</span></div></div>
<div class="member">${esc(h.member)} &middot; Member number ${esc(h.memberId)}</div>
<div class="grid"><div class="main"><h2>Your claims this month</h2>
<table class="claims"><tr><th>Date</th><th>Service</th><th class="amt">Provider's<br>charges</th><th class="amt">Plan's<br>approved amount</th><th class="amt">Plan's<br>share</th><th class="amt">Your<br>share</th></tr>
${groups}
</table>
<p class="small">Your share is what you may owe the provider. If you paid a copay at the visit, subtract it. Your provider can't bill you more than your share for covered services from in-network providers.</p></div>
<div class="side">${side('This month', [["Provider's charges", m(sum(all, 'billed'))], ["Plan's share", m(sum(all, 'paid'))], ['Your share', m(sum(all, 'owe'))]])}
${side('Year to date (2026)', [["Provider's charges", '$6,482.00'], ["Plan's approved amount", '$1,928.47'], ["Plan's share", '$1,713.47'], ['Your share', '$215.00']])}
${side('Maximum out-of-pocket', [['Spent so far', '$215.00'], ['Your yearly limit', '$4,900.00']])}
<p class="small">You have spent $215.00 of your $4,900.00 limit. Once you reach it, we pay 100% of covered services for the rest of 2026.</p></div></div>`;
  return page({
    title: 'Monthly Explanation of Benefits', font, size: '8.5pt', margin: '0.5in 0.55in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2px solid #2b4b2b; padding-bottom: 5pt; } .head div:last-child { text-align: right; font-size: 11pt; }
  .plan { font-size: 15pt; font-weight: bold; color: #2b4b2b; } .small { font-size: 7pt; color: #444; }
  .member { margin: 8pt 0; font-size: 9.5pt; } h2 { font-size: 11pt; margin: 4pt 0; }
  .grid { display: flex; gap: 12pt; } .main { flex: 1; } .side { width: 1.75in; }
  .claims { width: 100%; } .claims th { border-bottom: 1px solid #2b4b2b; vertical-align: bottom; padding: 2pt 3pt; } .claims td { padding: 2pt 3pt; }
  .prov td { background: #e7efe5; padding-top: 4pt; } .sub td { font-weight: bold; border-top: 0.5px solid #2b4b2b; }
  .box { border: 1px solid #2b4b2b; margin-bottom: 8pt; } .bh { background: #2b4b2b; color: #fff; padding: 2pt 5pt; font-weight: bold; }
  .box table { width: 100%; } .box td { padding: 2pt 5pt; }`,
  });
}

export default {
  name: 'advantage-monthly-eob-provider-groups-ytd-sidebar',
  font: 'URW Gothic',
  features: 'senior plan\'s monthly EOB: "Your claims this month" grouped by provider (three claims), a shaded provider row with address and claim number, Provider\'s charges | Plan\'s approved amount | Plan\'s share | Your share, provider totals; a sidebar beside the lines with this month, year-to-date and out-of-pocket boxes; code in parentheses under the service; a period and a sent date, no processed date; "Apr 2, 2026"',
  content,
  layout,
};
