// A specialty pharmacy telling a new patient that the plan approved the
// prior authorization it worked on: the pharmacy's letterhead, not the
// plan's; a shaded care-team sidebar at the left; a checklist of the steps
// done and to come; the approval's facts in a bordered box; the cost of a
// fill with copay assistance in a small table of amounts that decide
// nothing; a delivery reply slip with check boxes at the foot.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Prairie Sky Health Plan',
    decision: 'Approved',
    letterDate: '2026-01-08',
    authNo: 'PA-26-00381174',
    service: 'Risankizumab-rzaa 180 mg/1.2 mL on-body injector',
    units: 4,
    from: '2026-01-05',
    to: '2026-07-04',
    requestedBy: 'Lena Marsh-Okoye, MD',
    practice: 'Aldergrove Specialty Pharmacy',
    npi: '1730582264',
  },
};

function layout(c, font) {
  const h = c.header;
  const step = (done, text) => `<tr><td class="bx">${done ? '&#9745;' : '&#9744;'}</td><td>${text}</td></tr>`;
  const body = `<div class="lh"><div class="nm">${esc(h.practice)}</div><div class="ad">1180 Canyon Park Drive, Suite 200 &middot; Lincoln, NE 68521 &middot; Pharmacy NPI ${esc(h.npi)}</div></div>
<table class="wrap"><tr><td class="side"><div class="sh">Your care team</div>
<p><b>Patient care coordinator</b><br>Mariah Tso<br>(402) 555-0161 ext. 214</p>
<p><b>Clinical pharmacist</b><br>Devin Abernathy, PharmD<br>(402) 555-0161 ext. 230</p>
<p><b>Hours</b><br>Mon&ndash;Fri 8 am&ndash;7 pm<br>Sat 9 am&ndash;1 pm<br>Pharmacist on call 24/7</p>
<p><b>Your patient ID</b><br>ASP-5590218</p>
<p class="sm">Please have your patient ID ready when you call.</p></td>
<td class="main"><div class="dt">${date(h.letterDate, 'month')}</div>
<div class="addr">Harold J. Whitfield<br>3408 Sumner Street<br>Lincoln, NE 68503</div>
<p>Dear Harold,</p>
<p class="good">Good news: your health plan approved your medication.</p>
<p>Your doctor, ${esc(h.requestedBy)}, sent your prescription to us on December 29, 2025. We asked ${esc(h.plan)} for the prior authorization it requires, and the plan approved it on January 5. Here is where things stand:</p>
<table class="chk">${step(true, 'Prescription received from your doctor')}${step(true, `Insurance benefits checked with ${esc(h.plan)}`)}${step(true, 'Prior authorization approved by your plan')}${step(true, 'Enrolled in the manufacturer copay program')}${step(false, 'Schedule your first delivery (call us or return the slip below)')}</table>
<table class="auth"><tr><th colspan="2">Your approval</th></tr>
<tr><td>Health plan</td><td>${esc(h.plan)}</td></tr>
<tr><td>Authorization number</td><td>${esc(h.authNo)}</td></tr>
<tr><td>Medication</td><td>${esc(h.service)}</td></tr>
<tr><td>Quantity allowed</td><td>1 injector every 56 days</td></tr>
<tr><td>Fills approved</td><td>${h.units}</td></tr>
<tr><td>Approved from</td><td>${date(h.from, 'mdy')}</td></tr>
<tr><td>Approved through</td><td>${date(h.to, 'mdy')}</td></tr>
<tr><td>Prescriber</td><td>${esc(h.requestedBy)}</td></tr>
<tr><td>Dispensing pharmacy</td><td>${esc(h.practice)}</td></tr></table>
<p><b>What each fill will cost you.</b> Your plan covers this drug on its specialty tier. The copay program pays most of your share, up to its yearly limit.</p>
<table class="cost"><tr><td>Pharmacy's price for one injector</td><td class="amt">$21,416.88</td></tr><tr><td>Paid by ${esc(h.plan)}</td><td class="amt">$20,916.88</td></tr>
<tr><td>Your plan copay (30%, up to $500.00)</td><td class="amt">$500.00</td></tr><tr><td>Paid by copay program</td><td class="amt">$495.00</td></tr><tr class="b"><td>You pay each fill</td><td class="amt">$5.00</td></tr></table>
<p>About 30 days before your approval ends, we will ask your doctor to send a renewal request. You do not need to do anything unless your insurance changes.</p>
<p>Sincerely,<br>Mariah Tso, Patient Care Coordinator</p></td></tr></table>
<div class="slip"><div class="cut">&#9986; - - - - - - - - - - - - - - - - - - - - Return in the envelope provided - - - - - - - - - - - - - - - - - - - -</div>
<b>Delivery preference</b> &nbsp; Patient ID ASP-5590218 &nbsp; Harold J. Whitfield<br>
&#9744; Ship to my home address &nbsp;&nbsp; &#9744; Ship to my doctor's office &nbsp;&nbsp; &#9744; Call me first at ________________ &nbsp;&nbsp; Delivery day: __________</div>`;
  return page({
    title: 'Your medication was approved', font, size: '9pt', margin: '0.5in 0.6in', body, css: `
  .lh { border-bottom: 3px solid #2b6f9e; padding-bottom: 4pt; } .nm { font-size: 16pt; font-weight: bold; color: #2b6f9e; } .ad { font-size: 7.8pt; }
  .wrap { width: 100%; margin-top: 8pt; } .side { width: 128pt; background: #e9f1f7; padding: 6pt 8pt; font-size: 7.8pt; } .sh { font-weight: bold; color: #2b6f9e; font-size: 9pt; } .side p { margin: 6pt 0; } .sm { font-style: italic; }
  .main { padding-left: 14pt; } .dt { text-align: right; } .addr { margin: 4pt 0 10pt; } .good { font-size: 11pt; font-weight: bold; color: #2b6f9e; }
  .chk td { padding: 1pt 4pt; } .bx { font-size: 11pt; }
  .auth { border: 1.5px solid #2b6f9e; margin: 8pt 0; width: 90%; } .auth th { background: #2b6f9e; color: #fff; padding: 2pt 6pt; } .auth td { padding: 1.5pt 6pt; } .auth td:first-child { width: 38%; color: #333; }
  .cost td { padding: 1pt 6pt 1pt 0; } .cost .b td { font-weight: bold; border-top: 1px solid #000; }
  .slip { margin-top: 14pt; font-size: 8.5pt; } .cut { text-align: center; font-size: 7.5pt; color: #555; margin-bottom: 4pt; }`,
  });
}

export default {
  name: 'biologics-pharmacy-pa-approved-checklist-sidebar-r6',
  font: 'Nimbus Sans',
  features: "specialty pharmacy's letter that the plan approved its prior authorization: pharmacy letterhead with its NPI; shaded care-team sidebar at the left (coordinator, pharmacist, hours, patient ID); a checklist of steps with ticked and empty boxes; a bordered approval box (plan, authorization number, medication, quantity allowed, fills approved, approved from and through, prescriber, dispensing pharmacy); cost of a fill with copay assistance in a small table of amounts; delivery reply slip with check boxes; \"January 8, 2026\" and MM/DD/YYYY",
  content,
  layout,
};
