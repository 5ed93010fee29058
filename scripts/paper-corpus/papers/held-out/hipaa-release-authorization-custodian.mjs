// No bill, EOB or plan letter: a filled-in authorization to release medical
// records under HIPAA. It names the patient, the practice holding the
// records with its records custodian's address, the person the records go
// to, the kinds of records ticked, a treatment date range, the purpose, an
// expiry date and a signature date, with the rights statements every such
// form carries. Its dates, names and "insurance" wording are no boxes.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const box = (ticked) => `<span class="cb">${ticked ? '&#10007;' : '&nbsp;'}</span>`;

function layout(c, font) {
  const body = `<div class="h"><div class="org">Blue Heron Internal Medicine, P.A.</div><div>480 Magnolia Ave, Suite 210 &middot; Savannah, GA 31401 &middot; (912) 555-0163</div></div>
<h1>Authorization for Release of Protected Health Information</h1>
<div class="sec">1. Patient</div>
<table class="f"><tr><td><span>Patient name</span>Cornelius A. Beaumont</td><td><span>Date of birth</span>02/17/1949</td><td><span>Medical record no.</span>BHI-0077152</td></tr>
<tr><td colspan="2"><span>Address</span>31 Live Oak Court, Pooler, GA 31322</td><td><span>Phone</span>(912) 555-0188</td></tr></table>
<div class="sec">2. I authorize the release of records from</div>
<table class="f"><tr><td><span>Provider / facility</span>Blue Heron Internal Medicine, P.A.</td><td><span>Attention</span>Records Custodian, Health Information Management</td></tr>
<tr><td colspan="2"><span>Custodian address</span>480 Magnolia Ave, Suite 210, Savannah, GA 31401 &middot; Fax (912) 555-0164</td></tr></table>
<div class="sec">3. To</div>
<table class="f"><tr><td><span>Name</span>Dr. Imogen Fairweather, Coastal Heart &amp; Vascular</td><td><span>Phone / Fax</span>(843) 555-0172 / (843) 555-0173</td></tr>
<tr><td colspan="2"><span>Address</span>1200 Harbor View Rd, Charleston, SC 29412</td></tr></table>
<div class="sec">4. Information to be released</div>
<div class="ticks">${box(true)} Office visit notes &nbsp; ${box(true)} Laboratory results &nbsp; ${box(true)} Imaging reports &nbsp; ${box(false)} Billing records &nbsp;
${box(true)} Medication list &nbsp; ${box(false)} Entire record &nbsp; ${box(false)} Other: ____________</div>
<p>Dates of treatment: from <u>01/01/2023</u> to <u>06/30/2025</u></p>
<p>I understand the records may include information about: ${box(false)} HIV/AIDS ${box(false)} mental health ${box(false)} alcohol or drug treatment ${box(false)} genetic testing.
Initials: ______</p>
<div class="sec">5. Purpose</div>
<div class="ticks">${box(true)} Continuing care &nbsp; ${box(false)} Insurance &nbsp; ${box(false)} Legal &nbsp; ${box(false)} Personal use &nbsp; ${box(false)} Other</div>
<div class="sec">6. Expiration and rights</div>
<p>This authorization expires on <u>12/31/2025</u> or one year from the date signed, whichever comes first.</p>
<ul><li>I may revoke this authorization at any time by writing to the Records Custodian at the address above, except for records already released.</li>
<li>My treatment, payment, enrollment or eligibility for benefits will not depend on whether I sign this form.</li>
<li>Information released may be re-disclosed by the person who receives it and may no longer be protected by federal privacy law.</li>
<li>A fee of up to $25.00 may be charged for paper copies. There is no charge for records sent to another provider for continuing care.</li></ul>
<table class="sig"><tr><td><span>Signature of patient or legal representative</span><i>Cornelius A. Beaumont</i></td><td><span>Date</span>07/08/2025</td></tr>
<tr><td><span>If signed by a representative, name and authority</span>&nbsp;</td><td><span>Relationship</span>Self</td></tr></table>
<div class="office">For office use: Received 07/09/2025 by K. Ostrowski &middot; Released 07/11/2025 &middot; Pages 46 &middot; Method: secure fax</div>`;
  return page({
    title: 'Authorization for Release of Information', font, size: '9pt', margin: '0.6in', body, css: `
  .h { text-align: center; border-bottom: 1.5px solid #000; padding-bottom: 4pt; } .org { font-size: 14pt; font-weight: bold; }
  h1 { font-size: 12.5pt; text-align: center; margin: 8pt 0; }
  .sec { font-weight: bold; background: #e6e6e6; padding: 2pt 4pt; margin-top: 8pt; }
  .f { width: 100%; } .f td { border: 0.75px solid #888; padding: 2pt 5pt 4pt; vertical-align: top; }
  span { display: block; font-size: 7pt; color: #555; }
  .ticks { margin: 5pt 0; line-height: 1.8; }
  span.cb { display: inline-block; width: 9pt; height: 9pt; border: 0.75px solid #000; font-size: 8pt; line-height: 9pt; text-align: center; color: #000; vertical-align: middle; }
  p { margin: 4pt 0; } ul { margin: 4pt 0; padding-left: 16pt; }
  .sig { width: 100%; margin-top: 12pt; } .sig td { border-bottom: 0.75px solid #000; padding: 8pt 5pt 2pt; } .sig i { font-size: 12pt; }
  .office { margin-top: 12pt; border: 1px dashed #666; padding: 4pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'hipaa-release-authorization-custodian',
  font: 'C059',
  features: 'authorization to release medical records: patient box with date of birth and record number, the practice and its records custodian address, the recipient doctor, ticked kinds of records, a treatment date range, purpose, expiry date, rights list with a $25.00 copy fee, signature and date, office-use line with more dates; none of it a bill, EOB or plan letter',
  content,
  layout,
};
