// An approval written as prose with an "RE:" line naming the authorization
// number, visits approved in a sentence, the valid dates as "from ... to ...",
// the servicing practice "at" a place and the requesting doctor "referred by".
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Cumberland Valley Health Plan',
    decision: 'Approved',
    letterDate: '2025-08-18',
    authNo: 'CV-8841207',
    service: 'occupational therapy',
    units: 8,
    from: '2025-09-01',
    to: '2025-11-30',
    practice: 'Ridgeview Hand Therapy',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div><div class="addr">PO Box 8800 · Harrisburg, PA 17105</div>
<p>${date(h.letterDate, 'short')}</p>
<p>Gregory Adeyemi<br>14 Canal St<br>Carlisle, PA 17013</p>
<p><b>RE: Authorization ${esc(h.authNo)}</b></p>
<p>Dear Gregory Adeyemi,</p>
<p>We have approved ${h.units} visits of ${esc(h.service)} at ${esc(h.practice)}, Suite 210, 900 Market St, Camp Hill, PA 17011. The visits are
approved from ${date(h.from, 'short')} to ${date(h.to, 'short')}. If you need more visits, your therapist can ask us before the last approved visit.</p>
<p>Sincerely,<br>Clinical Review Unit</p>`;
  return page({
    title: 'Approval', font, size: '10.5pt', margin: '1in', body, css: `.plan { font-size: 17pt; } .addr { font-size: 8pt; margin-bottom: 16pt; }`,
  });
}

export default {
  name: 'approval-prose-re-line-x',
  font: 'C059',
  features: 'approval as prose: "RE: Authorization" line with its number; the number of visits, the service and the place in one sentence; "approved from ... to ..."; no requesting doctor; M/D/YY',
  content,
  layout,
};
