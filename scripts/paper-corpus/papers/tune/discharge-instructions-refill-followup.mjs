// No bill, EOB or plan letter: a hospital's discharge instruction sheet with
// the admit and discharge dates, the attending doctor, the insurance on
// file, a medicine table with refills and the pharmacy's phone, a
// follow-up appointment and a return-precautions box. Dates, names, codes
// and numbers everywhere, no amount due and no decision.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const body = `<div class="hd"><div><b class="name">Lakeridge General Hospital</b><br>800 Shoreline Blvd &middot; Duluth, MN 55802 &middot; Main (218) 555-0100</div>
<div class="r"><b>DISCHARGE INSTRUCTIONS</b><br>Printed 07/16/2025 10:42</div></div>
<table class="id"><tr><td><b>Patient</b> Gunnar Aasheim-Ferreira</td><td><b>DOB</b> 04/27/1952</td><td><b>MRN</b> 00731284</td><td><b>Acct</b> 5520194476</td></tr>
<tr><td><b>Admitted</b> 07/13/2025</td><td><b>Discharged</b> 07/16/2025</td><td><b>Unit</b> 4 West Medical</td><td><b>Room</b> 412-B</td></tr>
<tr><td colspan="2"><b>Attending</b> Dr. Ingrid Halvorsen, Hospital Medicine</td><td colspan="2"><b>Insurance on file</b> Northstar Senior Advantage PPO</td></tr></table>
<h2>Why you were in the hospital</h2>
<p>Community-acquired pneumonia, right lower lobe (J18.1). You were treated with IV antibiotics and oxygen. Your breathing and your
oxygen level are now back to normal on room air.</p>
<h2>Your medicines</h2>
<table class="meds"><tr><th>Medicine</th><th>How to take it</th><th>Status</th><th>Refills</th><th>Last dose given</th></tr>
<tr><td>Amoxicillin-clavulanate 875-125 mg tablet</td><td>1 tablet by mouth twice a day until 07/20/2025</td><td>NEW</td><td>0</td><td>07/16 08:00</td></tr>
<tr><td>Azithromycin 250 mg tablet</td><td>1 tablet by mouth once a day, last dose 07/17/2025</td><td>NEW</td><td>0</td><td>07/16 08:00</td></tr>
<tr><td>Lisinopril 10 mg tablet</td><td>1 tablet by mouth every morning</td><td>CONTINUE</td><td>3</td><td>07/16 08:00</td></tr>
<tr><td>Guaifenesin 600 mg ER tablet</td><td>1 tablet every 12 hours as needed for cough</td><td>NEW (over the counter)</td><td>&mdash;</td><td>07/15 21:00</td></tr>
<tr><td>Ibuprofen 400 mg</td><td>STOP while taking lisinopril; use acetaminophen instead</td><td>STOP</td><td>&mdash;</td><td>&mdash;</td></tr></table>
<p class="small">Prescriptions sent electronically to Lakeside Pharmacy, 1120 E Superior St, Duluth, (218) 555-0147, on 07/16/2025. Ready after 2 PM.</p>
<h2>Follow-up</h2>
<table class="fu"><tr><td>Primary care visit</td><td>Dr. Pieter Vanderlinde, Arrowhead Family Clinic</td><td>Mon 07/21/2025 at 9:30 AM</td><td>(218) 555-0163</td></tr>
<tr><td>Chest X-ray</td><td>Lakeridge Imaging, ground floor</td><td>in 6 weeks; call to schedule</td><td>(218) 555-0109</td></tr></table>
<div class="warn"><b>Call 911 or return to the Emergency Department</b> if you have trouble breathing, chest pain, lips turning blue, confusion, or a fever
over 101.5 &deg;F after 48 hours on antibiotics. For other questions call the 4 West nurse line, (218) 555-0124, any time.</div>
<h2>Activity and diet</h2>
<p>Walk several times a day and rest between. Drink 6 to 8 glasses of fluid a day unless told otherwise. No driving while you feel dizzy.
You may shower.</p>
<div class="sig">I have received and understand these instructions. &nbsp; Patient/representative: ______________________ &nbsp; Nurse: A. Koskinen, RN &nbsp; Date: 07/16/2025</div>`;
  return page({
    title: 'Discharge Instructions', font, size: '8.5pt', margin: '0.5in 0.6in', body, css: `
  .hd { display: flex; justify-content: space-between; border-bottom: 2px solid #234; padding-bottom: 4pt; } .name { font-size: 13pt; } .r { text-align: right; }
  .id { width: 100%; margin: 6pt 0; background: #eef2f5; } .id td { padding: 2pt 4pt; }
  h2 { font-size: 10pt; margin: 8pt 0 2pt; border-bottom: 1px solid #999; }
  .meds, .fu { width: 100%; } .meds th { background: #234; color: #fff; padding: 2pt 3pt; } .meds td, .fu td { border-bottom: 1px solid #ccc; padding: 2pt 3pt; }
  .small { font-size: 7.5pt; } .warn { border: 2px solid #a00; padding: 5pt; margin: 8pt 0; } .sig { margin-top: 14pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'discharge-instructions-refill-followup',
  font: 'DejaVu Serif',
  features: 'a hospital discharge instruction sheet (no boxes): admit and discharge dates, attending doctor, insurance on file, MRN and account number, a diagnosis code, a medicine table with status and refills, the pharmacy\'s phone, follow-up visits with dates, times and phones, a return-precautions box, a signature line',
  content,
  layout,
};
