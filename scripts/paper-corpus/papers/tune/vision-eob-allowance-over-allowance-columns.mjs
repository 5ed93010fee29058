// A vision plan's EOB for one eye exam and a pair of glasses: exam, frames,
// lenses and a lens option, each with the plan's "Allowance", a copay, what
// the plan paid and the "Member Paid Over Allowance" column (frames above
// their allowance, a lens coating the plan does not cover), then the
// member's total. Hard: the vision words (Allowance, Retail, over
// allowance) in place of allowed and not covered; HCPCS V codes; a next
// eligibility date that is no box; a patient who is the member's child.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2026-08-11';
const KEPT = ['billed', 'allowed', 'copay', 'paid', 'notCovered', 'owe'];
const lines = printedAmounts([
  eobLine({ date: DAY, desc: 'Routine eye exam with refraction', code: 'S0620', billed: 150.00, allowed: 150.00, copay: 10.00 }),
  eobLine({ date: DAY, desc: 'Frames', code: 'V2020', billed: 219.00, allowed: 150.00, notCovered: 69.00 }),
  eobLine({ date: DAY, desc: 'Lenses, single vision, pair', code: 'V2103', billed: 140.00, allowed: 140.00, copay: 25.00 }),
  eobLine({ date: DAY, desc: 'Anti-reflective coating', code: 'V2750', billed: 85.00, allowed: 0, notCovered: 85.00 }),
], KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'ClearPath Vision Benefits',
    member: 'Rosalind Achterberg',
    memberId: 'CPV 4471 0092 3',
    group: 'VSN-30815',
    processedDate: '2026-08-25',
  },
  claims: [{
    header: {
      claim: 'V26-223-017745',
      patient: 'Milo Achterberg',
      practice: 'Foxglove Family Eyecare',
      doctor: 'Dr. Nadia Okafor, OD',
      network: 'In network',
      ...claimTotals(lines),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value);
  const cols = [['Retail<br>Charge', 'billed'], ['Allowance', 'allowed'], ['Copay', 'copay'], ['Plan<br>Paid', 'paid'], ['Member Paid<br>Over Allowance', 'notCovered'], ['Member<br>Total', 'owe']];
  const totals = { billed: claim.totalBilled, allowed: claim.totalAllowed, paid: claim.totalPaid, owe: claim.totalOwe };
  const rows = items.map((item) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${cols.map(([, key]) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="mast"><div class="plan">${esc(h.plan)}</div><div class="tag">Vision Explanation of Benefits</div></div>
<div class="cols"><div><div class="lab">Member</div>${esc(h.member)}<br>61 Wexford Court<br>Ames, IA 50010</div>
<table class="facts"><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr><tr><td>Patient</td><td>${esc(claim.patient)} (dependent)</td></tr>
<tr><td>Claim</td><td>${esc(claim.claim)}</td></tr><tr><td>Date processed</td><td>${date(h.processedDate, 'mdy-dash')}</td></tr></table>
<table class="facts"><tr><td>Provider</td><td>${esc(claim.practice)}</td></tr><tr><td>Doctor</td><td>${esc(claim.doctor)}</td></tr><tr><td>Network</td><td>${esc(claim.network)}</td></tr></table></div>
<table class="lines"><tr><th>Service<br>Date</th><th>Code</th><th>Item</th>${cols.map(([head]) => `<th class="amt">${head}</th>`).join('')}</tr>
${rows}
<tr class="tot"><td colspan="3">Totals</td>${cols.map(([, key]) => `<td class="amt">${key in totals ? m(totals[key]) : ''}</td>`).join('')}</tr></table>
<div class="box"><b>Your benefit use</b><br>Exam: used 08-11-2026, next eligible 08-11-2027.
Frames: $150.00 allowance used, next eligible 08-11-2028. Lenses: next eligible 08-11-2027. Contact lenses: $130.00 allowance available in place of glasses.</div>
<p class="fine">The Member Total is what you pay Foxglove Family Eyecare: your copays plus the cost of anything above your allowance or not covered. If you paid at the time of your visit, you may already have paid this amount.
This is not a bill. Call 1-866-555-0190 with questions.</p>`;
  return page({
    title: 'Vision Explanation of Benefits', font, size: '8.5pt', margin: '0.5in 0.55in', body, css: `
  .mast { border-bottom: 2px solid #000; padding-bottom: 4pt; display: flex; justify-content: space-between; align-items: baseline; }
  .plan { font-size: 15pt; font-weight: bold; } .tag { font-size: 10pt; }
  .cols { display: flex; gap: 22pt; margin: 12pt 0; } .lab { font-size: 7pt; text-transform: uppercase; }
  .facts td { padding: 1pt 6pt 1pt 0; } .facts td:first-child { font-weight: bold; }
  .lines { width: 100%; } .lines th { border-top: 1px solid #000; border-bottom: 1px solid #000; vertical-align: bottom; padding: 3pt; }
  .lines td { padding: 3pt; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .box { border: 1px dashed #000; padding: 6pt 8pt; margin-top: 14pt; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'vision-eob-allowance-over-allowance-columns',
  font: 'Nimbus Mono PS',
  features: 'vision plan EOB: exam, frames, lenses and a lens option with HCPCS V codes; Retail Charge / Allowance / Copay / Plan Paid / Member Paid Over Allowance / Member Total; a totals row with blanks under copay and over-allowance; next-eligible dates in a dashed box; MM-DD-YYYY; a dependent patient',
  content,
  layout,
};
