// A pharmacy-benefit manager's prescription claims history, printed from the
// member site in landscape: every fill of the family over a period with its
// cost, what the plan paid and what the member paid, a reversed claim, and
// deductible and out-of-pocket progress. Dates, amounts, plans and names
// everywhere, but no bill, EOB or letter.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const fills = [
  ['01/06/2025', 'Tobias Lindqvist', '4471893', 'ATORVASTATIN 20 MG TAB', '90', '90', 'CrossTown Pharmacy #212', 'R. Mbeki, MD', '14.22', '4.22', '10.00', 'Paid'],
  ['01/06/2025', 'Tobias Lindqvist', '4471894', 'LISINOPRIL 10 MG TAB', '90', '90', 'CrossTown Pharmacy #212', 'R. Mbeki, MD', '9.80', '0.00', '9.80', 'Paid'],
  ['01/19/2025', 'Ingrid Lindqvist', '8820417', 'FLUTICASONE 50 MCG NASAL SPRAY', '16', '30', 'CrossTown Pharmacy #212', 'J. Ferreira, PA-C', '38.65', '23.65', '15.00', 'Paid'],
  ['02/03/2025', 'Ingrid Lindqvist', '8820555', 'AMOXICILLIN 875 MG TAB', '20', '10', 'Harbor Drug', 'J. Ferreira, PA-C', '12.40', '2.40', '10.00', 'Reversed'],
  ['02/03/2025', 'Ingrid Lindqvist', '8820556', 'AMOXICILLIN 875 MG TAB', '20', '10', 'Harbor Drug', 'J. Ferreira, PA-C', '12.40', '2.40', '10.00', 'Paid'],
  ['02/27/2025', 'Tobias Lindqvist', '4472310', 'SEMAGLUTIDE 1 MG/0.75 ML PEN', '3', '28', 'OptiScript Home Delivery', 'R. Mbeki, MD', '998.41', '908.41', '90.00', 'Paid'],
  ['03/28/2025', 'Tobias Lindqvist', '4472310', 'SEMAGLUTIDE 1 MG/0.75 ML PEN', '3', '28', 'OptiScript Home Delivery', 'R. Mbeki, MD', '998.41', '908.41', '90.00', 'Paid'],
  ['04/07/2025', 'Nils Lindqvist', '3319042', 'METHYLPHENIDATE ER 27 MG TAB', '30', '30', 'CrossTown Pharmacy #212', 'A. Osei, MD', '211.30', '176.30', '35.00', 'Paid'],
];

function layout(c, font) {
  const head = ['Fill Date', 'Member', 'Rx Number', 'Drug Name / Strength', 'Qty', 'Days Supply', 'Pharmacy', 'Prescriber', 'Total Drug Cost', 'Plan Paid', 'You Paid', 'Claim Status'];
  const money = new Set([8, 9, 10]);
  const rows = fills.map((row) => `<tr class="${row[11] === 'Reversed' ? 'rev' : ''}">${row.map((cell, i) => `<td class="${money.has(i) || i === 4 || i === 5 ? 'amt' : ''}">${money.has(i) ? '$' : ''}${esc(cell)}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="bar"><span class="brand">OptiScript Pharmacy Benefits</span><span>Printed 04/30/2025 10:14 AM from members.optiscript.example</span></div>
<h1>Prescription Claims History</h1>
<table class="who"><tr><td>Subscriber</td><td>Tobias Lindqvist</td><td>Member ID</td><td>OSX448120937</td><td>RxBIN / PCN</td><td>610877 / OPTRX</td></tr>
<tr><td>Plan</td><td>Tidewater Employers Health Trust - Rx Standard</td><td>Rx Group</td><td>TWEHT2025</td><td>Date range</td><td>01/01/2025 - 04/30/2025</td></tr>
<tr><td>Members shown</td><td colspan="5">All members on this plan (3)</td></tr></table>
<table class="hist"><thead><tr>${head.map((text, i) => `<th class="${money.has(i) || i === 4 || i === 5 ? 'amt' : ''}">${text}</th>`).join('')}</tr></thead>
<tbody>${rows}</tbody></table>
<p class="note">A reversed claim was returned to stock or re-billed by the pharmacy and is not counted in any total. Cost figures are those reported by the pharmacy at the time of the claim.</p>
<div class="boxes">
<div class="box"><div class="bh">Year-to-date totals (paid claims)</div><table>
<tr><td>Total drug cost</td><td class="amt">$2,283.19</td></tr><tr><td>Plan paid</td><td class="amt">$2,023.39</td></tr><tr><td>Members paid</td><td class="amt">$259.80</td></tr></table></div>
<div class="box"><div class="bh">Pharmacy deductible</div><table>
<tr><td>Family deductible</td><td class="amt">$300.00</td></tr><tr><td>Met to date</td><td class="amt">$0.00</td></tr><tr><td>Note</td><td>Generic drugs are not subject to the deductible.</td></tr></table></div>
<div class="box"><div class="bh">Out-of-pocket maximum</div><table>
<tr><td>Family maximum</td><td class="amt">$4,600.00</td></tr><tr><td>Applied to date</td><td class="amt">$259.80</td></tr><tr><td>Remaining</td><td class="amt">$4,340.20</td></tr></table></div></div>
<p class="fine">This history is provided for your records and for tax or flexible spending account purposes. It is not a bill and not an Explanation of Benefits;
you do not need to pay anything based on this report. Amounts you paid were collected by the pharmacy at the time of fill. For questions call Member Services
at 1-888-555-0172 (TTY 711), 24 hours a day.</p>
<div class="foot">Page 1 of 1</div>`;
  return page({
    title: 'Prescription Claims History', font, size: '7.5pt', paper: 'Letter landscape', margin: '0.45in', body, css: `
  .bar { display: flex; justify-content: space-between; background: #1f3b57; color: #fff; padding: 4pt 6pt; } .brand { font-weight: bold; font-size: 10pt; }
  h1 { font-size: 13pt; margin: 8pt 0 4pt; } .who td { padding: 1pt 10pt 1pt 0; } .who td:nth-child(odd) { color: #555; }
  .hist { width: 100%; margin-top: 8pt; } .hist th { background: #dde5ee; padding: 3pt; vertical-align: bottom; } .hist td { padding: 3pt; border-bottom: 1px solid #ccc; }
  .hist .rev td { color: #777; text-decoration: line-through; } .hist .rev td:last-child { text-decoration: none; }
  .note { font-style: italic; } .boxes { display: flex; gap: 12pt; } .box { border: 1px solid #999; padding: 4pt; flex: 1; }
  .bh { font-weight: bold; margin-bottom: 2pt; } .box td { padding: 1pt 6pt 1pt 0; } .fine { font-size: 7pt; margin-top: 8pt; } .foot { text-align: right; color: #555; }`,
  });
}

export default {
  name: 'pharmacy-benefit-claims-history-landscape-k6',
  font: 'DejaVu Sans',
  features: 'pharmacy-benefit prescription claims history printed from a member site, landscape: a family\'s fills with Rx number, quantity, days supply, pharmacy, prescriber, total drug cost, plan paid and you paid; a reversed claim struck through; year-to-date totals, deductible and out-of-pocket boxes; "not a bill and not an Explanation of Benefits"',
  content,
  layout,
};
