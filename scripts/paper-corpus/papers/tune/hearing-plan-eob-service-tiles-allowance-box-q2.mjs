// A hearing benefit plan's EOB for one claim: each service a tile in a grid
// of two, its figures as small labels over values; the claim's totals in a
// box beside the member facts; the benefit period's hearing-aid allowance
// used and left in a box of its own, amounts that are no lines.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const services = [
  { date: '2026-02-10', code: '92557', desc: 'Comprehensive hearing evaluation', billed: 185.00, allowed: 120.00, copay: 20.00 },
  { date: '2026-02-24', code: 'V5261', desc: 'Hearing aids, digital, binaural, behind the ear', billed: 4800.00, allowed: 2500.00, notCovered: 1600.00, reasonCodes: 'H14' },
  { date: '2026-02-24', code: 'V5160', desc: 'Dispensing fee, binaural', billed: 400.00, allowed: 250.00 },
  { date: '2026-03-17', code: 'V5020', desc: 'Conformity evaluation (follow-up fitting)', billed: 95.00, allowed: 60.00 },
];
const claim = eobClaim({
  claim: '2026HB0417736',
  patient: 'Margarethe Solvik',
  practice: 'Tidewater Audiology Associates',
  doctor: 'Lena Voskuijlen, AuD',
  npi: '1629384751',
  network: 'In network',
  payee: 'Tidewater Audiology Associates',
  checkNo: 'EFT 8830271',
  remarks: 'H14 The hearing aid charge is more than your plan allowance for this benefit period. You may be billed the amount over the allowance.',
}, services, ['billed', 'discount', 'allowed', 'notCovered', 'copay', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Crescent Hearing Benefits',
    member: 'Arvid Solvik',
    memberId: 'CHB-550283196',
    group: 'PT-40172',
    processedDate: '2026-03-30',
    appealAddress: 'Crescent Hearing Benefits, Member Appeals, 77 Harbor Point Road, Norfolk, VA 23510',
  },
  claims: [claim],
  allowance: { total: 2500.00, used: 2500.00, left: 0.00, period: 'January 1, 2026 to December 31, 2028' },
};

function layout(c, font) {
  const h = c.header;
  const k = c.claims[0].header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const fig = (label, value, cls = '') => `<div class="f ${cls}"><div class="lb">${label}</div><div>${value}</div></div>`;
  const tile = (l, i) => `<div class="tile"><div class="tt"><span class="n">${i + 1}</span> ${esc(l.desc)}</div>
<div class="sub">${date(l.date, 'month')} &nbsp;·&nbsp; Code ${esc(l.code)}${l.reasonCodes ? ` &nbsp;·&nbsp; Note ${esc(l.reasonCodes)}` : ''}</div>
<div class="figs">${fig('Amount billed', m(l.billed))}${fig('Network savings', m(l.discount))}${fig('Plan allowance', m(l.allowed))}
${fig('Over allowance', m(l.notCovered))}${fig('Copay', m(l.copay))}${fig('Plan paid', m(l.paid), 'pp')}${fig('You owe', m(l.owe), 'yo')}</div></div>`;
  const body = `<div class="lh"><div class="logo">${esc(h.plan)}</div><div class="ti">Explanation of Benefits<div class="nb">THIS IS NOT A BILL</div></div></div>
<div class="row"><div class="facts"><table>
<tr><td>Member</td><td>${esc(h.member)}</td><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Patient</td><td>${esc(k.patient)}</td><td>Group</td><td>${esc(h.group)}</td></tr>
<tr><td>Provider</td><td>${esc(k.practice)}</td><td>Claim number</td><td>${esc(k.claim)}</td></tr>
<tr><td>Audiologist</td><td>${esc(k.doctor)}</td><td>Provider NPI</td><td>${esc(k.npi)}</td></tr>
<tr><td>Network status</td><td>In network</td><td>Date processed</td><td>${date(h.processedDate, 'month')}</td></tr></table></div>
<div class="sum"><div class="st">Claim totals</div><table>
<tr><td>Total billed</td><td class="amt">${m(k.totalBilled)}</td></tr>
<tr><td>Total plan allowance</td><td class="amt">${m(k.totalAllowed)}</td></tr>
<tr><td>Total plan paid</td><td class="amt">${m(k.totalPaid)}</td></tr>
<tr class="yo"><td>Total you owe</td><td class="amt">${m(k.totalOwe)}</td></tr></table></div></div>
<h2>Services on this claim</h2>
<div class="grid">${c.claims[0].lines.map(tile).join('\n')}</div>
<div class="row2"><div class="ytd"><div class="st">Your hearing aid allowance</div>
<div class="per">Benefit period ${esc(c.allowance.period)}</div>
<table><tr><th>Allowance</th><th>Used</th><th>Left</th></tr><tr><td>${m(c.allowance.total)}</td><td>${m(c.allowance.used)}</td><td>${m(c.allowance.left)}</td></tr></table>
<div class="per">Hearing exams: 1 of 1 used this calendar year.</div></div>
<div class="pay"><b>Payment</b><br>Paid to: ${esc(k.payee)}<br>Payment number: ${esc(k.checkNo)}<br>Amount: ${m(k.totalPaid)}</div></div>
<h2>What the notes mean</h2>
<p>${esc(k.remarks)}</p>
<p class="small">If you disagree with this decision, you may ask for a review within 180 days of the date processed. Write to ${esc(h.appealAddress)}, or call 1-800-555-0128 (TTY 711).</p>`;
  return page({
    title: 'Hearing benefits EOB', font, size: '8.6pt', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: center; background: #233d5c; color: #fff; padding: 6pt 10pt; }
  .logo { font-size: 14pt; font-weight: bold; } .ti { text-align: right; font-size: 11pt; } .nb { font-size: 7.5pt; letter-spacing: 1pt; }
  .row { display: flex; gap: 14pt; margin-top: 10pt; } .facts { flex: 1; } .facts td { padding: 2pt 6pt 2pt 0; } .facts td:nth-child(odd) { color: #555; font-size: 7.8pt; }
  .sum { width: 190pt; border: 1.2pt solid #233d5c; } .st { background: #dfe7f0; font-weight: bold; padding: 2pt 6pt; }
  .sum table { width: 100%; } .sum td { padding: 2pt 6pt; } .sum .yo td { font-weight: bold; border-top: 1pt solid #233d5c; }
  h2 { font-size: 10.5pt; color: #233d5c; margin: 12pt 0 4pt; border-bottom: 0.8pt solid #233d5c; }
  .grid { display: grid; grid-template-columns: 1fr 1fr; gap: 8pt; }
  .tile { border: 0.8pt solid #9fb1c6; border-radius: 5pt; padding: 5pt 7pt; } .tt { font-weight: bold; } .n { background: #233d5c; color: #fff; padding: 0 4pt; border-radius: 3pt; }
  .sub { font-size: 7.8pt; color: #444; margin: 2pt 0 4pt; } .figs { display: grid; grid-template-columns: repeat(4, 1fr); gap: 3pt 6pt; }
  .lb { font-size: 6.5pt; color: #666; } .pp, .yo { font-weight: bold; }
  .row2 { display: flex; gap: 14pt; margin-top: 10pt; } .ytd { border: 1pt solid #9fb1c6; flex: 1; } .ytd table { margin: 2pt 6pt; } .ytd td, .ytd th { padding: 1pt 14pt 1pt 0; }
  .per { padding: 2pt 6pt; font-size: 7.8pt; } .pay { width: 190pt; border: 1pt solid #9fb1c6; padding: 4pt 6pt; }
  .small { font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'hearing-plan-eob-service-tiles-allowance-box-q2',
  font: 'URW Bookman',
  features: 'hearing benefit plan EOB: dark title band; member facts as a four-column label list beside a claim-totals box; each service a rounded tile in a grid of two (number, service, long date, code, note code) with seven small labels over values (billed, network savings, allowance, over allowance, copay, plan paid, you owe); a hearing-aid allowance box (allowance, used, left) beside a payment box; note explained; review deadline in a sentence; "February 10, 2026"',
  content,
  layout,
};
