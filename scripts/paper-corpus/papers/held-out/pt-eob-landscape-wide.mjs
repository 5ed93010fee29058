// A physical-therapy EOB printed landscape: one wide table of fourteen
// columns (From and Thru dates, code and modifier, units, every share apart,
// a remark code), several visits of one plan of care, a line beyond the
// visit limit not covered, and the claim's facts in a strip of boxes above.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const REMARKS = [
  ['PR1', 'Applied to your deductible.'],
  ['PR2', 'Your 20% coinsurance.'],
  ['N362', 'The number of visits exceeds the 20 visits a year your plan covers for therapy. You may owe the provider the billed amount.'],
];
const KEPT = ['billed', 'notCovered', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const visit = (day, code, desc, units, billed, allowed, rest = {}) => ({ ...eobLine({ date: day, code, modifiers: 'GP', desc, billed, allowed, ...rest }), units });
const raw = [
  visit('2025-10-02', '97110', 'Therapeutic exercise', 2, 150.00, 61.80, { deductible: 61.80, reasonCodes: 'PR1' }),
  visit('2025-10-02', '97140', 'Manual therapy', 1, 80.00, 28.95, { deductible: 28.95, reasonCodes: 'PR1' }),
  visit('2025-10-07', '97110', 'Therapeutic exercise', 2, 150.00, 61.80, { coinsurance: 12.36, reasonCodes: 'PR2' }),
  visit('2025-10-07', '97530', 'Therapeutic activities', 2, 160.00, 66.40, { coinsurance: 13.28, reasonCodes: 'PR2' }),
  visit('2025-10-14', '97110', 'Therapeutic exercise', 2, 150.00, 0.00, { notCovered: 150.00, reasonCodes: 'N362' }),
];
const serviceLines = printedAmounts(raw.map(({ units, ...line }) => line), KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'Lakeshore Benefit Administrators',
    member: 'Theodora Vance',
    memberId: 'LBA-7720-3318-01',
    group: 'MFG-5521',
    processedDate: '2025-10-30',
  },
  claims: [{
    header: {
      claim: '25303-PT-004126',
      patient: 'Theodora Vance',
      practice: 'Northpoint Physical Therapy',
      doctor: 'Carlos Benavides, DPT',
      network: 'In network',
      remarks: REMARKS.map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { comma: true });
  const keys = ['billed', 'notCovered', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
  const rows = items.map((item, i) => `<tr><td>${date(item.date, 'mdy')}</td><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers)}</td><td>${esc(item.desc)}</td><td class="amt">${raw[i].units}</td>`
    + keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('') + `<td>${esc(item.reasonCodes)}</td></tr>`);
  const totals = keys.map((key) => `<td class="amt">${m(items.reduce((n, item) => n + item[key], 0))}</td>`).join('');
  const box = (label, value) => `<div class="box"><div class="lab">${label}</div><div>${esc(value)}</div></div>`;
  const body = `<div class="mast"><div><div class="plan">${esc(h.plan)}</div><div>on behalf of the Midwest Fabricators Group Health Plan</div></div>
<div class="t">EXPLANATION OF BENEFITS<br><span>Processed On ${date(h.processedDate, 'mdy')}</span></div></div>
<div class="strip">${box('Employee', h.member)}${box('Employee ID', h.memberId)}${box('Group', h.group)}${box('Patient', claim.patient)}
${box('Claim Number', claim.claim)}${box('Provider', claim.practice)}${box('Rendering Therapist', claim.doctor)}${box('Network Status', claim.network)}</div>
<table class="w">
<tr><th>From</th><th>Thru</th><th>CPT/<br>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Billed Amt</th><th class="amt">Not Covered</th><th class="amt">PPO Discount</th>
<th class="amt">Allowed</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coins</th><th class="amt">Plan Paid</th><th class="amt">You Owe</th><th>Remark</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="6">CLAIM TOTAL</td>${totals}<td></td></tr>
</table>
<table class="codes">${REMARKS.map(([code, text]) => `<tr><td>${code}</td><td>${esc(text)}</td></tr>`).join('')}</table>
<p class="fine">Plan year to date: therapy visits used 20 of 20.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', paper: 'Letter landscape', margin: '0.45in', body, css: `
  .mast { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2px solid #2e7d32; } .plan { font-size: 15pt; font-weight: bold; }
  .t { text-align: right; font-weight: bold; font-size: 11pt; } .t span { font-weight: normal; font-size: 8pt; }
  .strip { display: flex; flex-wrap: wrap; margin: 8pt 0; } .box { border: 1px solid #999; padding: 2pt 5pt; margin: 0 4pt 4pt 0; } .lab { font-size: 6.5pt; color: #555; text-transform: uppercase; }
  .w { width: 100%; } .w th { vertical-align: bottom; border-bottom: 1.5px solid #2e7d32; padding: 2pt; } .w td { padding: 2pt; border-bottom: 1px solid #e0e0e0; }
  .tot td { font-weight: bold; } .codes { margin-top: 8pt; } .codes td { padding: 1pt 8pt 1pt 0; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'pt-eob-landscape-wide',
  font: 'DejaVu Sans',
  features: 'landscape EOB with a sixteen-column table: From and Thru, CPT/HCPCS and Mod, Units, Not Covered before PPO Discount, every share apart, remark codes; claim facts as a strip of small boxes with labels above values; "Processed On" date under the title; remark codes explained in a table; a line beyond the visit limit not covered',
  content,
  layout,
};
