// A denial written as prose: the service and the requesting surgeon and
// institute in a sentence, the reason and rule in a paragraph under its own
// heading, and the appeal deadline inside a sentence.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Summit Crest Health Plan',
    decision: 'Denied',
    letterDate: '2025-03-10',
    authNo: 'UM-2025-118730',
    service: 'Lumbar spinal fusion surgery',
    requestedBy: 'Dr. Victor Almeida',
    practice: 'Granite Spine Institute',
    reason: 'Your medical records do not show that you completed at least six weeks of physical therapy and other conservative treatment before surgery. Our medical policy MP-114, Lumbar Spinal Fusion, requires this before fusion surgery can be approved.',
    appealBy: '2025-09-06',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div class="r">${date(h.letterDate, 'month')}</div></div>
<p>Rosa Delgado-Kim<br>77 Aspen Way<br>Flagstaff, AZ 86001</p>
<p class="re">RE: Authorization request number ${esc(h.authNo)}<br>Member ID SCH-100-772-41</p>
<h2>Notice of Denial of Coverage</h2>
<p>Dear Rosa Delgado-Kim,</p>
<p>We have denied your request for ${esc(h.service)} (procedure code 22612), which ${esc(h.requestedBy)} of ${esc(h.practice)} asked us to
approve on ${date('2025-03-02', 'month')}.</p>
<h3>Why we made this decision</h3>
<p>${esc(h.reason)}</p>
<h3>What you can do</h3>
<p>You or your doctor may ask us to look at this decision again. You must ask for an appeal by ${date(h.appealBy, 'month')}.
Send your appeal and any records you want us to see to Appeals, ${esc(h.plan)}, PO Box 6611, Phoenix, AZ 85005.</p>
<p>If waiting would seriously harm your health, you may ask for a fast appeal; we will answer within 72 hours.</p>
<p>Sincerely,<br>Medical Director</p>`;
  return page({
    title: 'Notice of Denial', font, size: '11pt', margin: '0.9in', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 3px solid #333; padding-bottom: 4pt; } .plan { font-size: 17pt; font-weight: bold; }
  .re { font-weight: bold; } h2 { font-size: 14pt; } h3 { font-size: 11.5pt; margin-bottom: 2pt; }`,
  });
}

export default {
  name: 'denial-prose-reasons',
  font: 'Nimbus Roman',
  features: 'denial as prose: the service and the requesting surgeon and institute in a sentence; the reason and rule in a paragraph under "Why we made this decision"; the appeal deadline inside a sentence; an older date (the request) in a sentence; "RE:" authorization request number',
  content,
  layout,
};
