// No bill, EOB or plan letter: a doctor's referral to a specialist, with the
// patient's plan and member ID, a diagnosis code, the visit code asked for and
// the words "authorization" and "approved" in its notes.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const body = `<div class="h"><div><b>Oakridge Primary Care</b><br>2015 Oak Ridge Blvd, Knoxville, TN 37919<br>Phone (865) 555-0150 &middot; Fax (865) 555-0151</div>
<div class="r"><b>REFERRAL</b><br>Date: 05/13/2025</div></div>
<table class="k">
<tr><td>Refer to</td><td>Smoky Mountain Heart Specialists, Cardiology</td></tr>
<tr><td>Patient</td><td>Delbert Quarles &nbsp;&nbsp; DOB 09/30/1958</td></tr>
<tr><td>Insurance</td><td>Volunteer State Health Plan &nbsp; Member ID VSH-440918-02</td></tr>
<tr><td>Referring physician</td><td>Maya Pettigrew, MD &nbsp; NPI 1326548790</td></tr>
<tr><td>Diagnosis</td><td>I48.91 Atrial fibrillation, unspecified</td></tr>
<tr><td>Requested</td><td>Consultation (99244) and echocardiogram as needed</td></tr>
<tr><td>Urgency</td><td>Routine, within 4 weeks</td></tr>
</table>
<h4>Clinical notes</h4>
<p>71-year-old man with new irregular rhythm found at his annual visit on 05/08/2025. ECG shows atrial fibrillation, rate 96. No chest pain,
mild fatigue. Started metoprolol succinate 25 mg daily. CHA2DS2-VASc score 2; anticoagulation discussed, patient would like the
cardiologist's opinion first.</p>
<p>Prior authorization: not required by the patient's plan for a specialist visit. The echocardiogram, if ordered, may need to be approved
by the plan first.</p>
<p>Please send your consult note to our office by fax.</p>
<p>Maya Pettigrew, MD</p>`;
  return page({
    title: 'Referral', font, size: '10pt', margin: '0.8in', body, css: `
  .h { display: flex; justify-content: space-between; border-bottom: 1px solid #000; padding-bottom: 6pt; } .r { text-align: right; font-size: 12pt; }
  .k { margin: 12pt 0; } .k td { padding: 3pt 14pt 3pt 0; } .k td:first-child { font-weight: bold; }`,
  });
}

export default {
  name: 'referral-note',
  font: 'Liberation Sans',
  features: 'a referral from a doctor to a specialist (no boxes): the patient\'s plan and member ID, the referring doctor\'s NPI, a diagnosis and a visit code, "prior authorization" and "approved" in the notes, dates',
  content,
  layout,
};
