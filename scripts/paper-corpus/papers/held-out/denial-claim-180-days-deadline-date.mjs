// A plan's notice that a claim was denied: the claim's facts in a small
// table (claim number, patient, provider, date of service, service, billed
// and denied amounts), the reason under "Reason for denial" with the
// policy it rests on, the "you do not have to pay" sentence for a network
// provider, and the appeal wording "180 days from the date of this notice"
// followed by the date spelled out as the last day to appeal.
import { addDays, date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const LETTER_DATE = '2025-10-06';
const content = {
  kind: 'letter',
  header: {
    plan: 'Great Lakes Unity Health Plan',
    decision: 'Denied',
    letterDate: LETTER_DATE,
    authNo: '2025-274-0081733',
    service: 'MRI lumbar spine without contrast',
    practice: 'Lakeshore Advanced Imaging',
    reason: 'This service required prior authorization and none was requested before the service was performed. Under your plan\'s Prior Authorization Policy UM-017, advanced imaging (MRI, CT and PET) must be approved by the plan before the service is given.',
    noPay: 'Because Lakeshore Advanced Imaging is in our network, you do not have to pay the provider for this denied service.',
    appealBy: addDays(LETTER_DATE, 180),
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div class="r">Member Services 1-855-555-0129 (TTY 711)<br>glunity.example</div></div>
<p>Date of this notice: ${date(h.letterDate, 'month')}</p>
<p>Marcus O. Lindgren<br>6650 W Pinecrest Dr<br>Racine, WI 53402</p>
<p>Member ID: GLU771045290 &nbsp;&nbsp; Group: 24418</p>
<h2>Notice of Adverse Benefit Determination</h2>
<p>Dear Marcus O. Lindgren:</p>
<p>We have processed the claim below and have <b>denied</b> payment for it. This notice explains why and what you can do if you disagree.</p>
<table class="facts"><tr><th>Claim number</th><td>${esc(h.authNo)}</td><th>Date of service</th><td>${date('2025-08-22', 'mdy')}</td></tr>
<tr><th>Patient</th><td>Marcus O. Lindgren</td><th>Amount billed</th><td>$1,640.00</td></tr>
<tr><th>Provider</th><td>${esc(h.practice)}</td><th>Amount denied</th><td>$1,640.00</td></tr>
<tr><th>Ordering physician</th><td>Dr. Helena Marchetti</td><th>Service</th><td>${esc(h.service)} (72148)</td></tr></table>
<h3>Reason for denial</h3>
<p>${esc(h.reason)}</p>
<p>Denial code: CO-197 (Precertification/authorization absent). Diagnosis submitted: M54.16, radiculopathy, lumbar region.</p>
<p><b>${esc(h.noPay)}</b></p>
<h3>Your right to appeal</h3>
<p>If you disagree with this decision, you or someone you name to act for you may file an appeal. You must file your appeal within
180 days from the date of this notice. The last day to file your appeal is <b>${date(h.appealBy, 'month')}</b>.</p>
<p>Send a letter saying why you disagree, with a copy of this notice and any medical records that support your appeal, to:<br>
Great Lakes Unity Health Plan, Attn: Appeals and Grievances, PO Box 30290, Milwaukee, WI 53203.<br>Or fax it to 1-855-555-0131.</p>
<p>You may ask for free copies of all documents and the policy used to make this decision. If your health could be seriously harmed by waiting,
you may ask for an expedited appeal, and we will decide within 72 hours. You may also have the right to an external review by an independent
review organization after our appeal decision.</p>
<p>Sincerely,<br>Claims Review Department</p>`;
  return page({
    title: 'Notice of Adverse Benefit Determination', font, size: '10pt', margin: '0.75in', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2px solid #2b4b2b; padding-bottom: 4pt; }
  .plan { font-size: 17pt; font-weight: bold; color: #2b4b2b; } .r { text-align: right; font-size: 8.5pt; }
  h2 { font-size: 13pt; text-align: center; margin: 10pt 0 6pt; } h3 { font-size: 11pt; margin: 10pt 0 2pt; }
  .facts { width: 100%; } .facts th, .facts td { border: 0.75px solid #666; padding: 2.5pt 5pt; } .facts th { background: #eef3ee; width: 17%; }`,
  });
}

export default {
  name: 'denial-claim-180-days-deadline-date',
  font: 'Nimbus Roman',
  features: 'claim denial notice: the claim facts in a bordered four-column table of labels beside values (claim number, date of service, billed and denied amounts, provider, ordering physician, service with the code in parentheses); reason and policy under "Reason for denial"; a denial code and diagnosis; the bold "you do not have to pay" sentence; appeal wording "180 days from the date of this notice" and the last day spelled out; "October 6, 2025" dates',
  content,
  layout,
};
