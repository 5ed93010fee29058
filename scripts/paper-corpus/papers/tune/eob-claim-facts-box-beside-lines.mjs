// An EOB whose claim facts sit in a box of labels at the right of the
// service lines (claim number, provider, patient, received and processed
// dates, the service dates as a range), each line with its own date; the
// member's name and address above, as on a window envelope.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const lines = printedAmounts([
  eobLine({ date: '2026-01-02', desc: 'Hospital visit, initial', code: '99223', billed: 410.00, allowed: 226.18, deductible: 150.00, coinsurance: 15.24 }),
  eobLine({ date: '2026-01-03', desc: 'Hospital visit, subsequent', code: '99232', billed: 188.00, allowed: 97.66, coinsurance: 19.53 }),
  eobLine({ date: '2026-01-04', desc: 'Discharge day management', code: '99238', billed: 172.00, allowed: 88.40, coinsurance: 17.68 }),
], ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Bellwether Mutual Health',
    member: 'Desmond K. Achterberg',
    memberId: 'BMH-0093-114-72',
    group: '55102-A',
    processedDate: '2026-01-27',
  },
  claims: [{
    header: {
      claim: '2601-88-004217',
      patient: 'Lena Achterberg',
      practice: 'Prairie Hospitalist Associates',
      doctor: 'Dr. Ravi Okonkwo',
      ...claimTotals(lines),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true });
  const keys = ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}<div class="code">Procedure ${esc(item.code)}</div></td>`
    + `${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
  const total = (key) => m(items.reduce((sum, item) => sum + item[key], 0));
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="r">Statement of Benefits<br>Member ID ${esc(h.memberId)} &middot; Group ${esc(h.group)}</div></div>
<div class="addr">${esc(h.member)}<br>2208 Larkspur Ln<br>Ames, IA 50010</div>
<div class="wrap">
<div class="left">
<table class="lines"><tr><th>Date</th><th>Service</th><th class="amt">Charged</th><th class="amt">Plan<br>Allowed</th><th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Responsibility</th></tr>
${rows}
<tr class="tot"><td></td><td>Total</td>${keys.map((key) => `<td class="amt">${total(key)}</td>`).join('')}</tr></table>
<p class="note">The plan paid ${esc(claim.practice)} directly. Your responsibility of ${m(claim.totalOwe)} includes $150.00 toward your deductible.</p>
</div>
<table class="facts">
<tr><td class="l">Claim number</td><td>${esc(claim.claim)}</td></tr>
<tr><td class="l">Provider</td><td>${esc(claim.practice)}</td></tr>
<tr><td class="l">Rendering physician</td><td>${esc(claim.doctor)}</td></tr>
<tr><td class="l">Patient</td><td>${esc(claim.patient)}</td></tr>
<tr><td class="l">Received</td><td>${date('2026-01-12', 'mdyy')}</td></tr>
<tr><td class="l">Processed</td><td>${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td class="l">Service dates</td><td>${date(items[0].date, 'mdyy')} - ${date(items[items.length - 1].date, 'mdyy')}</td></tr>
</table>
</div>`;
  return page({
    title: 'Statement of Benefits', font, size: '8.5pt', margin: '0.5in 0.45in', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #7a4b00; } .plan { font-size: 15pt; font-weight: bold; color: #7a4b00; }
  .r { text-align: right; } .addr { margin: 14pt 0 14pt 30pt; }
  .wrap { display: flex; gap: 12pt; align-items: flex-start; } .left { flex: 1; }
  .lines { width: 100%; } .lines th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 3pt; } .lines td { padding: 3pt; border-bottom: 0.5px solid #ddd; }
  .code { font-size: 7pt; color: #555; } .tot td { font-weight: bold; border-top: 1px solid #000; }
  .facts { width: 150pt; border: 1px solid #7a4b00; background: #fbf6ee; } .facts td { padding: 2pt 4pt; } .facts .l { font-size: 7pt; color: #7a4b00; white-space: nowrap; }
  .note { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'eob-claim-facts-box-beside-lines',
  font: 'P052',
  features: 'claim facts in a box of labels at the right of the lines (claim number, provider, rendering physician, patient, received and processed dates, service dates as a range "01/02/26 - 01/04/26"); each line its own date; the code under the description; member address block; a sentence with amounts; MM/DD/YY',
  content,
  layout,
};
