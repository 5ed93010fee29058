// A prior-authorization approval written as prose: the service, the
// requesting doctor, the authorization number, the number of services, the
// valid dates as "April 14, 2025 through May 14, 2025" and the imaging
// center all inside sentences.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Orchard Valley Health Plan',
    decision: 'Approved',
    letterDate: '2025-04-11',
    authNo: '8812-4470-A',
    service: 'MRI brain with and without contrast',
    units: 1,
    from: '2025-04-14',
    to: '2025-05-14',
    requestedBy: 'Dr. Olivia Brandt',
    practice: 'Pacific Crest Imaging',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="addr">1 Orchard Plaza, Salem, OR 97301 &middot; 1-800-555-0190</div>
<p class="date">${date(h.letterDate, 'month')}</p>
<p>Kenji Tanaka<br>2290 Lancaster Dr NE<br>Salem, OR 97305</p>
<p>Member ID: OVH-7730-2215</p>
<p>Dear Kenji Tanaka:</p>
<p>Your request has been approved. We have approved the request from ${esc(h.requestedBy)} of Eastside Neurology Associates for an
${esc(h.service)} (procedure code 70553).</p>
<p>Your authorization number is ${esc(h.authNo)}. It is valid for ${h.units} service from ${date(h.from, 'month')} through
${date(h.to, 'month')}, at ${esc(h.practice)}, 4410 Commercial St SE, Salem, OR 97302.</p>
<p>If the imaging is done at another place, or after ${date(h.to, 'month')}, the request must be made again. Your usual
cost share applies: after your deductible you pay 20% of the allowed amount.</p>
<p>If you have questions, call us at the number above. We are here Monday through Friday, 8 a.m. to 6 p.m.</p>
<p>Sincerely,</p>
<p>Care Review Team<br>${esc(h.plan)}</p>`;
  return page({
    title: 'Approval', font, size: '11pt', margin: '1in', body, css: `
  .plan { font-size: 18pt; font-style: italic; } .addr { font-size: 9pt; border-bottom: 1px solid #000; padding-bottom: 3pt; }
  .date { margin-top: 18pt; } p { line-height: 1.35; }`,
  });
}

export default {
  name: 'approval-prose',
  font: 'Liberation Serif',
  features: 'approval written as prose: service, requesting doctor and his practice, authorization number, one service, valid dates ("April 14, 2025 through May 14, 2025") and the imaging center inside sentences; a percentage and no amounts',
  content,
  layout,
};
