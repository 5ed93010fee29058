// A program notice whose claims are grouped under a line naming the provider
// and its claim number together ("Lakeshore Lab — Claim # …"), services with
// their date, a description and the code after a colon, and a provider total.
import { date, money, esc } from '../../format.mjs';
import { sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'paid', 'owe'];
const groups = [
  { practice: 'Bayfront Clinical Laboratory', claim: '31-25-4410-0093', lines: [
    { date: '2025-06-02', code: '80053', desc: 'Metabolic panel', billed: 95.00, allowed: 11.65, paid: 11.65, owe: 0.00 },
    { date: '2025-06-02', code: '85025', desc: 'Blood count', billed: 48.00, allowed: 8.46, paid: 8.46, owe: 0.00 },
  ] },
  { practice: 'Harbor Heart Specialists', claim: '31-25-4417-1182', lines: [
    { date: '2025-06-09', code: '93306', desc: 'Heart ultrasound', billed: 980.00, allowed: 218.40, paid: 174.72, owe: 43.68 },
  ] },
];
const OWN = { plan: 'Coastal Elder Health Program', member: 'Winifred O. Mbeki', memberId: '2KL9-RT4-QM81' };
const content = {
  kind: 'eob',
  header: OWN,
  claims: groups.map((group) => {
    const t = sums(group.lines, AMOUNTS);
    return { header: { practice: group.practice, claim: group.claim, totalBilled: t.billed, totalAllowed: t.allowed, totalPaid: t.paid, totalOwe: t.owe },
      lines: group.lines };
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const body = `<div class="plan">${esc(h.plan)}</div><div>Benefit Notice · This is not a bill</div>
<p>${esc(h.member)} · Beneficiary number ${esc(h.memberId)}</p>
${groups.map((group) => {
    const t = sums(group.lines, AMOUNTS);
    return `<div class="prov">${esc(group.practice)} — Claim # ${esc(group.claim)}</div>
<table class="items"><tr><th>Date</th><th>Service</th><th>Charged</th><th>Approved</th><th>Program Paid</th><th>You May Owe</th></tr>
${group.lines.map((line) => `<tr><td>${date(line.date, 'mon')}</td><td>${esc(line.desc)}: ${esc(line.code)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(line[key])}</td>`).join('')}</tr>`).join('\n')}
<tr class="tot"><td colspan="2">Provider total</td>${AMOUNTS.map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}</tr></table>`;
  }).join('\n')}
<p>Keep this notice. Compare it with the bills you get.</p>`;
  return page({
    title: 'Notice', font, size: '9pt', body, css: `
  .plan { font-size: 14pt; font-weight: bold; } .prov { margin-top: 12pt; font-weight: bold; border-bottom: 1px solid #000; }
  .items { width: 100%; } .items th { text-align: left; padding: 2pt; } .items td { padding: 2pt; } .tot td { font-style: italic; }`,
  });
}

export default {
  name: 'notice-provider-lines-inline-claim-x',
  font: 'URW Bookman',
  features: 'program notice grouped by provider, the provider and its claim number on one line ("— Claim #"); services with a date, a description and the code after a colon; Charged, Approved, Program Paid, You May Owe; provider total rows; Mon D, YYYY',
  content,
  layout,
};
