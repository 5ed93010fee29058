// A senior advantage plan's monthly summary: the month's and the year's
// totals side by side in a strip at the top, then one card per claim with its
// own claim number, provider, payee and totals, and lettered notes under
// each card. Only the charged, approved, plan-paid and your-share columns.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sum } from '../../amounts.mjs';
import { page, table, amountColumns } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'paid', 'owe'];
const claimOf = (header, items) => eobClaim(header, items, AMOUNTS);

const claims = [
  claimOf({
    claim: 'H26-1006-448170', practice: 'Lakeview Internal Medicine', doctor: 'Priya Nandakumar, MD', network: 'In network',
    payee: 'Lakeview Internal Medicine', remarks: 'A This is your office visit copay. B Lab draws at your doctor\'s office have no copay.',
  }, [
    { date: '2026-10-06', code: '99214', desc: 'Office visit, established patient, moderate', billed: 212.00, allowed: 128.40, copay: 15.00, reasonCodes: 'A' },
    { date: '2026-10-06', code: '36415', desc: 'Collection of venous blood', billed: 18.00, allowed: 3.00, reasonCodes: 'B' },
  ]),
  claimOf({
    claim: 'H26-1015-519326', practice: 'Crestmoor Imaging Associates', doctor: 'Tobias Wren, MD', network: 'In network',
    payee: 'Crestmoor Imaging Associates', remarks: 'C Your plan charges a $20.00 copay for each diagnostic X-ray visit.',
  }, [
    { date: '2026-10-14', code: '71046', desc: 'Chest X-ray, 2 views', billed: 186.00, allowed: 38.72, copay: 20.00, reasonCodes: 'C' },
  ]),
  claimOf({
    claim: 'H26-1027-602254', practice: 'Harborline Physical Therapy', doctor: 'Renata Colborne, PT', network: 'Out of network',
    payee: 'Harriet L. Okafor', remarks: 'D This provider is not in the plan\'s network. We paid you; you pay the provider. E Your out-of-network coinsurance is 40%.',
  }, [
    { date: '2026-10-20', code: '97161', desc: 'Physical therapy evaluation, low complexity', billed: 175.00, allowed: 101.15, coinsurance: 40.46, reasonCodes: 'D, E' },
    { date: '2026-10-20', code: '97110', desc: 'Therapeutic exercise, each 15 minutes', billed: 130.00, allowed: 58.90, coinsurance: 23.56, reasonCodes: 'E' },
  ]),
];

const content = {
  kind: 'eob',
  header: { plan: 'Silverline Advantage Plus (HMO-POS)', member: 'Harriet L. Okafor', memberId: 'SLV80417723' },
  claims,
  year: { paid: 2411.87, share: 386.40, maxOop: 4900.00 },
};

function layout(c, font) {
  const m = (value) => money(value, { dollar: true });
  const all = c.claims.flatMap((claim) => claim.lines);
  const month = { billed: sum(all, 'billed'), paid: sum(all, 'paid'), owe: sum(all, 'owe') };
  const columns = [
    { head: 'Service', html: true, value: (item) => `<b>${esc(item.desc)}</b><br><span class="sm">${esc(date(item.date, 'mon'))} &middot; ${esc(item.code)}</span>` },
    ...amountColumns([['Provider<br>charged', 'billed'], ['Plan<br>approved', 'allowed'], ['Plan<br>paid', 'paid'], ['Your<br>share', 'owe']], m),
    { head: 'See<br>notes', cls: 'nt', value: (item) => item.reasonCodes },
  ];
  const card = (claim, i) => {
    const h = claim.header;
    const total = { html: `<tr class="tot"><td>Claim total</td><td class="amt">${m(h.totalBilled)}</td><td class="amt">${m(h.totalAllowed)}</td><td class="amt">${m(h.totalPaid)}</td><td class="amt">${m(h.totalOwe)}</td><td></td></tr>` };
    const notes = h.remarks.split(/ (?=[A-E] )/).map((note) => `<div><b>${esc(note.slice(0, 1))}</b> ${esc(note.slice(2))}</div>`).join('');
    return `<div class="card"><div class="ch"><div><span class="num">${i + 1}</span><b>${esc(h.practice)}</b><br>
<span class="sm">${esc(h.doctor)} &middot; ${esc(h.network)}</span></div><div class="r">Claim number<br><b>${esc(h.claim)}</b></div></div>
${table(columns, [...claim.lines, total], { cls: 'svc' })}
<div class="foot"><div class="notes">${notes}</div><div class="pay">Payment sent to:<br><b>${esc(h.payee)}</b></div></div></div>`;
  };
  const left = Math.round((c.year.maxOop - c.year.share) * 100) / 100;
  const body = `<div class="top"><div class="logo">${esc(c.header.plan)}</div><div class="ttl">Monthly Summary of Your Claims<br><span>Explanation of Benefits for October 2026 &mdash; this is not a bill</span></div></div>
<div class="who"><div><span class="sm">Member</span><br><b>${esc(c.header.member)}</b><br>1418 Quarry Hill Rd, Apt 3<br>Fairmount, OH 44709</div>
<div><span class="sm">Member ID</span><br><b>${esc(c.header.memberId)}</b></div><div><span class="sm">Claims in this summary</span><br><b>${c.claims.length}</b></div></div>
<table class="strip"><tr><th></th><th class="amt">October 2026</th><th class="amt">Year to date (Jan 1 &ndash; Oct 31)</th></tr>
<tr><td>Providers charged</td><td class="amt">${m(month.billed)}</td><td class="amt">${m(8904.35)}</td></tr>
<tr><td>We paid</td><td class="amt">${m(month.paid)}</td><td class="amt">${m(c.year.paid)}</td></tr>
<tr><td>Your share</td><td class="amt">${m(month.owe)}</td><td class="amt">${m(c.year.share)}</td></tr></table>
<p class="moop">You have paid ${m(c.year.share)} toward your ${m(c.year.maxOop)} in-network out-of-pocket maximum for 2026. ${m(left)} left before we pay 100% of covered in-network services.</p>
<h3>Your claims this month</h3>
${c.claims.map(card).join('\n')}
<p class="fine">Your share is what you may owe the provider. If you paid at the visit, you may already be paid up. To ask for an appeal, call Member Services at 1-800-555-0148 (TTY 711), 8 a.m. to 8 p.m., seven days a week, within 65 days of the date of this summary.</p>`;
  return page({
    title: 'Monthly Summary', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2pt solid #5a3b8c; padding-bottom: 4pt; }
  .logo { font-size: 14pt; font-weight: bold; color: #5a3b8c; width: 45%; } .ttl { text-align: right; font-size: 12pt; font-weight: bold; } .ttl span { font-size: 8.5pt; font-weight: normal; }
  .who { display: flex; gap: 36pt; margin: 8pt 0; } .sm { font-size: 7.5pt; color: #555; }
  .strip { width: 70%; margin: 4pt 0; } .strip th { border-bottom: 1px solid #5a3b8c; padding: 2pt 6pt; } .strip td { padding: 2pt 6pt; border-bottom: 0.5pt dotted #aaa; }
  .moop { background: #eee8f5; padding: 4pt 6pt; }
  h3 { color: #5a3b8c; margin: 10pt 0 4pt; }
  .card { border: 1pt solid #999; border-radius: 4pt; margin: 0 0 8pt; padding: 5pt 6pt; page-break-inside: avoid; }
  .ch { display: flex; justify-content: space-between; margin-bottom: 4pt; } .ch .r { text-align: right; }
  .num { display: inline-block; background: #5a3b8c; color: #fff; border-radius: 7pt; width: 13pt; text-align: center; margin-right: 5pt; }
  .svc { width: 100%; } .svc th { border-bottom: 1px solid #333; vertical-align: bottom; padding: 2pt; } .svc td { padding: 2pt; } .nt { text-align: center; }
  .tot td { border-top: 1px solid #333; font-weight: bold; }
  .foot { display: flex; justify-content: space-between; margin-top: 4pt; font-size: 7.5pt; } .notes { width: 70%; } .pay { text-align: right; }
  .fine { font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'advantage-monthly-ytd-strip-claim-cards-m4',
  font: 'C059',
  features: 'senior advantage plan monthly summary: month and year-to-date totals strip, out-of-pocket maximum in a sentence; one rounded card per claim with a numbered badge, practice, doctor, network and claim number; the service name bold over "Oct 6, 2026 · code"; Provider charged / Plan approved / Plan paid / Your share; lettered notes and payee under each card; an out-of-network claim paid to the member',
  content,
  layout,
};
