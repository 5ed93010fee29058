// An EOB with no line table at all: each service of the one claim is a
// bordered card of label/value pairs (Service, Date, Amount billed, Network
// savings, Plan paid, You owe) set in two columns, three cards side by side.
// The claim's facts sit in a band over the cards and its totals in a strip of
// big figures under them. Hard: no column headings to find, the labels are
// repeated on every card, the code is in parentheses after the service name.
import { date, money, esc } from '../../format.mjs';
import { eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'discount', 'paid', 'owe'];
const lines = printedAmounts([
  eobLine({ date: '2026-06-02', desc: 'Office visit, new patient', code: '99204', billed: 395.00, allowed: 211.64, copay: 50.00 }),
  eobLine({ date: '2026-06-02', desc: 'Allergy skin tests, percutaneous', code: '95004', billed: 420.00, allowed: 148.20, deductible: 148.20 }),
  eobLine({ date: '2026-06-09', desc: 'Spirometry', code: '94010', billed: 135.00, allowed: 38.74, coinsurance: 7.75 }),
], KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'Bluewater Crest Health Plans',
    member: 'Soraya Lindqvist',
    memberId: 'BWC-552 081 374',
    group: '00471-OH',
    processedDate: '2026-06-23',
  },
  claims: [{
    header: {
      claim: '2617400983-01',
      patient: 'Elias Lindqvist',
      practice: 'Lakeside Allergy & Asthma Center',
      doctor: 'Dr. Henrietta Moffat',
      network: 'In network',
      totalBilled: sum(lines, 'billed'),
      totalPaid: sum(lines, 'paid'),
      totalOwe: sum(lines, 'owe'),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true });
  const cards = items.map((item, i) => `<div class="card"><div class="n">Service ${i + 1} of ${items.length}</div>
<dl><dt>Service</dt><dd>${esc(item.desc)} (${esc(item.code)})</dd>
<dt>Date</dt><dd>${date(item.date, 'mon')}</dd>
<dt>Amount billed</dt><dd class="amt">${m(item.billed)}</dd>
<dt>Network savings</dt><dd class="amt">${m(item.discount)}</dd>
<dt>Plan paid</dt><dd class="amt">${m(item.paid)}</dd>
<dt class="owe">You owe</dt><dd class="amt owe">${m(item.owe)}</dd></dl></div>`).join('\n');
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div class="doc">Explanation of Benefits<br><span>THIS IS NOT A BILL</span></div></div>
<div class="to">${esc(h.member)}<br>2291 Carrow Lane<br>Sandusky, OH 44870</div>
<div class="band">
<div><i>Member</i>${esc(h.member)}</div><div><i>Member ID</i>${esc(h.memberId)}</div><div><i>Group</i>${esc(h.group)}</div>
<div><i>Patient</i>${esc(claim.patient)}</div><div><i>Claim number</i>${esc(claim.claim)}</div><div><i>Processed</i>${date(h.processedDate, 'mon')}</div>
<div class="wide"><i>Provider</i>${esc(claim.practice)} &middot; ${esc(claim.doctor)}</div><div><i>Network status</i>${esc(claim.network)}</div>
</div>
<h2>Your services on this claim</h2>
<div class="cards">${cards}</div>
<div class="totals"><div><i>Total billed</i><b>${m(claim.totalBilled)}</b></div><div><i>Network savings</i><b>${m(sum(items, 'discount'))}</b></div>
<div><i>Total plan paid</i><b>${m(claim.totalPaid)}</b></div><div class="you"><i>Total you owe</i><b>${m(claim.totalOwe)}</b></div></div>
<p class="fine">What you owe may include a copay, your deductible and your coinsurance. Your provider may bill you for the amount shown as "You owe"; do not pay more than that. You have met $148.20 of your $2,000.00 individual deductible for the 2026 plan year.
Questions? Call Member Services at 1-800-555-0147 (TTY 711), Monday to Friday, 8 a.m. to 8 p.m.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', margin: '0.55in 0.6in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3px solid #0b5d7a; padding-bottom: 6pt; }
  .plan { font-size: 17pt; color: #0b5d7a; font-weight: bold; } .doc { text-align: right; font-size: 12pt; } .doc span { font-size: 8pt; letter-spacing: 1pt; }
  .to { margin: 14pt 0 12pt; line-height: 1.3; }
  .band { display: grid; grid-template-columns: repeat(4, 1fr); gap: 6pt 12pt; background: #e8f2f5; padding: 7pt 9pt; }
  .band i, .totals i { display: block; font-style: normal; font-size: 7pt; color: #0b5d7a; text-transform: uppercase; } .band .wide { grid-column: span 3; }
  h2 { font-size: 11pt; margin: 14pt 0 6pt; }
  .cards { display: flex; gap: 10pt; } .card { flex: 1; border: 1px solid #0b5d7a; border-radius: 6pt; padding: 6pt 8pt; }
  .card .n { font-size: 7pt; color: #666; margin-bottom: 4pt; }
  dl { display: grid; grid-template-columns: auto 1fr; gap: 3pt 8pt; margin: 0; } dt { color: #444; } dd { margin: 0; }
  dd.amt { text-align: right; } .owe { font-weight: bold; border-top: 0.5px solid #0b5d7a; padding-top: 2pt; }
  .totals { display: flex; gap: 10pt; margin-top: 12pt; } .totals div { flex: 1; border-top: 2px solid #0b5d7a; padding-top: 4pt; } .totals b { font-size: 13pt; }
  .totals .you b { color: #0b5d7a; } .fine { font-size: 7.5pt; margin-top: 16pt; color: #333; }`,
  });
}

export default {
  name: 'eob-service-cards-label-value-pairs',
  font: 'URW Gothic',
  features: 'no line table: each service a card of label/value pairs (Service with its code in parentheses, Date, Amount billed, Network savings, Plan paid, You owe) three side by side; claim facts in a shaded band of small caps labels; totals as a strip of big figures; deductible amounts in a sentence; "Jun 2, 2026" dates',
  content,
  layout,
};
