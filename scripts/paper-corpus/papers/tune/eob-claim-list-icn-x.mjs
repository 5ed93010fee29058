// A plan's statement of claims: one row a claim with its ICN, the patient,
// the provider, the dates of service as a range, and its amounts; a totals
// row for all claims; the member's values as a label column beside the plan.
import { date, money, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const claims = [
  { claim: '6625-118-004471', patient: 'Rosa Lindqvist', practice: 'Valley Endoscopy Center', date: '2025-03-11', to: '2025-03-11', billed: 2140.00, allowed: 812.50, paid: 650.00, owe: 162.50 },
  { claim: '6625-121-090312', patient: 'Erik Lindqvist', practice: 'Northwind Urgent Care', date: '2025-03-15', to: '2025-03-15', billed: 265.00, allowed: 142.30, paid: 92.30, owe: 50.00 },
  { claim: '6625-130-551904', patient: 'Rosa Lindqvist', practice: 'Lakeview Physical Therapy', date: '2025-03-18', to: '2025-03-25', billed: 540.00, allowed: 301.60, paid: 241.28, owe: 60.32 },
];
const OWN = { plan: 'Boreal Mutual Health', member: 'Rosa Lindqvist', memberId: 'BMH 44120 8873', group: 'G-7710' };
const content = {
  kind: 'eob',
  header: OWN,
  claims: claims.map(({ claim, patient, practice, to, ...line }) => ({ header: { claim, patient, practice }, lines: [line] })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = claims.map((row) => `<tr><td>${esc(row.claim)}</td><td>${esc(row.patient)}</td><td>${esc(row.practice)}</td>`
    + `<td>${date(row.date, 'mdyy')}-${date(row.to, 'mdyy')}</td>${['billed', 'allowed', 'paid', 'owe'].map((key) => `<td class="amt">${m(row[key])}</td>`).join('')}</tr>`).join('\n');
  const total = (key) => m(claims.reduce((sum, row) => sum + row[key], 0));
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div>Statement of Claims Processed · Not a Bill</div></div>
<table class="mem"><tr><td>Member</td><td>${esc(h.member)}</td></tr><tr><td>ID Number</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr>
<tr><td>Period</td><td>${date('2025-03-01', 'mdyy')} to ${date('2025-03-31', 'mdyy')}</td></tr></table></div>
<table class="items"><tr><th>ICN</th><th>Patient</th><th>Provider</th><th>Dates of Service</th><th>Charges</th><th>Allowed</th><th>Plan Paid</th><th>Your Share</th></tr>
${rows}
<tr class="tot"><td colspan="4">Totals for March</td><td class="amt">${total('billed')}</td><td class="amt">${total('allowed')}</td><td class="amt">${total('paid')}</td><td class="amt">${total('owe')}</td></tr></table>
<p>To see each service of a claim, sign in to your member account.</p>`;
  return page({
    title: 'Claims', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 15pt; font-weight: bold; } .mem td { padding: 1pt 8pt 1pt 0; }
  .items { width: 100%; margin-top: 14pt; } .items th { background: #333; color: #fff; padding: 3pt; } .items td { padding: 3pt; } .tot td { font-weight: bold; }`,
  });
}

export default {
  name: 'eob-claim-list-icn-x',
  font: 'Nimbus Sans',
  features: 'claims summary: one row a claim with ICN, patient, provider, a range of dates of service and its amounts (Charges, Allowed, Plan Paid, Your Share); a totals row for the month; member values in a label column; MM/DD/YY',
  content,
  layout,
};
