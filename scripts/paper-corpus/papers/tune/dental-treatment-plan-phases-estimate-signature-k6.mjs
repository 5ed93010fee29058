// A dental office's treatment plan: proposed work in phases, each row with
// tooth, surfaces, ADA code, the office fee, the insurance estimate and the
// patient's estimate, phase subtotals, remaining annual maximum, and a place
// to sign and accept the plan. It looks like a bill or a dental EOB but
// nothing has been done or billed yet.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const phases = [
  { title: 'Phase 1 - Urgent care', rows: [
    ['30', '', 'D3330', 'Endodontic therapy, molar tooth', '1,240.00', '620.00', '620.00'],
    ['30', 'MOD', 'D2950', 'Core buildup, including any pins', '285.00', '142.50', '142.50'],
    ['30', '', 'D2740', 'Crown - porcelain/ceramic', '1,395.00', '237.50', '1,157.50'],
  ], fee: '2,920.00', ins: '1,000.00', pt: '1,920.00' },
  { title: 'Phase 2 - Restorative (may be scheduled after 01/01/2026)', rows: [
    ['19', 'DO', 'D2392', 'Resin-based composite, two surfaces, posterior', '245.00', '196.00', '49.00'],
    ['4', 'O', 'D2391', 'Resin-based composite, one surface, posterior', '198.00', '158.40', '39.60'],
    ['', '', 'D4342', 'Periodontal scaling and root planing, 1-3 teeth, per quadrant (UL)', '210.00', '168.00', '42.00'],
  ], fee: '653.00', ins: '522.40', pt: '130.60' },
];

function layout(c, font) {
  const block = (phase) => `<tr class="ph"><td colspan="7">${esc(phase.title)}</td></tr>
${phase.rows.map((row) => `<tr>${row.map((cell, i) => `<td class="${i > 3 ? 'amt' : ''}">${esc(cell)}</td>`).join('')}</tr>`).join('\n')}
<tr class="sub"><td colspan="4">Phase subtotal</td><td class="amt">${phase.fee}</td><td class="amt">${phase.ins}</td><td class="amt">${phase.pt}</td></tr>`;
  const body = `<div class="lh"><div class="nm">Willowbend Family Dentistry</div><div>Mirela Dragomir, DDS &middot; Owen Castellanos, DMD</div>
<div>318 Orchard Hill Road &middot; Lexington, KY 40503 &middot; (859) 555-0137</div></div>
<h1>Proposed Treatment Plan &amp; Cost Estimate</h1>
<table class="id"><tr><td>Patient:</td><td>Harriet Nwachukwu-Bell</td><td>Chart #:</td><td>WB-11842</td><td>Plan date:</td><td>10/14/2025</td></tr>
<tr><td>Birth date:</td><td>03/22/1979</td><td>Insurance:</td><td>Keystone Dental PPO</td><td>Plan good until:</td><td>01/12/2026</td></tr>
<tr><td>Subscriber:</td><td>Calvin Bell</td><td>Member ID:</td><td>KDP-55018273</td><td>Provider:</td><td>Mirela Dragomir, DDS</td></tr></table>
<table class="tp"><thead><tr><th>Tooth</th><th>Surf.</th><th>Code</th><th>Procedure</th><th class="amt">Office<br>Fee</th><th class="amt">Est. Ins.<br>Portion</th><th class="amt">Est. Patient<br>Portion</th></tr></thead>
<tbody>${phases.map(block).join('\n')}
<tr class="grand"><td colspan="4">Treatment plan total</td><td class="amt">3,573.00</td><td class="amt">1,522.40</td><td class="amt">2,050.60</td></tr></tbody></table>
<div class="two"><div class="benefits"><b>Your benefits as we understand them</b><br>
Annual maximum: $1,500.00 &middot; Used this year: $500.00 &middot; Remaining 2025: $1,000.00<br>
Deductible $50.00 &ndash; met. Preventive 100% &middot; Basic 80% &middot; Major 50%.<br>
Phase 1 reaches your 2025 maximum; the insurance estimate for Phase 2 assumes your maximum renews on 01/01/2026.</div>
<div class="opts"><b>Payment options</b><br>&#9744; Pay patient portion at each visit<br>&#9744; 5% courtesy discount for payment in full before treatment<br>&#9744; Third-party financing (12 months, 0% APR on approved credit)</div></div>
<p class="fine">This is an estimate only and not a bill. The insurance portion is an estimate based on the information your plan gave us and is not a guarantee of payment;
your plan will decide what it pays when the claim is processed, and you are responsible for any amount the plan does not pay. A pre-treatment estimate may be sent
to your plan on request. Fees are good for 90 days from the plan date. Treatment may change once work begins; we will discuss any change with you first.</p>
<div class="sign"><div>I have read this treatment plan and had my questions answered. I accept &#9744; Phase 1 &#9744; Phase 2.</div>
<div class="lines"><span>Patient / guardian signature</span><span>Date</span><span>Treatment coordinator: Tamsin Reyes</span></div></div>`;
  return page({
    title: 'Treatment Plan', font, size: '8.5pt', body, css: `
  .lh { text-align: center; border-bottom: 3px double #333; padding-bottom: 4pt; } .nm { font-size: 15pt; font-weight: bold; }
  h1 { font-size: 11pt; text-align: center; margin: 8pt 0; } .id td { padding: 1pt 8pt 1pt 0; } .id td:nth-child(odd) { font-weight: bold; }
  .tp { width: 100%; margin-top: 8pt; border: 1px solid #333; } .tp th { border-bottom: 1px solid #333; padding: 3pt; vertical-align: bottom; } .tp td { padding: 2pt 3pt; }
  .tp .ph td { font-style: italic; font-weight: bold; background: #eee; } .tp .sub td { border-top: 1px dotted #333; }
  .tp .grand td { border-top: 2px solid #333; font-weight: bold; }
  .two { display: flex; gap: 14pt; margin-top: 8pt; } .benefits { flex: 3; } .opts { flex: 2; border: 1px solid #999; padding: 4pt; }
  .fine { font-size: 7.5pt; } .sign { margin-top: 14pt; } .lines { display: flex; justify-content: space-between; margin-top: 22pt; }
  .lines span { border-top: 1px solid #333; padding-top: 2pt; width: 30%; }`,
  });
}

export default {
  name: 'dental-treatment-plan-phases-estimate-signature-k6',
  font: 'URW Bookman',
  features: 'dental treatment plan and cost estimate: phases with italic group rows, tooth, surfaces, D codes, office fee, estimated insurance and patient portions, phase subtotals and a grand total; benefits as the office understands them (annual maximum used and remaining); payment options with checkboxes; "estimate only and not a bill"; acceptance signature lines',
  content,
  layout,
};
