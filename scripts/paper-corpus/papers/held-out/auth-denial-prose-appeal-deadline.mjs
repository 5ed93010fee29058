// A prior-authorization denial told in prose: the request, the doctor and
// the clinic inside the opening paragraph, the reason under a question
// heading after a list of what was reviewed, the reference number in the
// closing paragraph, and the appeal deadline as a date in a sentence that
// also counts the days.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Copperline Health Partners',
    decision: 'Denied',
    letterDate: '2025-05-15',
    authNo: 'PA-77310482',
    service: 'MRI of the left knee without contrast',
    requestedBy: 'Dr. Naomi Brandt-Whitaker',
    practice: 'Red Mesa Orthopedic Clinic',
    reason: 'The request does not meet our imaging guideline for knee pain. The guideline asks for plain x-rays of the knee and at least four weeks of treatment such as rest, medicine or physical therapy before an MRI. The records sent show neither.',
    appealBy: '2025-07-14',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="logo">${esc(h.plan)}</div>
<div class="addr">Utilization Management · 1900 Copper Ave NW · Albuquerque, NM 87104</div>
<p class="date">${date(h.letterDate, 'dmonth')}</p>
<p>Gideon Tsosie<br>318 Calle Ocho<br>Santa Fe, NM 87505</p>
<p>Dear Gideon Tsosie:</p>
<p>On ${date('2025-05-09', 'dmonth')}, ${esc(h.requestedBy)} at ${esc(h.practice)} asked us to approve an ${esc(h.service)} for you.
After review, we are not able to approve this request. This means the plan will not pay for the MRI if you have it done now.</p>
<p>We looked at:</p>
<ul><li>the request form and the office notes from your visit of ${date('2025-05-06', 'dmonth')};</li><li>your plan's coverage rules for imaging;</li><li>our imaging guideline for the knee.</li></ul>
<p class="q">Why was the request not approved?</p>
<p>${esc(h.reason)}</p>
<p class="q">Can I ask you to change this decision?</p>
<p>Yes. You, your doctor or someone you name may appeal. We must receive your appeal no later than ${date(h.appealBy, 'dmonth')}, which is 60 days from the date of this letter.
Write to us at the address above or call 1-866-555-0191. Your doctor may also ask for a talk with our reviewing physician.</p>
<p>Please keep this letter. When you call or write, give the reference number ${esc(h.authNo)}.</p>
<p>Sincerely,</p>
<p>Helen Marquez, RN<br>Utilization Management Nurse<br>for the Medical Director</p>
<p class="cc">cc: ${esc(h.requestedBy)}, ${esc(h.practice)}</p>`;
  return page({
    title: 'Prior Authorization Decision', font, size: '10.5pt', margin: '0.8in 1in', body, css: `
  .logo { font-size: 20pt; font-weight: bold; color: #bf360c; } .addr { font-size: 8pt; border-bottom: 1px solid #bf360c; padding-bottom: 3pt; }
  .date { margin-top: 16pt; } .q { font-weight: bold; margin-bottom: 2pt; } .cc { font-size: 8.5pt; margin-top: 18pt; }`,
  });
}

export default {
  name: 'auth-denial-prose-appeal-deadline',
  font: 'Nimbus Sans',
  features: 'prior-authorization denial in prose with no label at all: request, doctor and clinic in the first paragraph; older dates (request, visit) in sentences; a bullet list of what was reviewed; the reason under a question heading; the appeal deadline as "no later than 14 July 2025"; the reference number in the closing paragraph; "15 May 2025" dates',
  content,
  layout,
};
