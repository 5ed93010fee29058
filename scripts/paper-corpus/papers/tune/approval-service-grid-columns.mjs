// A prior-authorization approval whose approved service is a one-row grid
// with columns (Service Requested, Units Approved, Start Date, End Date), the
// decision in a banner, and the parties as labels in two columns above it.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Silverpine Community Health Plan',
    decision: 'Approved',
    letterDate: '2025-09-18',
    authNo: 'UM2509-774120',
    service: 'Occupational therapy evaluation and treatment',
    units: 16,
    from: '2025-09-22',
    to: '2025-12-20',
    requestedBy: 'Dr. Lionel Haverford',
    practice: 'Tamarack Hand & Upper Limb Therapy',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div>Care Management Department · PO Box 4410 · Spokane, WA 99220</div></div>
<div>${date(h.letterDate, 'month')}</div>
<div class="to">Odessa Fairweather<br>77 Larkspur Lane<br>Spokane, WA 99203</div>
<div class="banner">Request Decision: ${esc(h.decision.toUpperCase())}</div>
<table class="who"><tr><td>Authorization Number:</td><td>${esc(h.authNo)}</td><td>Member:</td><td>Odessa Fairweather</td></tr>
<tr><td>Requesting Provider:</td><td>${esc(h.requestedBy)}</td><td>Servicing Provider:</td><td>${esc(h.practice)}</td></tr></table>
<table class="svc"><tr><th>Service Requested</th><th>Units Approved</th><th>Start Date</th><th>End Date</th></tr>
<tr><td>${esc(h.service)}</td><td>${h.units} visits</td><td>${date(h.from, 'mdy')}</td><td>${date(h.to, 'mdy')}</td></tr></table>
<p>Dear Odessa Fairweather: We reviewed the request above and found it medically necessary under your plan. Services must be given within the dates shown. This approval is not a promise of payment; benefits depend on your eligibility when you get the service.</p>
<p>Sincerely,<br>Care Management Department</p>`;
  return page({
    title: 'Authorization Approval', font, size: '9.5pt', body, css: `
  .lh { border-bottom: 2px solid #2e7d32; margin-bottom: 10pt; } .plan { font-size: 15pt; font-weight: bold; color: #2e7d32; }
  .to { margin: 12pt 0; } .banner { font-size: 12pt; font-weight: bold; border: 1.5px solid #000; padding: 4pt 8pt; display: inline-block; margin-bottom: 10pt; }
  .who td { padding: 2pt 10pt 2pt 0; } .who td:nth-child(odd) { font-weight: bold; }
  .svc { margin: 10pt 0; width: 100%; } .svc th, .svc td { border: 1px solid #000; padding: 3pt 6pt; }`,
  });
}

export default {
  name: 'approval-service-grid-columns',
  font: 'URW Bookman',
  features: 'prior-authorization approval: the approved service as a one-row grid with columns (Service Requested, Units Approved as "16 visits", Start Date, End Date); decision in a banner "Request Decision: APPROVED"; parties as two label/value pairs a row; letter date written out',
  content,
  layout,
};
