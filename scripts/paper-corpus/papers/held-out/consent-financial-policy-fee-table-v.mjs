// No bill, EOB or plan letter: a family practice's consent to treatment,
// assignment of benefits and financial policy, filled in and signed. It
// prints a patient, a plan with member and group numbers, a copay, a
// missed-visit fee, a table of self-pay prices by CPT code with a total line,
// and today's date.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const PRICES = [
  ['99202', 'New patient visit, straightforward', '$110.00'],
  ['99213', 'Established patient visit, low', '$95.00'],
  ['99214', 'Established patient visit, moderate', '$140.00'],
  ['36415', 'Blood draw', '$15.00'],
  ['81002', 'Urinalysis, dipstick', '$12.00'],
  ['87880', 'Rapid strep test', '$25.00'],
];

function layout(c, font) {
  const field = (label, value) => `<tr><td class="l">${esc(label)}:</td><td class="v">${esc(value)}</td></tr>`;
  const body = `<div class="t">WILLOW CREEK FAMILY PRACTICE</div>
<div class="c">88 Orchard Bend Road, Hood River, OR 97031 * 541-555-0107</div>
<div class="h">CONSENT TO TREATMENT, ASSIGNMENT OF BENEFITS AND FINANCIAL POLICY</div>
<table class="f">${field('Patient name', 'Percival N. Abernethy')}${field('Date of birth', '11/02/1958')}
${field('Responsible party', 'Self')}${field('Health plan', 'Columbia Gorge Health Cooperative')}
${field('Member ID', 'CGH-40078215')}${field('Group number', '7710-44')}${field('Office visit copay', '$30.00')}</table>
<p>1. CONSENT. I agree to the examinations, tests and treatment my doctors at Willow Creek Family Practice find
necessary. I may refuse any of them.</p>
<p>2. ASSIGNMENT OF BENEFITS. I ask my health plan to pay Willow Creek Family Practice directly for services I
receive. I understand that I am responsible for any amount my plan does not pay.</p>
<p>3. PAYMENT AT THE VISIT. Copays are due when I check in. Balances after insurance are due within 30 days of
the statement date. A fee of $35.00 is charged for a visit missed without 24 hours' notice.</p>
<p>4. SELF-PAY PRICES. Patients without insurance pay these prices at the visit:</p>
<table class="p"><tr><th>CPT</th><th>SERVICE</th><th class="amt">PRICE</th></tr>
${PRICES.map(([code, service, price]) => `<tr><td>${code}</td><td>${esc(service)}</td><td class="amt">${price}</td></tr>`).join('\n')}
<tr class="tot"><td></td><td>Typical first visit with blood draw and urinalysis</td><td class="amt">$137.00</td></tr></table>
<p>5. This consent stays in effect until I withdraw it in writing.</p>
<table class="s"><tr><td>Signature: <span class="sig">P. N. Abernethy</span></td><td>Date: 01/07/2025</td></tr>
<tr><td>Witness: R. Lindahl, front desk</td><td>Date: 01/07/2025</td></tr></table>
<div class="o">OFFICE USE: Insurance card scanned [X]  Photo ID seen [X]  Copay collected [ ]</div>`;
  return page({
    title: 'Consent and Financial Policy', font, size: '8.5pt', margin: '0.75in', body, css: `
  .t { font-size: 13pt; font-weight: bold; text-align: center; } .c { text-align: center; margin-bottom: 8pt; }
  .h { font-weight: bold; text-align: center; border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt 0; margin-bottom: 8pt; }
  .f td { padding: 1pt 10pt 1pt 0; } .f .v { border-bottom: 1px solid #000; min-width: 220pt; }
  .p { margin-left: 20pt; } .p th { border-bottom: 1px solid #000; padding: 1pt 8pt 1pt 0; } .p td { padding: 1pt 8pt 1pt 0; } .tot td { border-top: 1px solid #000; }
  .s { width: 100%; margin-top: 14pt; } .s td { padding: 4pt 0; } .sig { font-style: italic; font-size: 11pt; }
  .o { margin-top: 14pt; border: 1px dashed #000; padding: 4pt; }`,
  });
}

export default {
  name: 'consent-financial-policy-fee-table-v',
  font: 'Liberation Mono',
  features: 'no kind: a consent to treatment, assignment of benefits and financial policy, filled in and signed; a plan, member and group numbers, a copay, a missed-visit fee, a table of self-pay prices by CPT code with a total line, dates; fixed-width font',
  content,
  layout,
};
