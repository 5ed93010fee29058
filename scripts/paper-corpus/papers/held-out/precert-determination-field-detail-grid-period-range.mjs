// A plan's precertification determination laid out as a two-column grid under
// a "Field / Detail" heading row: the decision worded as a certification, a
// reference number, the procedure with its code, the quantity certified, the
// certification period as one range in one cell, the ordering clinician, the
// rendering facility and its NPI; the member's facts in a grid of their own.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Gulfstream Community Health Plan',
    decision: 'Approved',
    letterDate: '2025-06-04',
    authNo: 'CRT-7750-2291',
    service: 'MRI lumbar spine without contrast (72148)',
    units: 1,
    from: '2025-06-09',
    to: '2025-08-08',
    requestedBy: 'Dr. Yusuf Adeyemi',
    practice: 'Clearwater Open MRI Center',
    npi: '1740592268',
  },
};

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'mdy');
  const grid = (rows) => rows.map(([label, value]) => `<tr><td class="l">${esc(label)}</td><td>${esc(value)}</td></tr>`).join('\n');
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="r">Health Services Review<br>Fax 1-888-555-0190 · Phone 1-888-555-0191</div></div>
<h1>PRECERTIFICATION DETERMINATION</h1>
<div class="issued">Date issued: ${d(h.letterDate)}</div>
<table class="mem"><tr><th>Member</th><th>Member ID</th><th>Date of Birth</th></tr><tr><td>Evangeline Torres-Baird</td><td>GCH884102735</td><td>${d('1974-11-02')}</td></tr></table>
<table class="grid">
<tr class="hd"><th>Field</th><th>Detail</th></tr>
${grid([
    ['Determination', 'Certified - approved as requested'],
    ['Reference #', h.authNo],
    ['Procedure approved', h.service],
    ['Quantity certified', String(h.units)],
    ['Certification period', `${d(h.from)} - ${d(h.to)}`],
    ['Ordering clinician', h.requestedBy],
    ['Rendering facility', h.practice],
    ['Facility NPI', h.npi],
    ['Place of service', 'Outpatient imaging center'],
  ])}
</table>
<p>The service must be done within the certification period. A certification is not a promise of payment; the plan pays according to your
benefits and eligibility when the service is done. Please share the reference number with the rendering facility.</p>
<p>Questions? Call Member Services at the number on your ID card.</p>`;
  return page({
    title: 'Precertification Determination', font, size: '9.5pt', paper: 'Legal', margin: '0.9in 1in', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 15pt; font-weight: bold; } .r { text-align: right; font-size: 8pt; }
  h1 { font-size: 12pt; text-align: center; margin: 18pt 0 4pt; letter-spacing: 1pt; } .issued { text-align: center; margin-bottom: 12pt; }
  .mem { width: 100%; margin-bottom: 10pt; } .mem th, .mem td { border: 1px solid #666; padding: 2pt 6pt; } .mem th { font-size: 8pt; background: #eee; }
  .grid { width: 100%; } .grid th { background: #333; color: #fff; padding: 3pt 6pt; } .grid td { border: 1px solid #666; padding: 4pt 6pt; }
  .grid td.l { width: 35%; }`,
  });
}

export default {
  name: 'precert-determination-field-detail-grid-period-range',
  font: 'Liberation Sans',
  features: 'Legal; approval as a Field / Detail grid under a dark heading row; decision worded "Certified - approved as requested"; reference number; procedure with its code; quantity certified; certification period as one range cell; ordering clinician; rendering facility and NPI; member facts in their own grid',
  content,
  layout,
};
