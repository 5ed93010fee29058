// A denial of durable medical equipment: the request's facts as a short run
// of "Label:" lines (case number, item requested, ordering practitioner,
// supplier, determination "Not Approved"), the reason under "Rationale", and
// a "Your Rights" section whose appeal deadline is a date inside a sentence;
// the "you do not have to pay" sentence in that section. "August 29, 2025".
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Keystone Valley Health Partners',
    decision: 'Denied',
    letterDate: '2025-06-30',
    authNo: 'KV-DME-250618-204',
    service: 'Power wheelchair, group 2, standard (K0823)',
    requestedBy: 'Priyanka Deshmukh, DO',
    practice: 'Allegheny Mobility Supply',
    reason: 'The records we received do not show that you are unable to use a manual wheelchair or a scooter in your home. Our coverage policy for power mobility devices (DME-114) requires a face-to-face mobility exam showing this before a power wheelchair can be approved.',
    noPay: 'You do not have to pay Allegheny Mobility Supply for this wheelchair unless you agreed in writing to pay for it after you were told the plan may not cover it.',
    appealBy: '2025-08-29',
  },
};

function layout(c, font) {
  const h = c.header;
  const fact = (label, value) => `<div><span class="k">${esc(label)}:</span> ${esc(value)}</div>`;
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div>Medical Management &middot; 1 Penn Center Plaza, Harrisburg, PA 17101</div></div>
<p>${date(h.letterDate, 'month')}</p>
<p>Augustin Mbeki<br>63 Canal Street, Apt 2<br>Lebanon, PA 17042</p>
<p><b>Important: we have not approved your request</b></p>
<div class="facts">
${fact('Case Number', h.authNo)}
${fact('Item Requested', h.service)}
${fact('Ordering Practitioner', h.requestedBy)}
${fact('Supplier', h.practice)}
${fact('Determination', 'Not Approved')}
</div>
<h3>Rationale</h3>
<p>${esc(h.reason)}</p>
<p>A doctor who reviews equipment requests made this decision. Your doctor may call 1-800-555-0197 to discuss it with the reviewer.</p>
<h3>Your Rights</h3>
<p>You may appeal this decision. Your appeal must reach us by ${date(h.appealBy, 'month')}. You may send records or a letter from your doctor with it.
If waiting could seriously harm your health, ask for a fast appeal and we will answer within 72 hours.</p>
<p>${esc(h.noPay)}</p>
<p>Send appeals to: Appeals Unit, PO Box 61077, Harrisburg, PA 17106.</p>`;
  return page({
    title: 'Notice of Denial', font, size: '10.5pt', margin: '1in', body, css: `
  .lh { text-align: right; border-bottom: 1px solid #000; padding-bottom: 4pt; font-size: 8.5pt; } .plan { font-size: 15pt; font-weight: bold; }
  .facts { margin: 6pt 0 6pt 18pt; line-height: 1.45; } .k { font-weight: bold; } h3 { font-size: 11pt; margin: 12pt 0 2pt; text-decoration: underline; }`,
  });
}

export default {
  name: 'denial-rationale-your-rights-sentence-deadline',
  font: 'Liberation Serif',
  features: 'equipment denial: facts as "Label:" lines set in (Case Number, Item Requested, Ordering Practitioner, Supplier, Determination "Not Approved"); reason under "Rationale"; a "Your Rights" section holding the appeal deadline inside a sentence and the "you do not have to pay" sentence; letterhead at the right; "August 29, 2025"',
  content,
  layout,
};
