// An EOB whose first page is a summary of the period's claims (one row a
// claim, with totals) and whose next page gives each claim's service lines
// with every share in its own column, remark codes explained under each claim.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sum } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns, lines } from '../../html.mjs';

const SHOWN = ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const first = eobClaim({
  claim: '2026-0311-448120',
  patient: 'Marguerite Okafor',
  practice: 'Lindenfield Orthopedic Associates',
  doctor: 'Paul Rasmussen, DO',
  npi: '1457720938',
  network: 'In network',
  payee: 'Lindenfield Orthopedic Associates',
  checkNo: '00418827',
  remarks: 'D1 Amount applied to your annual deductible. C3 Your coinsurance share (20%) for this service.',
}, [
  { date: '2026-02-23', code: '99204', desc: 'Office visit, new patient', billed: 365.00, allowed: 211.48, deductible: 211.48, reasonCodes: 'D1' },
  { date: '2026-02-23', code: '73562', desc: 'X-ray knee, 3 views', billed: 148.00, allowed: 52.16, coinsurance: 10.43, reasonCodes: 'C3' },
  { date: '2026-02-23', code: '20610', desc: 'Injection, major joint', billed: 225.00, allowed: 96.70, coinsurance: 19.34, reasonCodes: 'C3' },
], SHOWN);

const second = eobClaim({
  claim: '2026-0318-102957',
  patient: 'Tobias Okafor',
  practice: 'Westmere Pediatric Group',
  doctor: 'Ines Valdivia, MD',
  npi: '1780334562',
  network: 'In network',
  payee: 'Westmere Pediatric Group',
  checkNo: '00419302',
  remarks: 'P1 Preventive care paid in full. CP Office visit copay applies.',
}, [
  { date: '2026-03-05', code: '99393', desc: 'Preventive visit, age 5-11', billed: 260.00, allowed: 158.22, reasonCodes: 'P1' },
  { date: '2026-03-05', code: '90715', desc: 'Tdap vaccine', billed: 72.00, allowed: 41.15, reasonCodes: 'P1' },
  { date: '2026-03-05', code: '99213', modifiers: '25', desc: 'Office visit, established', billed: 180.00, allowed: 98.60, copay: 30.00, reasonCodes: 'CP' },
], SHOWN);

const content = {
  kind: 'eob',
  header: {
    plan: 'Cordovan Health Plan',
    member: 'Marguerite Okafor',
    memberId: 'CHP 310 448 207',
    group: '0077215-A',
    processedDate: '2026-03-20',
  },
  claims: [first, second],
  statementDate: '2026-03-24',
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const plain = (value) => money(value);
  const summaryCols = [
    { head: 'Claim number', value: (claim) => claim.header.claim },
    { head: 'Patient', value: (claim) => claim.header.patient },
    { head: 'Provider', value: (claim) => claim.header.practice },
    { head: 'Service date', value: (claim) => date(claim.lines[0].date, 'mdy') },
    { head: 'Billed', cls: 'amt', value: (claim) => m(claim.header.totalBilled) },
    { head: 'Plan paid', cls: 'amt', value: (claim) => m(claim.header.totalPaid) },
    { head: 'Your share', cls: 'amt', value: (claim) => m(claim.header.totalOwe) },
    { head: 'Detail on', value: () => 'page 2' },
  ];
  const all = (key) => sum(c.claims.map((claim) => claim.header), key);
  const summaryTotal = { html: `<tr class="tot"><td colspan="4">Totals for this statement</td><td class="amt">${m(all('totalBilled'))}</td><td class="amt">${m(all('totalPaid'))}</td><td class="amt">${m(all('totalOwe'))}</td><td></td></tr>` };
  const lineCols = [
    { head: 'Date of<br>service', value: (item) => date(item.date, 'mdy') },
    { head: 'Service', value: (item) => item.desc },
    { head: 'Code', value: (item) => (item.modifiers ? `${item.code} ${item.modifiers}` : item.code) },
    ...amountColumns([['Amount<br>billed', 'billed'], ['Network<br>savings', 'discount'], ['Allowed<br>amount', 'allowed'], ['Deductible', 'deductible'],
      ['Copay', 'copay'], ['Co-<br>insurance', 'coinsurance'], ['Plan<br>paid', 'paid'], ['Your<br>share', 'owe']], plain),
    { head: 'Remark', value: (item) => item.reasonCodes },
  ];
  const detail = (claim) => {
    const ch = claim.header;
    const totals = Object.fromEntries(SHOWN.map((key) => [key, sum(claim.lines, key)]));
    const total = { html: `<tr class="tot"><td colspan="3">Claim total</td>${amountCells(totals, SHOWN, plain)}<td></td></tr>` };
    const remarks = ch.remarks.split(/(?= [A-Z][A-Z0-9] )/).map((text) => text.trim());
    return `<div class="claim">
<div class="cap">Claim ${esc(ch.claim)}</div>
<table class="facts"><tr><td><span>Patient</span>${esc(ch.patient)}</td><td><span>Provider</span>${esc(ch.practice)}</td><td><span>Treating provider</span>${esc(ch.doctor)}</td></tr>
<tr><td><span>Provider NPI</span>${esc(ch.npi)}</td><td><span>Network status</span>${esc(ch.network)}</td><td><span>Payment</span>Check ${esc(ch.checkNo)} to ${esc(ch.payee)}</td></tr></table>
${table(lineCols, [...claim.lines, total], { cls: 'lines' })}
<div class="rmk"><b>Remarks:</b> ${remarks.map((text) => esc(text)).join('<br>')}</div>
</div>`;
  };
  const top = `<div class="mast"><div class="logo">${esc(h.plan)}</div><div class="doc">Explanation of Benefits<div>THIS IS NOT A BILL</div></div></div>
<div class="ids"><div>${lines([h.member, '2208 Carrow Lane', 'Dayton, OH 45419'])}</div>
<table class="idt"><tr><td>Member</td><td>${esc(h.member)}</td></tr><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr>
<tr><td>Statement date</td><td>${date(c.statementDate, 'month')}</td></tr><tr><td>Claims processed</td><td>${date(h.processedDate, 'month')}</td></tr></table></div>`;
  const body = `<section class="sheet">${top}
<h2>Summary of claims</h2>
<p>We processed ${c.claims.length} claims for your family. The detail of each claim follows on the next page.</p>
${table(summaryCols, [...c.claims, summaryTotal], { cls: 'sum' })}
<div class="meter"><b>Your 2026 deductible:</b> $211.48 of $1,500.00 met (individual). <b>Out-of-pocket:</b> $241.25 of $4,000.00 met.</div>
<p class="small">Questions? Call Member Services at 1-866-555-0142 (TTY 711), 8 a.m. to 8 p.m. You may appeal any decision within 180 days of the date you receive this statement.</p>
<div class="foot">Page 1 of 2</div></section>
<section class="sheet"><div class="run">${esc(h.plan)} &middot; Explanation of Benefits &middot; ${esc(h.member)} &middot; ${esc(h.memberId)}</div>
<h2>Claim detail</h2>
${c.claims.map(detail).join('\n')}
<div class="foot">Page 2 of 2</div></section>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  .sheet + .sheet { break-before: page; }
  .mast { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2pt solid #6b2d2d; padding-bottom: 4pt; }
  .logo { font-size: 17pt; font-weight: bold; color: #6b2d2d; } .doc { text-align: right; font-size: 12pt; } .doc div { font-size: 8pt; letter-spacing: 1pt; }
  .ids { display: flex; justify-content: space-between; margin: 12pt 0; } .idt td { padding: 1pt 6pt; } .idt td:first-child { color: #555; }
  h2 { font-size: 11pt; margin: 12pt 0 4pt; color: #6b2d2d; }
  .sum { width: 100%; } .sum th { background: #efe6e0; padding: 3pt; } .sum td { padding: 3pt; border-bottom: 0.5pt solid #ccc; }
  .tot td { font-weight: bold; border-top: 1pt solid #000; }
  .meter { margin: 10pt 0; padding: 5pt; border: 0.5pt solid #999; } .small { font-size: 7.5pt; }
  .foot { text-align: right; font-size: 7.5pt; margin-top: 14pt; } .run { font-size: 7.5pt; border-bottom: 0.5pt solid #999; padding-bottom: 2pt; }
  .claim { margin-bottom: 14pt; } .cap { font-weight: bold; background: #6b2d2d; color: #fff; padding: 2pt 4pt; }
  .facts { width: 100%; margin: 3pt 0; } .facts td { padding: 2pt 4pt; width: 33%; } .facts span { display: block; font-size: 7pt; color: #666; }
  .lines { width: 100%; } .lines th { border-bottom: 1pt solid #6b2d2d; vertical-align: bottom; padding: 2pt; font-size: 7.5pt; } .lines td { padding: 2pt; }
  .rmk { margin-top: 4pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'eob-summary-page-then-claim-detail-n4',
  font: 'Nimbus Roman',
  features: 'page 1 a summary of claims (one row a claim with patient, provider, date, billed, plan paid, your share, a "page 2" pointer) and its totals; page 2 each claim under a dark caption with facts in small labels over values and its lines with every share',
  content,
  layout,
};
