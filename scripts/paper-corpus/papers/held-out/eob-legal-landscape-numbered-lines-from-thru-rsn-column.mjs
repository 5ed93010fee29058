// A plan's EOB for one member's claim of many lines, on legal paper turned
// sideways: numbered lines with From and Thru dates, code and modifier
// columns, Provider Charge / Network Savings / Not Covered / Rsn / Eligible /
// Ded / Copay / Coins / Benefit Paid / Member Resp, the claim's facts in label
// blocks across the top (received and processed dates both), reason codes
// explained at the foot, and deductible progress in a sentence. MM/DD/YY.
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, eobLine, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DOS = '2025-01-21';
const raw = [
  ['99215', '25', 'Office visit est pt, high', 412.00, 198.64],
  ['36415', '', 'Venipuncture', 24.00, 8.10],
  ['80053', '', 'Comprehensive metabolic panel', 148.00, 31.42],
  ['85025', '', 'CBC with differential', 96.00, 19.88],
  ['84443', '', 'Thyroid stimulating hormone', 131.00, 42.15],
  ['83036', '', 'Hemoglobin A1c', 88.00, 27.30],
  ['80061', '', 'Lipid panel', 112.00, 36.04],
  ['82306', '', 'Vitamin D, 25-hydroxy', 164.00, 0, 'N4'],
  ['81001', '', 'Urinalysis, automated w/scope', 41.00, 9.72],
  ['93000', '', 'ECG routine w/interpretation', 118.00, 34.56],
  ['71046', '26', 'Chest x-ray 2 views, reading', 96.00, 28.93],
  ['90471', '', 'Immunization admin', 42.00, 22.11],
];
let deductibleLeft = 150.00;
const items = raw.map(([code, modifiers, desc, billed, allowed, reason]) => {
  const line = { date: DOS, code, modifiers, desc, billed, allowed };
  if (reason) return eobLine({ ...line, notCovered: billed, allowed: 0, reasonCodes: reason });
  if (code === '99215') return eobLine({ ...line, copay: 40.00, reasonCodes: 'C1' });
  const deductible = Math.min(deductibleLeft, allowed);
  deductibleLeft = cents(deductibleLeft - deductible);
  const coinsurance = cents((allowed - deductible) * 0.2);
  return eobLine({ ...line, deductible, coinsurance, reasonCodes: deductible ? 'D1' : '' });
});

const REMARKS = [
  'C1 - Office visit copay applied.',
  'D1 - Applied to your calendar-year deductible.',
  'N4 - Vitamin D screening is not a covered benefit under your plan without a qualifying diagnosis.',
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Sagebrush Employees Health Plan',
    member: 'Ottoline Marsh-Keegan',
    memberId: 'SEH 118 447 203',
    group: 'SEHP-3302',
    processedDate: '2025-02-14',
    appealAddress: 'Appeals, PO Box 9020, Boise, ID 83707',
  },
  claims: [{
    header: {
      claim: '8830-225-01147', patient: 'Ottoline Marsh-Keegan', practice: 'Redfern Valley Clinic', doctor: 'Dr. Hollis Grange',
      npi: '1457729830', network: 'In network', payee: 'Redfern Valley Clinic', checkNo: 'EFT 00731558',
      remarks: REMARKS.join(' '), ...claimTotals(items),
    },
    lines: items,
  }],
};

function layout(c, font) {
  const h = { ...c.header, ...c.claims[0].header };
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdyy');
  const keys = ['billed', 'discount', 'notCovered', 'reasonCodes', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
  const rows = items.map((l, i) => `<tr><td>${i + 1}</td><td>${d(l.date)}</td><td>${d(l.date)}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers)}</td><td>${esc(l.desc)}</td>`
    + keys.map((key) => (key === 'reasonCodes' ? `<td>${esc(l.reasonCodes || '')}</td>` : `<td class="amt">${m(l[key])}</td>`)).join('') + '</tr>').join('\n');
  const tot = keys.map((key) => (key === 'reasonCodes' ? '<td></td>' : `<td class="amt">${m(sum(items, key))}</td>`)).join('');
  const block = (label, value) => `<div class="b"><span>${esc(label)}</span>${esc(value)}</div>`;
  const met = cents(150 - deductibleLeft + 350);
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div class="doc">EXPLANATION OF BENEFITS · THIS IS NOT A BILL</div></div>
<div class="blocks">${[
    ['Employee', h.member], ['ID Number', h.memberId], ['Group', h.group], ['Patient', h.patient], ['Claim #', h.claim],
    ['Provider', h.practice], ['Attending', h.doctor], ['Provider NPI', h.npi], ['Network', 'Participating'],
    ['Received', d('2025-02-03')], ['Processed', d(h.processedDate)], ['Benefits Paid To', h.payee], ['Payment Ref', h.checkNo],
  ].map(([label, value]) => block(label, value)).join('')}</div>
<table class="items">
<thead><tr><th>Ln</th><th>From</th><th>Thru</th><th>Svc Code</th><th>Mod</th><th>Description</th><th class="amt">Provider<br>Charge</th><th class="amt">Network<br>Savings</th>
<th class="amt">Not<br>Covered</th><th>Rsn</th><th class="amt">Eligible</th><th class="amt">Ded</th><th class="amt">Copay</th><th class="amt">Coins</th><th class="amt">Benefit<br>Paid</th><th class="amt">Member<br>Resp</th></tr></thead>
<tbody>
${rows}
<tr class="tot"><td colspan="6">CLAIM TOTALS</td>${tot}</tr>
</tbody></table>
<div class="rsn"><b>Reason codes</b>${REMARKS.map((text) => `<div>${esc(text)}</div>`).join('')}</div>
<p>So far this year you have paid $${m(met)} toward your $500.00 deductible and $${m(cents(met + 120))} toward your $3,000.00 out-of-pocket limit.
You may appeal within 180 days of the processed date by writing to ${esc(h.appealAddress)}.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', paper: 'Legal landscape', margin: '0.45in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 2px solid #8d6e63; }
  .plan { font-size: 15pt; font-weight: bold; color: #5d4037; } .doc { font-weight: bold; }
  .blocks { display: flex; flex-wrap: wrap; margin: 6pt 0 8pt; } .b { padding: 2pt 10pt 2pt 0; min-width: 95pt; }
  .b span { display: block; font-size: 6.5pt; color: #6d4c41; }
  .items { width: 100%; } .items th { background: #efebe9; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 2pt 3pt; border-bottom: 0.5px solid #d7ccc8; }
  .tot td { font-weight: bold; border-top: 1.5px solid #5d4037; } .rsn { margin-top: 6pt; }`,
  });
}

export default {
  name: 'eob-legal-landscape-numbered-lines-from-thru-rsn-column',
  font: 'DejaVu Sans',
  features: 'legal landscape; one member\'s claim of twelve numbered lines with From and Thru dates, Svc Code and Mod, Provider Charge / Network Savings / Not Covered / Rsn / Eligible / Ded / Copay / Coins / Benefit Paid / Member Resp; claim facts as small labels over values across the top (received and processed); reason codes explained; deductible progress in a sentence; MM/DD/YY',
  content,
  layout,
};
