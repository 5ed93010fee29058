// A drug plan's monthly EOB: each fill of the month is its own claim and one
// row of the table (no service lines under it), the drug cost split into what
// the plan paid and what the member paid; month and year-to-date totals in
// boxes, the payment stage and the out-of-pocket progress in sentences.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const fill = (claim, pharmacy, when, desc, billed, owe, extra) => ({
  header: { claim, practice: pharmacy },
  lines: [{ date: when, desc, billed, paid: cents(billed - owe), owe }],
  ...extra,
});

const claims = [
  fill('RX2609-004417', 'Carraway Pharmacy #212', '2026-09-03', 'Atorvastatin 40 mg tablet', 18.62, 0.00, { rx: '6630418', qty: '90 / 90' }),
  fill('RX2609-004951', 'Carraway Pharmacy #212', '2026-09-03', 'Lisinopril 10 mg tablet', 9.14, 0.00, { rx: '6630419', qty: '90 / 90' }),
  fill('RX2609-011208', 'NorthStar Mail Service Pharmacy', '2026-09-11', 'Apixaban 5 mg tablet', 1694.37, 47.00, { rx: 'M-2281075', qty: '180 / 90' }),
  fill('RX2609-017733', 'Hollis Drug & Compounding', '2026-09-22', 'Fluticasone 50 mcg nasal spray', 34.80, 11.20, { rx: '104882', qty: '16 g / 30' }),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Keystone Senior Rx (PDP)',
    member: 'Winifred Abernathy',
    memberId: 'KSR90218847',
  },
  claims,
  month: 'September 2026',
  ytd: { billed: 9874.52, paid: 9336.18, owe: 538.34 },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const columns = [
    { head: 'Date filled', value: (claim) => date(claim.lines[0].date, 'mdy') },
    { head: 'Prescription', html: true, value: (claim) => `<b>${esc(claim.lines[0].desc)}</b><br><span class="sm">Rx # ${esc(claim.rx)} &middot; Qty / days ${esc(claim.qty)}</span>` },
    { head: 'Pharmacy', html: true, value: (claim) => `${esc(claim.header.practice)}<br><span class="sm">Claim ${esc(claim.header.claim)}</span>` },
    { head: 'Full cost<br>of drug', cls: 'amt', value: (claim) => m(claim.lines[0].billed) },
    { head: 'Plan<br>paid', cls: 'amt', value: (claim) => m(claim.lines[0].paid) },
    { head: 'You<br>paid', cls: 'amt', value: (claim) => m(claim.lines[0].owe) },
  ];
  const all = (key) => sum(c.claims.map((claim) => claim.lines[0]), key);
  const month = { billed: all('billed'), paid: all('paid'), owe: all('owe') };
  const box = (title, t) => `<div class="box"><div class="bt">${title}</div><table>
<tr><td>Total drug costs</td><td class="amt">${m(t.billed)}</td></tr><tr><td>Paid by the plan</td><td class="amt">${m(t.paid)}</td></tr><tr><td>You paid</td><td class="amt">${m(t.owe)}</td></tr></table></div>`;
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>Prescription Drug Explanation of Benefits</div></div><div class="month">${esc(c.month)}</div></div>
<p class="nb">This notice is not a bill. It shows the prescriptions your plan covered this month.</p>
<table class="id"><tr><td>Member name</td><td><b>${esc(h.member)}</b></td><td>Member number</td><td><b>${esc(h.memberId)}</b></td></tr></table>
<div class="boxes">${box(`This month (${esc(c.month)})`, month)}${box('Year to date (since January 1)', c.ytd)}</div>
<p>You are in the <b>Initial Coverage Stage</b>. You stay in this stage until the amount you pay for the year reaches $2,000.00. So far you have paid $538.34 toward that amount; $1,461.66 remains.</p>
<h3>Your prescriptions this month</h3>
${table(columns, c.claims, { cls: 'rx' })}
<p class="sm">Full cost of drug is the pharmacy's price for the fill, including any dispensing fee. If you filled a prescription we have not received yet, it will be on next month's notice.</p>
<h3>Price changes and formulary changes</h3>
<p class="sm">Apixaban 5 mg tablet: the full cost went up 3.2% since your last fill. No other drugs you take changed in price by more than 5%. No drugs you take were removed from the formulary.</p>`;
  return page({
    title: 'Prescription Drug EOB', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3pt double #3a4a7a; padding-bottom: 4pt; }
  .plan { font-size: 15pt; font-weight: bold; color: #3a4a7a; } .month { font-size: 13pt; font-weight: bold; }
  .nb { font-style: italic; } .id td { padding: 2pt 10pt 2pt 0; }
  .boxes { display: flex; gap: 16pt; margin: 8pt 0; } .box { border: 1pt solid #3a4a7a; flex: 1; } .bt { background: #3a4a7a; color: #fff; padding: 2pt 5pt; font-weight: bold; }
  .box table { width: 100%; } .box td { padding: 2pt 5pt; }
  h3 { font-size: 10pt; margin: 10pt 0 3pt; color: #3a4a7a; }
  .rx { width: 100%; } .rx th { border-bottom: 1pt solid #3a4a7a; vertical-align: bottom; padding: 2pt 4pt; } .rx td { padding: 3pt 4pt; border-bottom: 0.5pt solid #ccc; }
  .sm { font-size: 7.5pt; color: #333; }`,
  });
}

export default {
  name: 'rx-benefit-monthly-fills-stage-boxes-n4',
  font: 'DejaVu Serif',
  features: 'drug plan monthly EOB: each fill a claim as one table row (drug in bold over Rx number and quantity/days, pharmacy over its claim number, full cost / plan paid / you paid); month and year-to-date boxes; payment stage and progress in sentences; no group, no processed date',
  content,
  layout,
};
