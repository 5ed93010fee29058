// A physical-therapy EOB for two visits, each its own claim: a visit tracker
// table at the top (visits allowed per year, used before, these claims,
// left), each claim's facts as a label column at the left of its service
// table, the GP modifier in the code cell after a hyphen, Units printed,
// the second visit over the yearly limit denied and owed; remark codes per
// line with a legend; "5 February 2026" dates.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const KEPT = ['billed', 'discount', 'allowed', 'copay', 'notCovered', 'paid', 'owe'];
const LEGEND = [
  ['R12', 'Network discount taken; you do not owe this amount.'],
  ['R20', 'Specialist copay, charged once per visit.'],
  ['R71', 'Your plan covers 20 therapy visits per calendar year. This visit is over that limit and is not covered.'],
];
const remarksOf = (codes) => LEGEND.filter(([code]) => codes.includes(code)).map(([code, text]) => `${code} ${text}`).join(' ');
const UNITS = { 97110: 2, 97140: 1, 97530: 1 };
const provider = { practice: 'Foothill Motion Physical Therapy', doctor: 'Keiko Armistead, PT, DPT', npi: '1295816604', network: 'In network' };

const claims = [
  eobClaim({ claim: '60352881907', patient: 'Warren Pellegrino', ...provider, remarks: remarksOf(['R12', 'R20']) }, [
    { date: '2026-02-05', code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise', billed: 180.00, allowed: 58.40, copay: 40.00, reasonCodes: 'R12, R20' },
    { date: '2026-02-05', code: '97140', modifiers: 'GP', desc: 'Manual therapy', billed: 95.00, allowed: 27.15, reasonCodes: 'R12' },
  ], KEPT),
  eobClaim({ claim: '60352881931', patient: 'Warren Pellegrino', ...provider, remarks: remarksOf(['R71']) }, [
    { date: '2026-02-12', code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise', billed: 180.00, allowed: 0.00, notCovered: 180.00, reasonCodes: 'R71' },
    { date: '2026-02-12', code: '97530', modifiers: 'GP', desc: 'Therapeutic activities', billed: 110.00, allowed: 0.00, notCovered: 110.00, reasonCodes: 'R71' },
  ], KEPT),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Sagebrush Health Alliance',
    member: 'Warren Pellegrino',
    memberId: 'SHA-6120-449-01',
    group: 'SB-77302',
    processedDate: '2026-02-23',
  },
  claims,
};

function layout(c, font) {
  const { header: h } = c;
  const m = (v) => money(v, { dollar: true });
  const head = `<tr><th>Service date</th><th>Procedure</th><th class="amt">Units</th><th>Description</th><th class="amt">Charged</th><th class="amt">Discount</th><th class="amt">Allowed</th>
<th class="amt">Copay</th><th class="amt">Not covered</th><th class="amt">Plan paid</th><th class="amt">You owe</th><th>Remark</th></tr>`;
  const row = (i) => `<tr><td>${date(i.date, 'dmonth')}</td><td>${esc(i.code)}-${esc(i.modifiers)}</td><td class="amt">${UNITS[i.code]}</td><td class="d">${esc(i.desc)}</td>${amountCells(i, KEPT, m)}<td>${esc(i.reasonCodes)}</td></tr>`;
  const claimBlock = ({ header: k, lines: items }, n) => `<div class="claim"><div class="side">
<div class="l">Claim ${n + 1} of ${c.claims.length}</div><div class="l">Claim number</div><div>${esc(k.claim)}</div><div class="l">Patient</div><div>${esc(k.patient)}</div>
<div class="l">Therapist</div><div>${esc(k.doctor)}</div><div class="l">Clinic</div><div>${esc(k.practice)}</div><div class="l">NPI</div><div>${esc(k.npi)}</div><div class="l">Network</div><div>${esc(k.network)}</div></div>
<table class="items"><thead>${head}</thead><tbody>${items.map(row).join('')}
<tr class="tot"><td colspan="4">Total for this claim</td>${amountCells(sums(items, KEPT), KEPT, m)}<td></td></tr></tbody></table></div>`;
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div>Explanation of Benefits · not a bill</div></div>
<table class="who"><tr><td><span>Member</span>${esc(h.member)}</td><td><span>Member ID</span>${esc(h.memberId)}</td><td><span>Group</span>${esc(h.group)}</td><td><span>Date processed</span>${date(h.processedDate, 'dmonth')}</td></tr></table>
<div class="track"><b>Your therapy visits in 2026</b> (physical, occupational and chiropractic therapy share one limit)
<table><tr><th>Visits allowed per year</th><th>Used before these claims</th><th>On these claims</th><th>Covered visits left</th></tr><tr><td>20</td><td>19</td><td>2</td><td>0</td></tr></table>
The visit on 12 February 2026 was your 21st therapy visit this year. Your doctor may ask us for more visits if you need them; call us first so a review can start.</div>
${c.claims.map(claimBlock).join('')}
<div class="legend"><b>Remarks</b>${LEGEND.map(([code, text]) => `<div><b>${code}</b>&nbsp; ${esc(text)}</div>`).join('')}</div>
<p class="fine">You have 180 days from the date you get this statement to ask for an appeal. Sagebrush Health Alliance, Member Appeals, 1400 Front St, Boise, ID 83702.</p>`;
  return page({
    title: 'EOB', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 1pt solid #6b4f1d; padding-bottom: 4pt; } .plan { font-size: 15pt; color: #6b4f1d; }
  .who { width: 100%; margin: 8pt 0; } .who td { padding: 2pt 6pt 2pt 0; } .who span { display: block; font-size: 6.5pt; color: #666; text-transform: uppercase; }
  .track { background: #f6efe2; padding: 6pt 8pt; margin-bottom: 8pt; } .track table { margin: 4pt 0; } .track th { font-size: 7pt; padding: 0 12pt 0 0; } .track td { font-size: 11pt; font-weight: bold; }
  .claim { display: flex; gap: 8pt; margin: 10pt 0; border-top: 0.75pt solid #6b4f1d; padding-top: 5pt; }
  .side { width: 80pt; flex: none; font-size: 7.5pt; } .side .l { color: #6b4f1d; font-size: 6.5pt; margin-top: 3pt; } .side .l:first-child { font-weight: bold; font-size: 8pt; }
  .items { flex: 1; align-self: flex-start; } .items th { font-size: 6.8pt; border-bottom: 0.5pt solid #6b4f1d; padding: 2pt; vertical-align: bottom; } .items td { padding: 2pt; font-size: 7.5pt; white-space: nowrap; } .items td.d { white-space: normal; }
  .tot td { border-top: 0.5pt solid #6b4f1d; font-weight: bold; }
  .legend div { margin: 2pt 0 0 8pt; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'pt-visit-limit-tracker-two-visits-p2',
  font: 'C059',
  features: 'physical-therapy EOB: visit tracker table; claim facts as a label column left of each service table; code-modifier joined by a hyphen; Units; second visit over the yearly limit not covered; "5 February 2026" dates',
  content,
  layout,
};
