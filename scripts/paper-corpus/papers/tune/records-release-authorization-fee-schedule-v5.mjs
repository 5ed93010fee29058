// A hospital's authorization to release health records, filled in by hand
// (the handwriting set in italics): numbered sections with check boxes, the
// patient's identifiers, who releases and who receives, the records and
// dates of treatment, purpose, expiry, signature; a copy-fee schedule with
// amounts in sentences and a small table; an office-use box with a request
// number, pages, fee and a check number. It bills nothing and decides nothing.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const box = (on, label) => `<span class="cb">${on ? '&#10003;' : '&nbsp;'}</span> ${label}`;
  const field = (label, value, w = '') => `<td class="${w}"><div class="fl">${label}</div><div class="fv">${value ? `<i>${esc(value)}</i>` : '&nbsp;'}</div></td>`;
  const body = `<div class="top"><div><div class="org">Cedar Hollow Regional Hospital</div><div>Health Information Management &middot; Release of Information</div>
<div class="sm">770 Alder Ridge Parkway, Bend, OR 97701 &middot; Phone (541) 555-0195 &middot; Fax (541) 555-0196</div></div>
<div class="lab">Patient label / MRN<div class="mrn">MRN 00-418-227<br>VASQUEZ, TOMAS E<br>DOB 11/03/1979</div></div></div>
<h1>AUTHORIZATION FOR USE AND DISCLOSURE OF PROTECTED HEALTH INFORMATION</h1>
<p class="sm">Please complete every section. An incomplete form will be returned to you and may delay your request. Print clearly.</p>
<div class="sec"><b>1. Patient</b></div>
<table class="g"><tr>${field('Last name', 'Vasquez')}${field('First name', 'Tomas')}${field('MI', 'E')}${field('Date of birth', '11/03/1979')}${field('Medical record no. (if known)', '00-418-227')}</tr>
<tr>${field('Address', '2290 NE Purcell Blvd, Bend, OR 97701')}${field('Phone', '(541) 555-0173')}${field('Email', '')}${field('Other names used', '')}${field('Last 4 of SSN', '6612')}</tr></table>
<div class="sec"><b>2. I authorize</b> Cedar Hollow Regional Hospital and its clinics to release information <b>to:</b></div>
<table class="g"><tr>${field('Name of person or organization', 'Summit Ridge Orthopedics, attn: Medical Records')}${field('Phone', '(541) 555-0128')}${field('Fax', '(541) 555-0129')}</tr>
<tr>${field('Address', '61 Pilot Butte Way, Suite 300, Bend, OR 97702')}${field('Send by', 'Secure fax and mail')}${field('', '')}</tr></table>
<div class="sec"><b>3. Information to be released</b> &nbsp; Dates of treatment: from <i class="hw">01/14/2026</i> to <i class="hw">03/02/2026</i></div>
<div class="cols"><div>${box(true, 'Discharge summary')}<br>${box(true, 'History and physical')}<br>${box(false, 'Progress notes')}<br>${box(true, 'Operative / procedure reports')}</div>
<div>${box(true, 'Imaging reports')}<br>${box(true, 'Imaging films / CD ($10.00 each)')}<br>${box(false, 'Laboratory results')}<br>${box(false, 'Emergency department record')}</div>
<div>${box(false, 'Itemized billing statement')}<br>${box(false, 'Insurance claims (UB-04 / CMS-1500)')}<br>${box(false, 'Entire record')}<br>${box(false, 'Other: ____________________')}</div></div>
<p class="sm">The following require your separate initials to be released: &nbsp; ____ HIV/AIDS test results &nbsp; ____ Mental health records &nbsp; ____ Drug and alcohol treatment records &nbsp; ____ Genetic testing</p>
<div class="sec"><b>4. Purpose</b> &nbsp; ${box(true, 'Continuing care')} &nbsp; ${box(false, 'Personal use')} &nbsp; ${box(false, 'Insurance')} &nbsp; ${box(false, 'Legal')} &nbsp; ${box(false, 'Disability')} &nbsp; ${box(false, 'Other')}</div>
<div class="sec"><b>5. Expiration</b> &nbsp; This authorization ends on <i class="hw">09/01/2026</i> or upon this event: ______________________. If I leave this blank it ends one year from the date I sign it.</div>
<div class="sec"><b>6. My rights</b></div>
<ol class="rights"><li>I may refuse to sign this authorization. My treatment, payment, enrollment or eligibility for benefits will not depend on whether I sign.</li>
<li>I may revoke this authorization at any time by writing to the Release of Information office at the address above. Revoking it will not undo a release made before my written notice is received.</li>
<li>Information released may be disclosed again by the person receiving it and may no longer be protected by federal privacy law.</li>
<li>I am entitled to a copy of this authorization after I sign it.</li></ol>
<div class="sec"><b>7. Signature</b></div>
<table class="g"><tr>${field('Signature of patient or legal representative', 'Tomas E. Vasquez', 'wide')}${field('Date', '03/09/2026')}</tr>
<tr>${field('If signed by a representative: printed name and relationship / authority', '', 'wide')}${field('ID verified by', '')}</tr></table>
<div class="fees"><div class="ft">Copy fees</div>
<p>There is no charge for records sent to another provider for your continuing care. For other requests, the fee is a $6.50 retrieval fee plus $0.50 a page for pages 1 through 25 and $0.25 a page after that. Electronic copies sent through the patient portal are a flat $6.50. Postage is added at cost. We will tell you the fee before we send your records; payment is due before records are released for legal or personal use.</p>
<table class="ftab"><tr><th>Example</th><th>Pages</th><th class="amt">Fee</th></tr>
<tr><td>Personal copy, paper</td><td>40</td><td class="amt">$22.75</td></tr><tr><td>Personal copy, portal</td><td>40</td><td class="amt">$6.50</td></tr><tr><td>Imaging CD</td><td>1 disc</td><td class="amt">$10.00</td></tr></table></div>
<div class="office"><div class="ot">FOR HIM OFFICE USE ONLY</div>
<table class="g"><tr>${field('Request no.', 'ROI-26-031744')}${field('Date received', '03/09/2026')}${field('Pages', '57')}${field('Fee', '$0.00 - continuity of care')}${field('Check / receipt no.', 'n/a')}</tr>
<tr>${field('Identity verified', 'Driver license')}${field('Released on', '03/11/2026')}${field('Method', 'Fax + USPS')}${field('Processed by', 'D. Okoro, RHIT')}${field('QA', 'JL')}</tr></table></div>
<div class="foot">HIM-ROI-04 (rev. 07/2025) &middot; White: HIM file &middot; Yellow: patient</div>`;
  return page({
    title: 'Authorization for Release of Information', font, size: '8.4pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 1.5px solid #000; padding-bottom: 4pt; }
  .org { font-size: 14pt; font-weight: bold; } .sm { font-size: 7.4pt; }
  .lab { width: 2.1in; height: 0.8in; border: 1px dashed #555; padding: 3pt; font-size: 6.8pt; color: #555; } .mrn { margin-top: 4pt; font-size: 8pt; color: #000; font-family: "Liberation Mono", monospace; }
  h1 { font-size: 10.4pt; text-align: center; margin: 7pt 0 3pt; }
  .sec { margin-top: 6pt; padding: 1.5pt 4pt; background: #e6e6e6; border-top: 1px solid #000; }
  .g { width: 100%; } .g td { border: 0.75px solid #000; padding: 1pt 4pt; } .g td.wide { width: 70%; }
  .fl { font-size: 6.4pt; } .fv { min-height: 10pt; } i, .hw { color: #12317a; font-size: 9.6pt; }
  .cols { display: flex; gap: 20pt; margin: 3pt 4pt; line-height: 1.6; }
  .cb { display: inline-block; width: 9pt; height: 9pt; border: 0.75px solid #000; text-align: center; line-height: 9pt; font-size: 8pt; color: #12317a; }
  .rights { margin: 3pt 0 0 14pt; padding: 0; font-size: 7.8pt; }
  .fees { margin-top: 8pt; border: 1px solid #000; padding: 3pt 6pt; display: flex; gap: 10pt; flex-wrap: wrap; } .ft { width: 100%; font-weight: bold; }
  .fees p { flex: 1; margin: 0; font-size: 7.6pt; } .ftab th, .ftab td { padding: 0.5pt 5pt; font-size: 7.4pt; } .ftab th { border-bottom: 0.75px solid #000; }
  .office { margin-top: 8pt; border: 2px solid #000; padding: 3pt; } .ot { font-weight: bold; font-size: 7.6pt; margin-bottom: 2pt; }
  .foot { margin-top: 6pt; font-size: 6.8pt; text-align: right; }`,
  });
}

export default {
  name: 'records-release-authorization-fee-schedule-v5',
  font: 'Nimbus Roman',
  features: 'hospital records-release authorization filled in by hand (italic blue): patient label box with MRN and date of birth; numbered grey section bars; patient and recipient in bordered field grids of small labels; records to release as three columns of check boxes (an unticked itemized billing statement and claims), dates of treatment, purpose, expiry date; rights as a numbered list; signature and date; copy-fee schedule with amounts in sentences and a small table of example fees; office-use box with request number, pages, a $0.00 fee, release date and processor; form number footer; MM/DD/YYYY',
  content,
  layout,
};
