// A family EOB on legal paper holding three claims for two family members,
// each claim a bordered card with its own facts strip (patient, claim,
// provider, doctor, processed date) and a small table with its totals; a
// family summary with amounts above the cards.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'discount', 'allowed', 'copay', 'deductible', 'paid', 'owe'];
const claims = [
  {
    header: { claim: 'EOB-26-5518301', patient: 'Ada Whitcombe', practice: 'Sunrise Pediatrics', doctor: 'Dr. Mei Tanaka', network: 'In network', processedDate: '2026-05-20' },
    lines: printedAmounts([
      eobLine({ date: '2026-05-04', desc: 'Well child visit, age 5-11', code: '99393', billed: 245.00, allowed: 168.30 }),
      eobLine({ date: '2026-05-04', desc: 'Vaccine administration', code: '90460', billed: 40.00, allowed: 22.15 }),
    ], KEPT),
  },
  {
    header: { claim: 'EOB-26-5520944', patient: 'Jonah Whitcombe', practice: 'Riverside Dermatology Group', doctor: 'Dr. Paul Esterhazy', network: 'In network', processedDate: '2026-05-21' },
    lines: printedAmounts([
      eobLine({ date: '2026-05-11', desc: 'New patient office visit', code: '99203', billed: 260.00, allowed: 109.45, copay: 40.00 }),
      eobLine({ date: '2026-05-11', desc: 'Skin biopsy, tangential', code: '11102', billed: 310.00, allowed: 121.60, deductible: 121.60 }),
    ], KEPT),
  },
  {
    header: { claim: 'EOB-26-5523107', patient: 'Ada Whitcombe', practice: 'Northfield Urgent Care', network: 'In network', processedDate: '2026-05-27' },
    lines: printedAmounts([
      eobLine({ date: '2026-05-19', desc: 'Office visit, established', code: '99213', billed: 180.00, allowed: 92.10, copay: 35.00 }),
      eobLine({ date: '2026-05-19', desc: 'Rapid strep test', code: '87880', billed: 48.00, allowed: 16.53 }),
    ], KEPT),
  },
];

const content = {
  kind: 'eob',
  header: { plan: 'Granite Bay Health Cooperative', member: 'Jonah Whitcombe', memberId: 'GBC-30021877-01', group: 'HR-2290' },
  claims: claims.map((claim) => ({ header: { ...claim.header, ...claimTotals(claim.lines) }, lines: claim.lines })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const heads = [['Charged', 'billed'], ['Plan Discount', 'discount'], ['Allowed', 'allowed'], ['Copay', 'copay'], ['Deductible', 'deductible'], ['Plan Paid', 'paid'], ['Your Cost', 'owe']];
  const all = c.claims.flatMap((claim) => claim.lines);
  const cards = c.claims.map(({ header: claim, lines: items }) => {
    const facts = [['Patient', claim.patient], ['Claim #', claim.claim], ['Provider', claim.practice], ['Doctor', claim.doctor], ['Processed', date(claim.processedDate, 'short')], ['Network', claim.network]]
      .filter(([, value]) => value).map(([label, value]) => `<span><i>${label}</i> ${esc(value)}</span>`).join('');
    const rows = items.map((item) => `<tr><td>${esc(item.desc)}</td><td>${date(item.date, 'short')}</td><td>${esc(item.code)}</td>${heads.map(([, key]) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
    return `<div class="card"><div class="facts">${facts}</div>
<table><tr><th>Service</th><th>Date</th><th>Code</th>${heads.map(([head]) => `<th class="amt">${head}</th>`).join('')}</tr>
${rows}
<tr class="tot"><td colspan="3">Claim total</td>${heads.map(([, key]) => `<td class="amt">${m(sum(items, key))}</td>`).join('')}</tr></table></div>`;
  }).join('\n');
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div class="t">Family Explanation of Benefits &middot; This is not a bill</div></div>
<div class="sub"><b>${esc(h.member)}</b><br>Subscriber ID ${esc(h.memberId)}<br>Group ${esc(h.group)}<br>Statement date ${date('2026-05-29', 'short')}</div></div>
<div class="sum">This statement covers 3 claims for 2 family members. Providers charged ${m(sum(all, 'billed'))}; your plan paid ${m(sum(all, 'paid'))}; your family's cost is ${m(sum(all, 'owe'))}.</div>
${cards}
<p class="fine">Family deductible: $121.60 met of $3,000.00. Individual deductible for Jonah Whitcombe: $121.60 met of $1,500.00.</p>`;
  return page({
    title: 'Family Explanation of Benefits', font, size: '8.4pt', margin: '0.5in 0.6in', paper: 'Legal', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 16pt; font-weight: bold; color: #8a1538; } .t { font-size: 10pt; }
  .sub { text-align: right; border: 1px solid #8a1538; padding: 4pt 8pt; border-radius: 4pt; }
  .sum { margin: 12pt 0; font-size: 9.5pt; }
  .card { border: 1px solid #8a1538; border-radius: 5pt; margin-bottom: 12pt; padding: 0 0 4pt; }
  .facts { background: #f6e7ec; padding: 4pt 8pt; display: flex; flex-wrap: wrap; gap: 4pt 16pt; } .facts i { color: #8a1538; font-style: normal; font-size: 7pt; text-transform: uppercase; }
  .card table { width: 100%; } .card th { font-size: 7.5pt; color: #555; padding: 3pt 6pt; border-bottom: 0.5px solid #8a1538; } .card td { padding: 2pt 6pt; }
  .tot td { font-weight: bold; border-top: 0.5px solid #999; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'family-eob-claim-cards-two-members',
  font: 'Liberation Sans',
  features: 'legal paper; three claims for two family members, each a bordered card with a facts strip (patient, claim, provider, doctor, processed date, network) and its own small table; Service before Date and Code; claim totals; a family summary and deductible sentences with amounts; M/D/YY',
  content,
  layout,
};
