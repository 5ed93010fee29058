// A Medicare Advantage plan's monthly claims summary: a month and
// year-to-date table of totals and out-of-pocket progress on page 1, then each
// claim opened by a shaded line (provider, claim number, processed date,
// network) over its services, "Service provided (code)" with the code in
// parentheses after the name; the second claim breaks after two services and
// goes on under "continued" on page 2. Notes are letters explained once at
// the end; the claim total row sits under each claim's services.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'paid', 'owe'];
const NOTES = {
  A: 'This service is covered in full when you see a network provider.',
  B: 'Your copayment for outpatient imaging is $100.00 a day.',
  C: 'Contrast given with an imaging test is paid with the test. You pay nothing more for it.',
  D: 'You used your point-of-service benefit for an out-of-network provider. You pay 20% coinsurance.',
};
const raw = [
  { header: { claim: '26281-0447190', practice: 'Pinewick Family Medicine', doctor: 'Anselm Varga, MD', network: 'In network', processedDate: '2026-10-08' },
    items: [
      { date: '2026-10-02', code: 'G0439', desc: 'Annual wellness visit, subsequent', billed: 245.00, allowed: 170.40, reasonCodes: 'A' },
      { date: '2026-10-02', code: '99214', modifiers: '25', desc: 'Office visit, established patient', billed: 210.00, allowed: 131.20 },
      { date: '2026-10-02', code: '36415', desc: 'Blood draw', billed: 18.00, allowed: 3.00, reasonCodes: 'A' },
    ] },
  { header: { claim: '26285-1103362', practice: 'Lakeshore Regional Hospital', network: 'In network', processedDate: '2026-10-19' },
    items: [
      { date: '2026-10-09', code: '74177', desc: 'CT scan of abdomen and pelvis with contrast', billed: 2480.00, allowed: 412.36, copay: 100.00, reasonCodes: 'B' },
      { date: '2026-10-09', code: '96374', desc: 'Injection into a vein, single', billed: 320.00, allowed: 61.80 },
      { date: '2026-10-09', code: 'Q9967', desc: 'Contrast material, per ml', billed: 150.00, allowed: 0.00, reasonCodes: 'C' },
    ] },
  { header: { claim: '26290-0088415', practice: 'Northbay Heart Associates', doctor: 'Farah Elmasri, MD', network: 'Out of network', processedDate: '2026-10-27' },
    items: [
      { date: '2026-10-20', code: '99204', desc: 'Office visit, new patient', billed: 380.00, allowed: 169.50, coinsurance: 33.90, reasonCodes: 'D' },
      { date: '2026-10-20', code: '93000', desc: 'Electrocardiogram (EKG), complete', billed: 95.00, allowed: 16.90, coinsurance: 3.38, reasonCodes: 'D' },
    ] },
];
const claims = raw.map(({ header, items }) => {
  const claim = eobClaim(header, items, KEPT);
  const used = [...new Set(items.map((item) => item.reasonCodes).filter(Boolean))].sort();
  if (used.length) claim.header.remarks = used.map((code) => `${code} ${NOTES[code]}`).join(' ');
  return claim;
});

const content = {
  kind: 'eob',
  header: { plan: 'Cedar Lantern Medicare Advantage Choice (HMO-POS)', member: 'Ruth-Ellen Castellano', memberId: 'CL8204417601' },
  claims,
};

const m = (v) => money(v, { comma: true, dollar: true });
const HEAD = `<tr><th>Service provided (code)</th><th>Date of service</th><th class="amt">Amount the<br>provider charged</th><th class="amt">Plan-approved<br>amount</th>
<th class="amt">Plan's share</th><th class="amt">Your share</th><th class="c">See<br>notes</th></tr>`;
const row = (it) => `<tr><td>${esc(it.desc)} (${esc(it.code)}${it.modifiers ? `-${esc(it.modifiers)}` : ''})</td><td>${date(it.date, 'mdy')}</td>
<td class="amt">${m(it.billed)}</td><td class="amt">${m(it.allowed)}</td><td class="amt">${m(it.paid)}</td><td class="amt">${m(it.owe)}</td><td class="c">${esc(it.reasonCodes || '')}</td></tr>`;
const bar = (claim, n, more = '') => {
  const h = claim.header;
  const who = h.doctor ? `${esc(h.doctor)}, ${esc(h.practice)}` : esc(h.practice);
  return `<div class="bar"><div><b>Claim ${n}${more}</b> · ${who} · ${h.network === 'In network' ? 'In-network provider' : 'Out-of-network provider'}</div><span>Claim number ${esc(h.claim)} · Processed ${date(h.processedDate, 'mdy')}</span></div>`;
};
const total = (h) => `<tr class="tot"><td colspan="2">Claim total</td><td class="amt">${m(h.totalBilled)}</td><td class="amt">${m(h.totalAllowed)}</td><td class="amt">${m(h.totalPaid)}</td><td class="amt">${m(h.totalOwe)}</td><td></td></tr>`;
const table = (rows) => `<table class="svc"><thead>${HEAD}</thead><tbody>${rows}</tbody></table>`;

function layout(c, font) {
  const h = c.header;
  const [one, two, three] = c.claims;
  const month = { billed: 0, paid: 0, owe: 0 };
  for (const claim of c.claims) {
    month.billed += claim.header.totalBilled; month.paid += claim.header.totalPaid; month.owe += claim.header.totalOwe;
  }
  const ytd = { billed: 9836.40, paid: 3127.77, owe: 1208.35 };
  const run = (n) => `<div class="run">${esc(h.member)} · Explanation of Benefits for October 2026 · Page ${n} of 2</div>`;
  const body = `<div class="top"><div><div class="logo">Cedar Lantern <span>Medicare Advantage</span></div>
<div class="title">Your Part C Explanation of Benefits (EOB)</div><div>For medical claims we processed from October 1 to October 31, 2026</div>
<div class="nb">THIS IS NOT A BILL</div></div>
<table class="card"><tr><td>Member name</td><td>${esc(h.member)}</td></tr><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Plan</td><td>${esc(h.plan)}</td></tr><tr><td>Contract/PBP</td><td>H4821-007</td></tr></table></div>
<div class="addr">RUTH-ELLEN CASTELLANO<br>1840 W HARBOR VIEW DR APT 12<br>TRAVERSE CITY MI 49684-3317</div>
<h2>Section 1: Summary of your medical claims</h2>
<table class="summ"><tr><th></th><th class="amt">Amount providers charged</th><th class="amt">Plan's share</th><th class="amt">Your share</th></tr>
<tr><td>Total for October 2026</td><td class="amt">${m(month.billed)}</td><td class="amt">${m(month.paid)}</td><td class="amt">${m(month.owe)}</td></tr>
<tr><td>Total for 2026 (January 1 to October 31)</td><td class="amt">${m(ytd.billed)}</td><td class="amt">${m(ytd.paid)}</td><td class="amt">${m(ytd.owe)}</td></tr></table>
<p class="oop">Your share so far this year is ${m(ytd.owe)}. Once your share for covered medical services reaches $5,900.00 in network
($8,500.00 in and out of network combined), you pay nothing more for covered services for the rest of 2026.</p>
<h2>Your 2026 benefits so far</h2>
<table class="ben"><tr><th>Benefit</th><th>What you have used</th><th>What is left</th></tr>
<tr><td>Dental (preventive and comprehensive)</td><td>$410.00 of your $1,500.00 allowance</td><td>$1,090.00</td></tr>
<tr><td>Over-the-counter items card</td><td>$180.00 of $300.00 (resets each quarter)</td><td>$120.00</td></tr>
<tr><td>Eyewear</td><td>$0.00 of $200.00</td><td>$200.00</td></tr>
<tr><td>Fitness program visits</td><td>41 visits</td><td>No limit</td></tr></table>
<div class="tip"><b>Did you know?</b> Your flu shot and your annual wellness visit cost you $0.00 at a network provider. Remember to bring
your member ID card to every visit, and tell the front desk if you have moved.</div>
<h2>Section 2: Your medical claims in detail</h2>
${bar(one, 1)}${table(one.lines.map(row).join('') + total(one.header))}
${bar(two, 2)}${table(two.lines.slice(0, 2).map(row).join(''))}
<div class="cont">Claim 2 continues on the next page.</div>
<div class="pb"></div>
${run(2)}
${bar(two, 2, ' (continued)')}${table(two.lines.slice(2).map(row).join('') + total(two.header))}
${bar(three, 3)}${table(three.lines.map(row).join('') + total(three.header))}
<h2>Section 3: Notes about your claims</h2>
<table class="notes">${Object.entries(NOTES).map(([k, v]) => `<tr><td class="k">${k}</td><td>${esc(v)}</td></tr>`).join('')}</table>
<h2>Section 4: What to do if you disagree</h2>
<p>If you think we made a mistake, you can ask for an appeal. You must ask within 65 days of the date of this notice. Call Member Services at
1-866-555-0190 (TTY 711), 8 a.m. to 8 p.m., seven days a week, or write to Cedar Lantern Health Plans, Appeals Unit, PO Box 22014,
Lansing, MI 48909. Network providers cannot bill you more than your share shown above.</p>
<div class="foot">H4821_EOB26_C · Member ID ${esc(h.memberId)} · Questions? 1-866-555-0190 (TTY 711)</div>
<p class="fine">Cedar Lantern Medicare Advantage is an HMO-POS plan with a Medicare contract. Enrollment depends on contract renewal. H4821_EOB26_C</p>`;
  return page({
    title: 'Part C EOB', font, size: '8.5pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; } .logo { font-size: 15pt; font-weight: bold; color: #6b2d0e; } .logo span { font-weight: normal; color: #000; }
  .title { font-size: 12pt; font-weight: bold; margin-top: 4pt; } .nb { margin-top: 4pt; font-weight: bold; border: 1.5px solid #000; display: inline-block; padding: 1pt 6pt; }
  .card { border: 1px solid #6b2d0e; border-radius: 6pt; width: 3in; } .card td { padding: 1pt 5pt; } .card td:first-child { color: #555; font-size: 7.5pt; }
  .addr { margin: 10pt 0 6pt; }
  h2 { font-size: 10pt; color: #6b2d0e; border-bottom: 2px solid #6b2d0e; margin: 10pt 0 4pt; }
  .summ { width: 100%; } .summ th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 4pt; } .summ td { padding: 2pt 4pt; border-bottom: 1px solid #ccc; }
  .oop { font-size: 8pt; } .bar { background: #f1e2d6; padding: 3pt 5pt; margin-top: 8pt; display: flex; justify-content: space-between; } .bar span { font-size: 7.5pt; }
  .svc { width: 100%; } .svc th { font-size: 7.5pt; vertical-align: bottom; border-bottom: 1px solid #000; padding: 2pt 4pt; } .svc td { padding: 2pt 4pt; border-bottom: 1px solid #ddd; }
  .svc .tot td { font-weight: bold; border-top: 1px solid #000; } .c { text-align: center; }
  .cont { font-style: italic; text-align: right; font-size: 7.5pt; margin-top: 3pt; }
  .run { font-size: 7pt; color: #555; border-bottom: 1px solid #999; padding-bottom: 2pt; text-align: right; }
  .foot { position: fixed; bottom: 0; left: 0; right: 0; font-size: 6.5pt; color: #555; border-top: 1px solid #999; padding-top: 2pt; }
  .ben { width: 100%; } .ben th { border-bottom: 1px solid #000; padding: 1pt 4pt; } .ben td { padding: 1pt 4pt; border-bottom: 1px solid #ddd; }
  .tip { margin-top: 6pt; background: #f6efe8; border-left: 4px solid #6b2d0e; padding: 4pt 6pt; font-size: 8pt; }
  .pb { break-after: page; } .notes td { padding: 1pt 4pt; } .notes .k { font-weight: bold; } .fine { font-size: 7pt; color: #444; }`,
  });
}

export default {
  name: 'advantage-monthly-summary-claim-split-notes-t3',
  font: 'Liberation Sans',
  features: 'Medicare Advantage monthly claims summary with a claim split over two pages',
  content,
  layout,
};
