// An EOB whose claim summary lists four claims of three family members, one
// row a claim: the patient and the provider stacked in one cell over two
// lines, the claim number under the service dates, the amounts in another
// order and under other names ("Amount Billed", "Allowed", "Not Covered",
// "Plan Paid", "Your Responsibility"), thousands commas; the member's facts as
// labels over values in a band, the plan's name at the foot as well as the top.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const claim = (number, patient, practice, day, billed, allowed, notCovered, paid) => {
  const owe = cents(allowed + notCovered - paid);
  return {
    header: { claim: number, patient, practice },
    lines: [{ date: day, billed, allowed, notCovered, paid, owe }],
  };
};

const content = {
  kind: 'eob',
  header: {
    plan: 'Cumberland Ridge Health',
    member: 'Ansel Okonkwo',
    memberId: 'CRH884120577',
    group: '0045512',
    processedDate: '2025-10-17',
  },
  claims: [
    claim('E25-2874410', 'Ansel Okonkwo', 'Ridgeview Orthopedic Surgeons', '2025-09-22', 4870.00, 2104.36, 0, 1683.49),
    claim('E25-2874693', 'Imani Okonkwo', 'Clearbrook Pediatric Clinic', '2025-09-25', 215.00, 131.77, 0, 106.77),
    claim('E25-2875002', 'Imani Okonkwo', 'Valley Imaging Partners', '2025-09-29', 1260.00, 388.14, 0, 310.51),
    claim('E25-2876115', 'Chidi Okonkwo', 'Sunrise Allergy & Asthma', '2025-10-02', 640.00, 212.40, 85.00, 169.92),
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.map(({ header: claim, lines: [line] }) => `<tr><td>${esc(claim.patient)}<br><span class="sm">${esc(claim.practice)}</span></td>`
    + `<td>${date(line.date, 'mdyy')}<br><span class="sm">${esc(claim.claim)}</span></td>`
    + `<td class="amt">${m(line.billed)}</td><td class="amt">${m(line.allowed)}</td><td class="amt">${m(line.notCovered)}</td>`
    + `<td class="amt">${m(line.paid)}</td><td class="amt">${m(line.owe)}</td></tr>`);
  const all = c.claims.map((item) => item.lines[0]);
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="doc">Explanation of Benefits<br><span>THIS IS NOT A BILL</span></div></div>
<table class="band"><tr><th>Member</th><th>Member ID</th><th>Group Number</th><th>Date Processed</th></tr>
<tr><td>${esc(h.member)}</td><td>${esc(h.memberId)}</td><td>${esc(h.group)}</td><td>${date(h.processedDate, 'mon')}</td></tr></table>
<h2>Summary of Claims Processed</h2>
<table class="claims"><tr><th>Patient / Provider</th><th>Service Date /<br>Claim Number</th><th class="amt">Amount<br>Billed</th><th class="amt">Allowed</th>
<th class="amt">Not<br>Covered</th><th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Responsibility</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="2">Totals</td><td class="amt">${m(sum(all, 'billed'))}</td><td class="amt">${m(sum(all, 'allowed'))}</td>
<td class="amt">${m(sum(all, 'notCovered'))}</td><td class="amt">${m(sum(all, 'paid'))}</td><td class="amt">${m(sum(all, 'owe'))}</td></tr></table>
<p class="fine">Your Responsibility is what the provider may bill you: your deductible, copays, coinsurance and what the plan does not cover.
Of the ${m(sum(all, 'notCovered'))} not covered, ${m(85)} was for a service your plan excludes. You have met $1,250.00 of your $2,000.00 deductible.</p>
<p class="fine">Questions? Call ${esc(h.plan)} Member Services at 1-800-555-0190.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3px solid #2e7d32; padding-bottom: 4pt; }
  .plan { font-size: 17pt; font-weight: bold; color: #2e7d32; } .doc { text-align: right; font-size: 11pt; } .doc span { font-size: 8pt; }
  .band { margin: 10pt 0; width: 100%; } .band th { font-size: 7pt; color: #555; padding: 0 8pt 1pt 0; } .band td { padding: 0 8pt 0 0; font-size: 9.5pt; }
  h2 { font-size: 10.5pt; margin: 14pt 0 4pt; }
  .claims { width: 100%; } .claims th { border-bottom: 1.5px solid #2e7d32; padding: 3pt; vertical-align: bottom; } .claims td { padding: 4pt 3pt; border-bottom: 0.5px solid #bbb; }
  .sm { font-size: 7.5pt; color: #333; } .tot td { font-weight: bold; border-bottom: none; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'eob-claims-table-not-covered-y',
  font: 'Liberation Serif',
  features: 'EOB claim summary of four claims, one row a claim: patient over provider in one cell, service date over claim number in another; headings wrapped over two lines, other names and order (Amount Billed, Allowed, Not Covered, Plan Paid, Your Responsibility); member facts as labels over values in a band; totals row; amounts in sentences (deductible progress, not covered); Mon D, YYYY and MM/DD/YY',
  content,
  layout,
};
