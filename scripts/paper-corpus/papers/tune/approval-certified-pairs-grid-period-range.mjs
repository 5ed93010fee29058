// A utilization-review vendor's approval written for a health plan, laid out
// as a bordered grid of two label/value pairs a row: "Ref #",
// "Determination: Certified", "Procedure", "Units Authorized", the valid
// dates as one "Certification Period" cell (from – to), "Requesting
// Provider", "Rendering Facility", "Attending Physician", "Facility NPI" and
// "Facility Tax ID"; MM-DD-YYYY dates; the vendor's name above the plan's.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Harborview Select Health Plan',
    decision: 'Approved',
    letterDate: '2025-05-12',
    authNo: 'UR2513-88407',
    service: 'MRI lumbar spine without contrast (72148)',
    units: 1,
    from: '2025-05-12',
    to: '2025-08-09',
    requestedBy: 'Rashida Obuya, MD',
    practice: 'Eastshore Advanced Imaging',
    doctor: 'Conrad Delacroix, MD',
    npi: '1619047735',
    tin: '47-2093318',
  },
};

function layout(c, font) {
  const h = c.header;
  const cell = (label, value) => `<td class="k">${esc(label)}</td><td class="v">${value}</td>`;
  const body = `<div class="vendor">Clearpath Utilization Review, Inc.</div>
<div class="for">Reviewing on behalf of ${esc(h.plan)}</div>
<div class="meta">${date(h.letterDate, 'mdy-dash')}<br>Member: Soren Engebretsen &middot; ID HSH-00917362</div>
<h2>Notice of Certification</h2>
<p>A request for the service below was reviewed against your plan's medical policy. The outcome is shown in this table.</p>
<table class="grid">
<tr>${cell('Ref #', esc(h.authNo))}${cell('Determination', 'Certified')}</tr>
<tr>${cell('Procedure', esc(h.service))}${cell('Units Authorized', String(h.units))}</tr>
<tr>${cell('Certification Period', `${date(h.from, 'mdy-dash')} &ndash; ${date(h.to, 'mdy-dash')}`)}${cell('Place of Service', 'Outpatient')}</tr>
<tr>${cell('Requesting Provider', esc(h.requestedBy))}${cell('Rendering Facility', esc(h.practice))}</tr>
<tr>${cell('Attending Physician', esc(h.doctor))}${cell('Facility NPI', esc(h.npi))}</tr>
<tr>${cell('Facility Tax ID', esc(h.tin))}${cell('Review Type', 'Standard prospective')}</tr>
</table>
<p>Certification means the service is medically necessary; it is not a promise of payment. Payment depends on your eligibility and benefits on the date of service.
If the service is not done by the end of the certification period, your provider must submit a new request.</p>
<p>Questions: 1-844-555-0126, Monday to Friday, 8 a.m. to 6 p.m.</p>`;
  return page({
    title: 'Notice of Certification', font, size: '9.5pt', margin: '0.9in 0.8in', body, css: `
  .vendor { font-size: 14pt; font-weight: bold; letter-spacing: 0.5pt; } .for { font-size: 8.5pt; color: #444; border-bottom: 1px solid #777; padding-bottom: 4pt; }
  .meta { margin: 10pt 0; } h2 { font-size: 12pt; text-align: center; margin: 14pt 0 6pt; }
  .grid { width: 100%; border: 1.5px solid #000; } .grid td { border: 0.75px solid #666; padding: 4pt 6pt; } .grid td.k { background: #eceff1; font-weight: bold; width: 19%; } .grid td.v { width: 31%; }`,
  });
}

export default {
  name: 'approval-certified-pairs-grid-period-range',
  font: 'Liberation Sans',
  features: 'approval by a review vendor for the plan, as a bordered grid of two label/value pairs a row: Ref #, Determination "Certified", Procedure, Units Authorized, Certification Period as one from – to cell, Requesting Provider, Rendering Facility, Attending Physician, Facility NPI, Facility Tax ID; MM-DD-YYYY',
  content,
  layout,
};
