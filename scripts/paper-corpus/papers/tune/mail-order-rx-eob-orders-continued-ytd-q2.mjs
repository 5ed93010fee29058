// A mail-order drug plan's EOB: each shipped order is a claim holding its
// fills as lines; a box of this statement's totals and a year-to-date box
// above the orders, and the second order running onto page 2 under an
// "(continued)" heading before its totals row.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sum, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'deductible', 'copay', 'paid', 'owe'];
const order = (header, when, fills) => {
  const c = eobClaim(header, fills.map(([desc, rx, qty, billed, copay, deductible = 0]) => ({ date: when, desc, billed, allowed: billed, copay, deductible, rx, qty })), KEPT);
  delete c.header.totalAllowed;
  c.lines = c.lines.map(({ rx, qty, ...line }) => line);
  c.fills = fills.map(([, rx, qty]) => ({ rx, qty }));
  return c;
};
const claims = [
  order({ claim: 'MO-26-3318402', patient: 'Leopold Achterhof' }, '2026-05-06', [
    ['Metformin ER 500 mg tablet', '4409127', '180 / 90', 24.30, 0],
    ['Rosuvastatin 20 mg tablet', '4409128', '90 / 90', 31.85, 0],
    ['Insulin glargine-yfgn 100 units/mL pen', '4411906', '15 mL / 90', 612.40, 60.00, 45.00],
  ]),
  order({ claim: 'MO-26-3341177', patient: 'Leopold Achterhof' }, '2026-05-20', [
    ['Empagliflozin 10 mg tablet', '4412233', '90 / 90', 1838.22, 141.00],
    ['Pen needles 32G x 4 mm', '4412234', '200 / 90', 48.90, 15.00],
    ['Losartan potassium 50 mg tablet', '4398410', '90 / 90', 12.60, 0],
    ['Glucose sensor, 14-day', '4412235', '6 / 84', 1124.70, 135.00],
  ]),
];
for (const c of claims) c.header.practice = 'Riverbend Home Delivery Pharmacy';

const content = {
  kind: 'eob',
  header: {
    plan: 'Harborview Rx Plan',
    member: 'Leopold Achterhof',
    memberId: 'HRX7702914455',
    group: 'RX-22871',
    processedDate: '2026-06-02',
  },
  claims,
  ytd: { billed: 8412.66, paid: 7631.21, owe: 781.45 },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const all = c.claims.flatMap((k) => k.lines);
  const head = '<tr><th>Filled</th><th>Drug</th><th>Rx #</th><th>Qty / days</th><th class="amt">Total drug<br>cost</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Plan paid</th><th class="amt">You paid</th></tr>';
  const row = (k, i) => {
    const l = k.lines[i];
    return `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.desc)}</td><td>${esc(k.fills[i].rx)}</td><td>${esc(k.fills[i].qty)}</td><td class="amt">${m(l.billed)}</td><td class="amt">${m(l.deductible)}</td><td class="amt">${m(l.copay)}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td></tr>`;
  };
  const cap = (k, n, more = '') => `<div class="cap"><b>Order ${n}${more}</b> &nbsp; Shipped by ${esc(k.header.practice)} &nbsp;·&nbsp; For ${esc(k.header.patient)} <span class="cn">Claim no. ${esc(k.header.claim)}</span></div>`;
  const tot = (k) => `<tr class="tot"><td colspan="4">Order total</td><td class="amt">${m(k.header.totalBilled)}</td><td class="amt">${m(sum(k.lines, 'deductible'))}</td><td class="amt">${m(sum(k.lines, 'copay'))}</td><td class="amt">${m(k.header.totalPaid)}</td><td class="amt">${m(k.header.totalOwe)}</td></tr>`;
  const [a, b] = c.claims;
  const idx = (k) => k.lines.map((_, i) => i);
  const body = `<div class="lh"><div><div class="nm">${esc(h.plan)}</div><div>Home delivery prescription summary</div></div>
<div class="ids"><div>Member: <b>${esc(h.member)}</b></div><div>Member ID: ${esc(h.memberId)}</div><div>Group: ${esc(h.group)}</div><div>Processed: ${date(h.processedDate, 'month')}</div><div class="pg">Page 1 of 2</div></div></div>
<p class="nb">Explanation of Benefits. This is not a bill. You already paid your share when each order was shipped.</p>
<div class="boxes"><div class="box"><div class="bt">This statement: 2 orders</div><table>
<tr><td>Total drug cost</td><td class="amt">${m(sum(all, 'billed'))}</td></tr><tr><td>Plan paid</td><td class="amt">${m(sum(all, 'paid'))}</td></tr><tr><td>You paid</td><td class="amt">${m(sum(all, 'owe'))}</td></tr></table></div>
<div class="box"><div class="bt">Year to date, 2026</div><table>
<tr><td>Total drug cost</td><td class="amt">${m(c.ytd.billed)}</td></tr><tr><td>Plan paid</td><td class="amt">${m(c.ytd.paid)}</td></tr><tr><td>You paid</td><td class="amt">${m(c.ytd.owe)}</td></tr></table>
<div class="meter">Out-of-pocket so far ${m(c.ytd.owe)} of your ${m(3150)} limit; ${m(cents(3150 - c.ytd.owe))} to go. Deductible ${m(250)}: met.</div></div></div>
<h3>Your orders</h3>
${cap(a, 1)}
<table class="rx">${head}${idx(a).map((i) => row(a, i)).join('\n')}${tot(a)}</table>
${cap(b, 2)}
<table class="rx">${head}${[0, 1].map((i) => row(b, i)).join('\n')}</table>
<div class="more">Order 2 continues on the next page.</div>
<div class="p2"><div class="rh">${esc(h.plan)} · ${esc(h.member)} · ${esc(h.memberId)} <span>Page 2 of 2</span></div>
${cap(b, 2, ' (continued)')}
<table class="rx">${head}${[2, 3].map((i) => row(b, i)).join('\n')}${tot(b)}</table>
<h3>About your copays</h3>
<p>Generic drugs on Tier 1 cost $0.00 for a 90-day supply by home delivery. Your insulin fill in order 1 finished your deductible; after that you paid the Tier 3 copay. If a copay looks wrong, call Member Services at 1-866-555-0190.</p>
<p class="small">Riverbend Home Delivery Pharmacy is the plan's mail-order pharmacy. Quantities are the number of units dispensed over the days the supply should last.</p></div>`;
  return page({
    title: 'Home delivery EOB', font, size: '9pt', body, css: `
  .lh { display: flex; justify-content: space-between; border-bottom: 1.5pt solid #7a3b12; padding-bottom: 4pt; } .nm { font-size: 16pt; font-weight: bold; color: #7a3b12; }
  .ids { text-align: right; font-size: 8.5pt; } .pg { font-size: 7.5pt; color: #555; } .nb { font-weight: bold; }
  .boxes { display: flex; gap: 14pt; } .box { flex: 1; border: 1pt solid #7a3b12; } .bt { background: #f4e6dc; font-weight: bold; padding: 2pt 6pt; }
  .box table { width: 100%; } .box td { padding: 2pt 6pt; } .meter { font-size: 7.8pt; padding: 2pt 6pt 4pt; }
  h3 { font-size: 11pt; color: #7a3b12; margin: 14pt 0 4pt; }
  .cap { background: #7a3b12; color: #fff; padding: 3pt 6pt; margin-top: 10pt; } .cn { float: right; }
  .rx { width: 100%; } .rx th { font-size: 7.8pt; border-bottom: 1pt solid #333; vertical-align: bottom; padding: 2pt 3pt; } .rx td { padding: 3pt 3pt; border-bottom: 0.4pt solid #ccc; }
  .tot td { font-weight: bold; border-top: 1pt solid #333; } .more { font-style: italic; text-align: right; margin-top: 4pt; }
  .p2 { page-break-before: always; } .rh { font-size: 7.5pt; border-bottom: 0.8pt solid #999; } .rh span { float: right; } .small { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'mail-order-rx-eob-orders-continued-ytd-q2',
  font: 'Nimbus Roman',
  features: 'mail-order drug plan EOB: each shipped order a claim under a dark caption (order, pharmacy, patient, claim no. at the right) with its fills as lines (filled date, drug, Rx #, qty/days, total drug cost, deductible, copay, plan paid, you paid) and an order total row; a box of this statement\'s totals beside a year-to-date box with out-of-pocket progress; order 2 broken after two fills and continued on page 2 under a running header; no codes; MM/DD/YY',
  content,
  layout,
};
