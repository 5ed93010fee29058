// A plan's summary of benefits and coverage, its first pages: the
// important questions with answers and why they matter, then common medical
// events with what the patient pays in network and out, limits and
// exceptions. Full of amounts and dates, but no bill, EOB or letter.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const questions = [
  ['What is the overall deductible?', '$1,750 individual / $3,500 family for in-network providers. $3,500 individual / $7,000 family for out-of-network providers.',
    'Generally, you must pay all of the costs from providers up to the deductible amount before this plan begins to pay.'],
  ['Are there services covered before you meet your deductible?', 'Yes. Preventive care and primary care office visits are covered before you meet your deductible.',
    'This plan covers some items and services even if you have not yet met the deductible amount.'],
  ['Are there other deductibles for specific services?', 'No.', 'You don’t have to meet deductibles for specific services.'],
  ['What is the out-of-pocket limit for this plan?', '$6,200 individual / $12,400 family in-network; $12,400 individual / $24,800 family out-of-network.',
    'The out-of-pocket limit is the most you could pay in a year for covered services.'],
  ['Will you pay less if you use a network provider?', 'Yes. See www.northbeamhealth.example/find or call 1-888-555-0174 for a list of network providers.',
    'You pay the least if you use a provider in the plan’s network.'],
];
const events = [
  ['If you visit a health care provider’s office or clinic', 'Primary care visit to treat an injury or illness', '$30 copay/visit; deductible does not apply', '40% coinsurance', 'None'],
  ['', 'Specialist visit', '$60 copay/visit', '40% coinsurance', 'Referral not required.'],
  ['', 'Preventive care/screening/immunization', 'No charge', '40% coinsurance', 'You may have to pay for services that aren’t preventive.'],
  ['If you have a test', 'Diagnostic test (x-ray, blood work)', '20% coinsurance', '40% coinsurance', 'Lab work at an independent lab: $0 after deductible.'],
  ['', 'Imaging (CT/PET scans, MRIs)', '20% coinsurance', '40% coinsurance', 'Prior authorization required; benefit reduced by 50% up to $500 if not obtained.'],
  ['If you need drugs to treat your illness or condition', 'Generic drugs (Tier 1)', '$10 copay/retail; $25 copay/mail order', 'Not covered', 'Covers up to a 30-day supply (retail); 90-day supply (mail order).'],
  ['', 'Preferred brand drugs (Tier 2)', '$45 copay/retail; $112.50 copay/mail order', 'Not covered', ''],
  ['If you have outpatient surgery', 'Facility fee (e.g., ambulatory surgery center)', '20% coinsurance', '40% coinsurance', 'Prior authorization required.'],
  ['If you need immediate medical attention', 'Emergency room care', '$350 copay/visit then 20% coinsurance', '$350 copay/visit then 20% coinsurance', 'Copay waived if admitted.'],
  ['', 'Urgent care', '$75 copay/visit', '40% coinsurance', 'None'],
];

function layout(c, font) {
  const q = questions.map(([ask, answer, why]) => `<tr><td class="q">${esc(ask)}</td><td>${esc(answer)}</td><td>${esc(why)}</td></tr>`).join('\n');
  const e = events.map(([event, service, inn, oon, note]) => `<tr>${event ? `<td class="ev" rowspan="${events.slice(events.findIndex((row) => row[0] === event) + 1).findIndex((row) => row[0]) + 1 || events.length}">${esc(event)}</td>` : ''}<td>${esc(service)}</td><td>${esc(inn)}</td><td>${esc(oon)}</td><td>${esc(note)}</td></tr>`).join('\n');
  const body = `<div class="bar"><div><b>Summary of Benefits and Coverage:</b> What this Plan Covers &amp; What You Pay for Covered Services</div><div>Coverage Period: 01/01/2026 – 12/31/2026</div></div>
<div class="plan"><b>Northbeam Health Plans: Silver Choice PPO 1750</b><span>Coverage for: Individual + Family | Plan Type: PPO</span></div>
<p class="intro">The Summary of Benefits and Coverage (SBC) document will help you choose a health plan. The SBC shows you how you and the plan would share the
cost for covered health care services. NOTE: Information about the cost of this plan (called the premium) will be provided separately. This is only a summary.
For more information about your coverage, or to get a copy of the complete terms of coverage, call 1-888-555-0174.</p>
<table class="grid"><thead><tr><th>Important Questions</th><th>Answers</th><th>Why This Matters:</th></tr></thead><tbody>
${q}</tbody></table>
<p class="legend">All copayment and coinsurance costs shown in this chart are after your deductible has been met, if a deductible applies.</p>
<table class="grid ev-grid"><thead><tr><th rowspan="2">Common<br>Medical Event</th><th rowspan="2">Services You May Need</th><th colspan="2">What You Will Pay</th><th rowspan="2">Limitations, Exceptions, &amp; Other<br>Important Information</th></tr>
<tr><th>Network Provider<br>(You will pay the least)</th><th>Out-of-Network Provider<br>(You will pay the most)</th></tr></thead><tbody>
${e}</tbody></table>
<div class="foot"><span>* For more information about limitations and exceptions, see the plan or policy document at www.northbeamhealth.example.</span><span>Page 1 of 8</span></div>`;
  return page({
    title: 'Summary of Benefits and Coverage', font, size: '8pt', body, css: `
  .bar { display: flex; justify-content: space-between; background: #1f3b5c; color: #fff; padding: 3pt 6pt; }
  .plan { display: flex; justify-content: space-between; border-bottom: 2px solid #1f3b5c; padding: 3pt 0; font-size: 9.5pt; }
  .intro { font-size: 7.5pt; border: 1px solid #999; padding: 3pt; }
  .grid { width: 100%; margin-top: 6pt; } .grid th { background: #c9d7e6; border: 1px solid #555; padding: 2pt 4pt; text-align: center; } .grid td { border: 1px solid #555; padding: 2pt 4pt; }
  .q, .ev { font-weight: bold; background: #eef2f7; width: 18%; } .legend { font-size: 7.5pt; font-style: italic; margin: 8pt 0 0; }
  .foot { display: flex; justify-content: space-between; font-size: 7pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'plan-coverage-summary-events-grid-m6',
  font: 'Liberation Sans',
  features: 'plan summary of benefits and coverage, page 1: coverage period bar; important questions with deductibles and out-of-pocket limits in words; common medical events with network and out-of-network costs under a two-row heading, copays and percentages; page n of 8',
  content,
  layout,
};
