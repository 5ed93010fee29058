// A prior-authorization approval written as a letter whose prose names the
// requesting doctor and the home-health agency, with a small ruled table of
// the approved service (code, description, visits, from and through dates)
// and a reference line under the date.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Meridian Lakes Health Plan',
    decision: 'Approved',
    letterDate: '2026-06-02',
    authNo: 'HH2606-00871',
    service: 'Skilled nursing visits in the home',
    units: 8,
    from: '2026-06-05',
    to: '2026-07-31',
    requestedBy: 'Dr. Anneliese Varga',
    practice: 'Brightwater Home Health Services',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div class="dept">Care Coordination &amp; Prior Authorization<br>7100 Shoreline Dr, Madison, WI 53703 &middot; 1-877-555-0190</div></div>
<p>${date(h.letterDate, 'month')}</p>
<p class="ref">Reference: ${esc(h.authNo)}<br>Member: Walter J. Brandvold &middot; ID MLH-22890-04</p>
<p>Walter J. Brandvold<br>5 Birchwood Ct<br>Middleton, WI 53562</p>
<p>Dear Mr. Brandvold:</p>
<p>Good news. ${esc(h.requestedBy)} asked us to approve home care for you after your recent hospital stay. We reviewed the request and
your records, and we have <b>approved</b> the service below. ${esc(h.practice)} will provide the visits; please call them at 608-555-0144 to set up your first visit.</p>
<table class="svc"><tr><th>Code</th><th>Description</th><th>Visits</th><th>From</th><th>Through</th></tr>
<tr><td>G0299</td><td>${esc(h.service)}</td><td>${h.units}</td><td>${date(h.from, 'mdy')}</td><td>${date(h.to, 'mdy')}</td></tr></table>
<p>If you need more visits, or visits after the last date above, your doctor must send us a new request. This approval is not a promise
of payment: your coverage must be active on the day of each visit, and your usual home health copay applies.</p>
<p>If you have questions, call Care Coordination at 1-877-555-0190, Monday through Friday, 8 a.m. to 6 p.m.</p>
<p>Sincerely,</p><p>Joan Ridley, RN<br>Prior Authorization Nurse Reviewer</p>
<p class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}</p>`;
  return page({
    title: 'Approval Letter', font, size: '11pt', margin: '1in 1.1in', body, css: `
  .lh { text-align: center; border-bottom: 0.75pt solid #000; padding-bottom: 6pt; margin-bottom: 14pt; } .plan { font-size: 18pt; letter-spacing: 1pt; }
  .dept { font-size: 8.5pt; } .ref { margin: 8pt 0; }
  .svc { margin: 10pt 0 10pt 20pt; } .svc th { border-top: 1pt solid #000; border-bottom: 0.5pt solid #000; padding: 2pt 10pt 2pt 0; font-style: italic; }
  .svc td { padding: 3pt 10pt 3pt 0; border-bottom: 1pt solid #000; } .cc { font-size: 9pt; margin-top: 20pt; }`,
  });
}

export default {
  name: 'approval-prose-services-table',
  font: 'Nimbus Roman',
  features: 'approval as a letter in prose (the requesting doctor and the home-health agency in sentences, "approved" in bold) with a small ruled table of the approved service: code, description, visits, from and through; "Reference:" number under the date; "June 2, 2026" letter date, MM/DD/YYYY in the table; a cc line',
  content,
  layout,
};
