// A government family health program's quarterly notice on A4 paper, grouped
// by provider in a first column that spans the provider's rows (name, city
// and claim number); rows of date, code, description, what was charged, the
// program's allowed amount, what it paid, a copay and "You May Owe"; no
// group totals, one grand total; the member facts in a strip across the top;
// dates as 08/05/25.
import { date, money, esc } from '../../format.mjs';
import { page } from '../../html.mjs';
import { sum } from '../../amounts.mjs';

const line = (day, code, desc, billed, allowed, paid, copay) => ({ date: day, code, desc, billed, allowed, paid, copay, owe: copay });
const providers = [
  { practice: 'Redstone Family Medicine', city: 'Huntsville, AL', claim: 'FH25-2204-01183', lines: [
    line('2025-08-05', '99214', 'Office visit, moderate', 210.00, 96.40, 86.40, 10.00),
    line('2025-08-05', '87880', 'Strep test, rapid', 38.00, 15.62, 15.62, 0.00),
  ] },
  { practice: 'Tennessee Valley Eye Care', city: 'Decatur, AL', claim: 'FH25-2231-07740', lines: [
    line('2025-08-21', '92014', 'Eye exam, established', 165.00, 88.10, 78.10, 10.00),
    line('2025-08-21', '92015', 'Refraction', 45.00, 0.00, 0.00, 0.00),
  ] },
];
const KEYS = ['billed', 'allowed', 'paid', 'copay', 'owe'];

const content = {
  kind: 'eob',
  header: {
    plan: 'Alabama Family Health Coverage Program',
    member: 'Keisha Lamont',
    memberId: 'AFH 3398 1027 5',
  },
  claims: providers.map((provider) => ({
    header: { practice: provider.practice, claim: provider.claim },
    lines: provider.lines,
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = providers.map((provider) => provider.lines.map((item, i) => `<tr class="${i === 0 ? 'first' : ''}">`
    + (i === 0 ? `<td rowspan="${provider.lines.length}" class="prov"><b>${esc(provider.practice)}</b><br>${esc(provider.city)}<br>Claim ${esc(provider.claim)}</td>` : '')
    + `<td class="nowrap">${date(item.date, 'mdyy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>`
    + KEYS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('') + '</tr>').join('\n')).join('\n');
  const all = providers.flatMap((provider) => provider.lines);
  const body = `<div class="seal">${esc(h.plan)}</div><div class="sub">Quarterly Notice of Services · July – September 2025</div>
<div class="strip"><span>Member: ${esc(h.member)}</span><span>Member number: ${esc(h.memberId)}</span><span>Notice sent: 10/09/25</span></div>
<p>We paid for the services below. This is not a bill. Keep it with your health records.</p>
<table class="items"><tr><th>Provider</th><th>Date</th><th>Code</th><th>Description</th><th class="amt">Charged</th><th class="amt">Allowed</th>
<th class="amt">Program<br>Paid</th><th class="amt">Copay</th><th class="amt">You May<br>Owe</th></tr>
${rows}
<tr class="tot"><td colspan="4">Total this quarter</td>${KEYS.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}</tr></table>
<p class="fine">Refraction is not covered for adults. A provider who takes the program may not charge you more than You May Owe.
Report fraud at 1-800-555-0182.</p>`;
  return page({
    title: 'Quarterly Notice of Services', font, size: '8.6pt', paper: 'A4', margin: '16mm 14mm', body, css: `
  .seal { font-size: 13pt; font-weight: bold; letter-spacing: 0.5px; } .sub { margin-bottom: 8pt; }
  .strip { display: flex; justify-content: space-between; background: #e3f2fd; border-top: 2px solid #0d47a1; padding: 4pt 6pt; }
  .items { width: 100%; margin-top: 6pt; } .items th { background: #0d47a1; color: #fff; padding: 3pt; vertical-align: bottom; }
  .items td { padding: 3pt; border-bottom: 0.5px solid #bbb; } .prov { border-right: 1px solid #0d47a1; width: 130pt; }
  tr.first td { border-top: 1.5px solid #0d47a1; } .tot td { font-weight: bold; border-top: 1.5px solid #0d47a1; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'program-notice-provider-name-column-rowspan',
  font: 'DejaVu Sans',
  features: 'government family-program quarterly notice on A4, grouped by provider in a first column spanning its rows (name, city, claim number); Date, Code, Description, Charged / Allowed / Program Paid / Copay / You May Owe, bare amounts; no group totals, one total for the quarter; member strip across the top with a notice date; MM/DD/YY',
  content,
  layout,
};
