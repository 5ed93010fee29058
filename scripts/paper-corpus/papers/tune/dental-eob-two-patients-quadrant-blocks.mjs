// A family dental EOB of two patients: each claim a block with the patient,
// the dentist and the claim number on one shaded row, then service rows
// (code, description, tooth or quadrant, date, charge, not covered, allowed,
// deductible, plan paid, you pay) and the claim's total; the subscriber sits
// in the address window at the left, the plan's facts on the right; ISO dates.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEYS = ['billed', 'notCovered', 'allowed', 'deductible', 'paid', 'owe'];
const claims = [
  { claim: 'DX-2025-118830', patient: 'Marisol Quintero', practice: 'Canyon Ridge Family Dentistry', doctor: 'Dr. Owen Baptiste', raw: [
    eobLine({ date: '2025-08-12', code: 'D1120', where: '', desc: 'Prophylaxis - child', billed: 84.00, allowed: 61.00 }),
    eobLine({ date: '2025-08-12', code: 'D1206', where: '', desc: 'Topical fluoride varnish', billed: 42.00, allowed: 30.00 }),
    eobLine({ date: '2025-08-12', code: 'D1351', where: '3', desc: 'Sealant - per tooth', billed: 58.00, allowed: 39.00 }),
    eobLine({ date: '2025-08-12', code: 'D1351', where: '14', desc: 'Sealant - per tooth', billed: 58.00, allowed: 39.00 }),
  ] },
  { claim: 'DX-2025-119402', patient: 'Rafael Quintero', practice: 'Canyon Ridge Family Dentistry', doctor: 'Dr. Lena Holmgren', raw: [
    eobLine({ date: '2025-08-19', code: 'D4341', where: 'UR', desc: 'Periodontal scaling and root planing', billed: 260.00, allowed: 172.00, deductible: 50.00, coinsurance: 24.40 }),
    eobLine({ date: '2025-08-19', code: 'D4341', where: 'LR', desc: 'Periodontal scaling and root planing', billed: 260.00, allowed: 172.00, coinsurance: 34.40 }),
    eobLine({ date: '2025-08-19', code: 'D9910', where: '', desc: 'Desensitizing medicament', billed: 45.00, allowed: 0, notCovered: 45.00 }),
  ] },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Sagebrush Dental Alliance',
    member: 'Rafael Quintero',
    memberId: 'SDA00718342',
    group: '4471-009',
    processedDate: '2025-09-02',
  },
  claims: claims.map(({ raw, ...claim }) => {
    const lines = printedAmounts(raw.map(({ where, ...item }) => item), KEYS);
    return { header: { ...claim, ...claimTotals(lines) }, lines };
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const blocks = claims.map((claim) => {
    const t = sums(claim.raw, KEYS);
    return `<tr class="claim"><td colspan="10">Patient: ${esc(claim.patient)} &nbsp;·&nbsp; Dentist: ${esc(claim.doctor)}, ${esc(claim.practice)} &nbsp;·&nbsp; Claim ${esc(claim.claim)}</td></tr>
${claim.raw.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td>${esc(item.where)}</td><td class="nowrap">${date(item.date, 'iso')}</td>`
    + KEYS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('') + '</tr>').join('\n')}
<tr class="tot"><td colspan="4">Total for ${esc(claim.patient)}</td>${KEYS.map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}</tr>`;
  }).join('\n');
  const body = `<div class="top"><div class="window">${esc(h.member)}<br>77 Cholla Way<br>Tucson, AZ 85719</div>
<div class="facts"><div class="plan">${esc(h.plan)}</div><table><tr><td>Subscriber ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr>
<tr><td>Processed</td><td>${date(h.processedDate, 'iso')}</td></tr></table></div></div>
<h2>Explanation of Dental Benefits</h2>
<table class="items"><tr><th>Code</th><th>Description</th><th>Tooth/<br>Quad</th><th>Date</th><th class="amt">Charge</th><th class="amt">Not<br>Covered</th>
<th class="amt">Allowed</th><th class="amt">Deductible</th><th class="amt">Plan Paid</th><th class="amt">You Pay</th></tr>
${blocks}</table>
<p>You Pay includes your coinsurance of 20% for basic services. Fluoride is covered through age 18; desensitizing medicament is not a covered service.</p>
<p class="fine">If you disagree with this decision you may ask for a review within 180 days. Sagebrush Dental Alliance, PO Box 2718, Phoenix, AZ 85002.</p>`;
  return page({
    title: 'Explanation of Dental Benefits', font, size: '8.4pt', margin: '0.5in 0.6in', body, css: `
  .top { display: flex; justify-content: space-between; } .window { margin-top: 40pt; line-height: 1.4; }
  .plan { font-size: 13pt; font-weight: bold; text-align: right; } .facts td { padding: 1pt 0 1pt 10pt; } .facts td:first-child { color: #555; }
  h2 { font-size: 12pt; margin: 18pt 0 6pt; } .items { width: 100%; } .items th { border-bottom: 2px solid #444; padding: 3pt 2pt; vertical-align: bottom; }
  .items td { padding: 3pt 2pt; } .claim td { background: #e0e0e0; font-weight: bold; padding-top: 5pt; } .tot td { border-top: 1px solid #444; font-style: italic; }
  .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'dental-eob-two-patients-quadrant-blocks',
  font: 'URW Bookman',
  features: 'family dental EOB, two claims of two patients in one table: a shaded claim row (patient, dentist and practice, claim number), Code first, Tooth/Quad column with teeth and quadrants, Charge / Not Covered / Allowed / Deductible / Plan Paid / You Pay, a line not covered; totals per patient; subscriber in the address window at the left; ISO dates',
  content,
  layout,
};
