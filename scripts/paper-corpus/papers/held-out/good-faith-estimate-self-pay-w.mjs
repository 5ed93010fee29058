// A good-faith estimate given to a self-pay patient before a scheduled
// service: the convening provider with NPI and tax ID, the patient, the
// scheduled date, a table of expected items with CPT codes, quantities and
// estimated costs, a co-provider's estimate, a total, a self-pay discount and
// the dispute rights. Nothing has been billed or paid: it is none of the
// papers the entry forms hold.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const items = [
    ['45378', 'Colonoscopy, diagnostic', '1', '1,450.00'],
    ['88305', 'Tissue exam by pathologist (if biopsy taken)', '2', '380.00'],
    ['00811', 'Anesthesia for lower endoscopy', '1', '620.00'],
    ['J2704', 'Propofol injection, 10 mg', '20', '44.00'],
  ];
  const body = `<h1>Good Faith Estimate</h1>
<div class="sub">This is not a bill. It is our estimate of what you may be charged if you have no insurance or choose not to use it.</div>
<table class="who"><tr><td>Patient</td><td>Lucinda Fairweather-Ngata</td><td>Date of birth</td><td>02/14/1979</td></tr>
<tr><td>Convening provider</td><td>Tallgrass Endoscopy Center</td><td>NPI / Tax ID</td><td>1619047731 / 48-2260419</td></tr>
<tr><td>Scheduled service</td><td>Screening colonoscopy</td><td>Scheduled for</td><td>11/18/2025</td></tr>
<tr><td>Estimate issued</td><td>10/28/2025</td><td>Estimate number</td><td>GFE-2025-10417</td></tr></table>
<h2>Items and services we expect to provide</h2>
<table class="items"><tr><th>Service Code</th><th>Description</th><th class="amt">Quantity</th><th class="amt">Estimated Cost</th></tr>
${items.map((row) => `<tr>${row.map((cell, i) => `<td class="${i > 1 ? 'amt' : ''}">${esc(cell)}</td>`).join('')}</tr>`).join('\n')}
<tr class="tot"><td></td><td>Estimated total from Tallgrass Endoscopy Center</td><td></td><td class="amt">2,494.00</td></tr></table>
<p>Self-pay discount if paid in full on the day of service (30%): 748.20. Estimated amount after the discount: 1,745.80.</p>
<h2>Co-provider estimate</h2>
<p>Prairie Pathology Group (NPI 1578204463) estimates 380.00 for reading up to two tissue samples; this is already listed above.</p>
<h2>Your rights</h2>
<p>If you are billed $400 or more above this estimate by any provider listed, you may start a patient-provider dispute within 120 calendar days of the date on the bill.
Keep a copy of this estimate. This estimate is not a contract and does not require you to obtain the services listed.</p>
<p class="sign">Questions: Patient Accounts, 785-555-0121 · 1240 Prairie View Road, Salina, KS 67401</p>`;
  return page({
    title: 'Good Faith Estimate', font, size: '9.5pt', paper: 'Letter', margin: '0.8in 0.9in', body, css: `
  h1 { font-size: 18pt; margin: 0; } .sub { font-style: italic; margin-bottom: 10pt; }
  .who { width: 100%; border: 1px solid #666; } .who td { padding: 3pt 6pt; border: 1px solid #ccc; } .who td:nth-child(odd) { font-weight: bold; background: #f4f4f4; }
  h2 { font-size: 11pt; margin: 14pt 0 4pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .sign { margin-top: 14pt; font-size: 8.5pt; }`,
  });
}

export default {
  name: 'good-faith-estimate-self-pay-w',
  font: 'Liberation Mono',
  features: 'good-faith estimate for a self-pay patient before a scheduled service: a bordered label grid (patient, convening provider, NPI / tax ID, scheduled and issued dates, estimate number); a table of service codes, descriptions, quantities and estimated costs with a total; a self-pay discount in a sentence; a co-provider with its NPI; dispute rights',
  content,
  layout,
};
