// An appeal decision: the plan's earlier denial of a sleep study is upheld.
// The letter names the earlier decision's date, the service and the doctor
// who asked, the reviewer only by specialty, the reason under a heading, and
// the next level of appeal (an outside review) with its filing deadline as a
// date. The word "Denied" is never printed; "upheld" carries the decision.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Tidewater Community Health Plan',
    decision: 'Denied',
    letterDate: '2025-10-14',
    authNo: 'APL-2025-0093318',
    service: 'Attended sleep study in a sleep lab (polysomnography, CPT 95810)',
    requestedBy: 'Dr. Ifeoma Chukwuemeka',
    practice: 'Chesapeake Sleep Disorders Center',
    reason: 'Our coverage policy for sleep studies (MP-118) covers a study in a sleep lab when a home sleep test cannot be done or did not give a clear result, or when another sleep disorder such as narcolepsy is suspected. The records sent with your appeal show symptoms of obstructive sleep apnea and no condition that would keep you from using a home sleep test. A home sleep test (CPT 95806) is covered for you without prior approval.',
    appealBy: '2026-02-14',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="lh"><span class="plan">${esc(h.plan)}</span><span class="unit">Appeals and Grievances &middot; 500 Harbor Point Rd &middot; Norfolk, VA 23510</span></div>
<table class="id"><tr><td>Date</td><td>${date(h.letterDate, 'month')}</td><td>Appeal number</td><td>${esc(h.authNo)}</td></tr>
<tr><td>Member</td><td>Roosevelt Abernathy-Kim</td><td>Member ID</td><td>TCH-0031-7745-2</td></tr></table>
<p class="to">Roosevelt Abernathy-Kim<br>88 Linkhorn Bay Ct<br>Virginia Beach, VA 23451</p>
<h1>Appeal Decision: Denial Upheld</h1>
<p>Dear Roosevelt Abernathy-Kim,</p>
<p>We have finished reviewing your appeal received on September 19, 2025. You asked us to reconsider our decision of August 28, 2025
not to cover the following service:</p>
<p class="svc">${esc(h.service)}<br>requested by ${esc(h.requestedBy)}, ${esc(h.practice)}</p>
<p>Your appeal was reviewed by a physician board-certified in pulmonary disease and sleep medicine who was not involved in the first
decision. After reviewing your records and the letter from your doctor, the reviewer agreed with the first decision. <b>Our earlier
decision is upheld</b>, and the plan will not cover this service.</p>
<h2>Reason for our decision</h2>
<p>${esc(h.reason)}</p>
<h2>Your next step: external review</h2>
<p>This was your final internal appeal with the plan. If you still disagree, you may ask for an external review by an independent review
organization that is not part of ${esc(h.plan)}. You must file your request by <b>${date(h.appealBy, 'month')}</b> (four months from the date
of this letter). Send the enclosed form to the Virginia Bureau of Insurance, External Review, PO Box 1157, Richmond, VA 23218,
or call 1-877-555-0176. If your health is in serious danger, you may ask for an expedited external review, decided within 72 hours.</p>
<p>You may ask us for free copies of everything we used to decide your appeal, including policy MP-118.</p>
<p>Sincerely,</p><p>Appeals and Grievances Department</p>`;
  return page({
    title: 'Appeal Decision', font, size: '9.5pt', margin: '0.7in 0.8in', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 3px solid #2e4a7a; padding-bottom: 3pt; }
  .plan { font-size: 14pt; font-weight: bold; color: #2e4a7a; } .unit { font-size: 7pt; }
  .id { margin: 8pt 0; font-size: 8.5pt; } .id td { padding: 1pt 10pt 1pt 0; } .id td:nth-child(odd) { color: #555; }
  .to { margin: 10pt 0 14pt; } h1 { font-size: 13pt; margin: 6pt 0; } h2 { font-size: 10.5pt; margin: 10pt 0 2pt; color: #2e4a7a; }
  .svc { margin-left: 24pt; font-weight: bold; }`,
  });
}

export default {
  name: 'appeal-decision-upheld-next-level-deadline',
  font: 'URW Gothic',
  features: 'appeal decision letter: the earlier denial upheld ("Appeal Decision: Denial Upheld", never "Denied"); appeal number, the first decision\'s and the appeal\'s received dates in sentences; service with its CPT code and the requesting doctor set in; reviewer by specialty; reason under a heading; the external-review deadline as a bold date in a sentence; "October 14, 2025"',
  content,
  layout,
};
