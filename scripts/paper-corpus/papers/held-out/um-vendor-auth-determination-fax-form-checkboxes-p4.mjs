// A utilization-management vendor's authorization determination as a faxed
// form: rows of check boxes for the setting and the determination, the
// approved procedure in a small grid with its units and dates.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Keystone Valley Health',
    decision: 'Approved',
    letterDate: '2026-05-11',
    authNo: 'AX7734019',
    service: 'MRI lumbar spine without contrast',
    units: 1,
    from: '2026-05-11',
    to: '2026-07-09',
    requestedBy: 'Dr. Priya Ramaswamy',
    practice: 'Cedar Point Imaging',
    npi: '1902846637',
  },
};

function layout(c, font) {
  const h = c.header;
  const box = (on, text) => `<span class="cb">${on ? 'X' : '&nbsp;'}</span> ${esc(text)}`;
  const cell = (label, value, span = 1) => `<td colspan="${span}"><div class="l">${esc(label)}</div><div class="v">${value}</div></td>`;
  const body = `<div class="fax">FROM: ClearPath Medical Review 1-855-555-0170 &nbsp; ${date(h.letterDate, 'mdy')} 14:22 &nbsp; P. 1/1</div>
<table class="hd"><tr><td><div class="v1">ClearPath Medical Review</div><div>Radiology and Musculoskeletal Utilization Management</div></td>
<td class="r">PRIOR AUTHORIZATION<br>DETERMINATION</td></tr></table>
<p class="for">Reviewing on behalf of the member's health plan. Health plan: <b>${esc(h.plan)}</b></p>
<table class="f">
<tr>${cell('Date of determination', date(h.letterDate, 'mdy'))}${cell('Authorization #', esc(h.authNo))}${cell('Case received', date('2026-05-08', 'mdy'))}</tr>
<tr>${cell('Member name', 'HOLLOWAY, DEREK J')}${cell('Member ID', 'KVH 5518 2207 03')}${cell('Date of birth', '08/22/1971')}</tr>
<tr>${cell('Ordering provider', esc(h.requestedBy))}${cell('Ordering provider fax', '(717) 555-0188')}${cell('Diagnosis', 'M54.16 Radiculopathy, lumbar region')}</tr>
<tr>${cell('Rendering facility', esc(h.practice))}${cell('Facility NPI', esc(h.npi))}${cell('Facility phone', '(717) 555-0140')}</tr>
<tr><td colspan="3"><div class="l">Setting</div><div class="v">${box(false, 'Inpatient')} &nbsp; ${box(true, 'Outpatient facility')} &nbsp; ${box(false, 'Office')} &nbsp; ${box(false, 'Home')}</div></td></tr>
<tr><td colspan="3"><div class="l">Review type</div><div class="v">${box(true, 'Standard')} &nbsp; ${box(false, 'Urgent / expedited')} &nbsp; ${box(false, 'Retrospective')}</div></td></tr>
<tr><td colspan="3" class="det"><div class="l">Determination</div><div class="v">${box(true, 'APPROVED as requested')} &nbsp; ${box(false, 'APPROVED with changes')} &nbsp; ${box(false, 'NOT APPROVED')} &nbsp; ${box(false, 'PENDED for information')}</div></td></tr>
</table>
<table class="g"><tr><th>CPT</th><th>Description</th><th>Units approved</th><th>Valid from</th><th>Valid through</th></tr>
<tr><td>72148</td><td>${esc(h.service)}</td><td>${h.units}</td><td>${date(h.from, 'mdy')}</td><td>${date(h.to, 'mdy')}</td></tr></table>
<p class="n">This authorization confirms medical necessity only. Payment depends on the member's eligibility and benefits on the date of service. If a different procedure code is performed, or the study is done after the valid-through date, call ClearPath before the service. Contrast or additional views need a new request.</p>
<p class="n">Reviewer: D. Aksoy, RN, on behalf of ClearPath Physician Reviewers &nbsp;·&nbsp; Web: providers.clearpath.example &nbsp;·&nbsp; Phone 1-855-555-0170</p>
<p class="conf">CONFIDENTIAL: This fax contains protected health information. If you received it in error, call the sender and destroy it.</p>`;
  return page({
    title: 'Authorization determination', font, size: '8.5pt', body, css: `
  .fax { font-family: monospace; font-size: 7.5pt; border-bottom: 1px solid #000; margin-bottom: 8pt; }
  .hd { width: 100%; } .v1 { font-size: 14pt; font-weight: bold; } .r { text-align: right; font-size: 12pt; font-weight: bold; }
  .for { margin: 6pt 0; }
  .f { width: 100%; border: 1.5pt solid #000; } .f td { border: 1px solid #000; padding: 3pt 5pt; width: 33%; }
  .l { font-size: 6.5pt; text-transform: uppercase; } .v { font-size: 9pt; margin-top: 1pt; }
  .det { background: #e6e6e6; }
  .cb { display: inline-block; width: 9pt; height: 9pt; border: 1px solid #000; text-align: center; line-height: 9pt; font-size: 7.5pt; font-weight: bold; }
  .g { width: 100%; margin: 10pt 0; border: 1px solid #000; } .g th { background: #000; color: #fff; padding: 2pt 5pt; font-size: 7.5pt; } .g td { padding: 3pt 5pt; }
  .n { font-size: 8pt; } .conf { font-size: 7pt; border: 1px solid #000; padding: 3pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'um-vendor-auth-determination-fax-form-checkboxes-p4',
  font: 'Nimbus Sans',
  features: 'utilization-management vendor authorization determination as a faxed form: fax header line; health plan named in a sentence; bordered cells of tiny upper-case labels over values; setting, review type and determination as rows of check boxes; approved procedure in a black-headed grid with units and valid dates; confidentiality box; MM/DD/YYYY',
  content,
  layout,
};
