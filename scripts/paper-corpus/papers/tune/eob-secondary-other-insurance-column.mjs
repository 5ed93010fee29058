// A secondary plan's EOB: each line shows what the primary insurer paid in
// an "Other Insurance Paid" column before this plan's own payment, a
// "Patient Paid at Visit" column, and the member's remaining share; the
// claim summary as labelled amounts under the table, with what the plan
// paid to the provider and to the member.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-08-26';
const raw = [
  { date: DAY, code: '29881', modifiers: 'RT', desc: 'Knee arthroscopy, meniscectomy', billed: 4200.00, allowed: 1875.40, other: 1500.32, visit: 0, paid: 300.06, owe: 75.02 },
  { date: DAY, code: '01400', desc: 'Anesthesia for knee arthroscopy', billed: 980.00, allowed: 512.00, other: 409.60, visit: 0, paid: 81.92, owe: 20.48 },
  { date: DAY, code: '97161', desc: 'Physical therapy evaluation', billed: 210.00, allowed: 102.30, other: 61.84, visit: 20.00, paid: 20.46, owe: 0 },
];
const lines = raw.map(({ other, visit, ...item }) => item);

const content = {
  kind: 'eob',
  header: {
    plan: 'Cascadia Secondary Health Plan',
    member: 'Ingrid Solvang',
    memberId: 'CSH 5520 8814 03',
    group: 'SEC-7781',
    processedDate: '2025-10-02',
  },
  claims: [{
    header: {
      claim: 'S25-0919-44107', patient: 'Ingrid Solvang', practice: 'Olympic Orthopedic Surgery Center',
      totalBilled: sum(lines, 'billed'), totalAllowed: sum(lines, 'allowed'), totalOwe: sum(lines, 'owe'),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim }] } = c;
  const m = (value) => money(value, { comma: true });
  const rows = raw.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}${item.modifiers ? `-${esc(item.modifiers)}` : ''}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.billed)}</td><td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.other)}</td><td class="amt">${m(item.visit)}</td>`
    + `<td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`);
  const body = `<div class="plan">${esc(h.plan)}</div><div class="t">Explanation of Benefits — Secondary Coverage</div>
<table class="facts"><tr><td>Member</td><td>${esc(h.member)}</td><td>Claim</td><td>${esc(claim.claim)}</td></tr>
<tr><td>Member ID</td><td>${esc(h.memberId)}</td><td>Processed</td><td>${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td><td>Provider</td><td>${esc(claim.practice)}</td></tr>
<tr><td>Patient</td><td>${esc(claim.patient)}</td><td></td><td></td></tr></table>
<table class="items"><tr><th>Date</th><th>Code</th><th>Service</th><th class="amt">Billed</th><th class="amt">Allowed</th><th class="amt">Other Insurance<br>Paid</th>
<th class="amt">Patient Paid<br>at Visit</th><th class="amt">This Plan<br>Paid</th><th class="amt">Your<br>Share</th></tr>
${rows.join('\n')}</table>
<table class="sum"><tr><td>Total billed</td><td class="amt">${m(claim.totalBilled)}</td></tr><tr><td>Total allowed</td><td class="amt">${m(claim.totalAllowed)}</td></tr>
<tr><td>Paid by other insurance</td><td class="amt">${m(cents(sum(raw, 'other')))}</td></tr><tr><td>Plan paid to provider</td><td class="amt">${m(cents(sum(lines, 'paid') - 20.46))}</td></tr>
<tr><td>Plan paid to you</td><td class="amt">${m(20.46)}</td></tr><tr><td><b>Your share</b></td><td class="amt"><b>${m(claim.totalOwe)}</b></td></tr></table>
<p class="fine">As your secondary plan, we pay up to what we would have paid as primary, less what your other insurance paid. We paid you $20.46 for the copay you paid at the visit.</p>`;
  return page({
    title: 'EOB', font, size: '8.4pt', body, css: `
  .plan { font-size: 15pt; font-weight: bold; } .t { font-size: 10pt; margin-bottom: 8pt; }
  .facts td { padding: 1pt 12pt 1pt 0; } .facts td:nth-child(odd) { color: #555; }
  .items { width: 100%; margin-top: 10pt; } .items th { background: #e4ecf0; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 0.5px solid #ccc; }
  .sum { margin-top: 10pt; margin-left: auto; } .sum td { padding: 1pt 6pt; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'eob-secondary-other-insurance-column',
  font: 'Nimbus Roman',
  features: 'secondary-plan EOB: Other Insurance Paid column before This Plan Paid, a Patient Paid at Visit column, Your Share; code joined to its modifier; the claim summary as labelled amounts under the table (paid by other insurance, paid to provider, paid to you); amounts in sentences',
  content,
  layout,
};
