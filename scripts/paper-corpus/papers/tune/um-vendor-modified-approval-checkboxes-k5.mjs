// A utilization-management vendor's determination for a plan: a boxed form
// with the requested and the approved visits and periods side by side, the
// determination as check boxes (approved in part), the reason for the
// change and an appeal date for the visits not approved.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Harborline Health Plan',
    decision: 'Approved',
    letterDate: '2025-09-04',
    authNo: 'CV25-0418836',
    service: 'Outpatient physical therapy, lumbar spine (97110, 97140, 97530)',
    units: 12,
    from: '2025-09-08',
    to: '2025-10-31',
    requestedBy: 'Lionel Spratt, MD',
    practice: 'Tidewater Physical Therapy & Sports Rehab',
    npi: '1528374650',
    reason: 'Twelve visits meet the guideline for a first course of therapy after a lumbar strain. More visits can be asked for with a progress note showing measurable gains (Corvane Rehabilitation Guideline RH-07, section 3.2).',
    appealBy: '2025-11-03',
  },
  requested: { visits: 24, from: '2025-09-08', to: '2025-12-05' },
};

function layout(c, font) {
  const h = c.header;
  const r = c.requested;
  const box = (on, label) => `<span class="cb"><span class="sq">${on ? 'X' : '&nbsp;'}</span>${esc(label)}</span>`;
  const f = (label, value, cls = '') => `<td class="${cls}"><div class="k">${esc(label)}</div><div class="v">${esc(value)}</div></td>`;
  const body = `<div class="head">
<div><div class="vendor">CORVANE</div><div class="sub">Utilization Management Services</div>
<div class="sub">PO Box 40271 · Lowell Point, RI 02899 · Fax 1-866-555-0190</div></div>
<div class="for">Reviewing on behalf of<br><b>${esc(h.plan)}</b></div>
</div>
<h1>Prior Authorization Determination</h1>
<table class="form">
<tr>${f('Date of notice', date(h.letterDate, 'short'))}${f('Case number', h.authNo)}${f('Review type', 'Standard pre-service')}</tr>
<tr>${f('Member', 'Rosalind Achterberg')}${f('Member ID', 'HLH40571183-01')}${f('Date of birth', '03/11/1971')}</tr>
<tr>${f('Ordering / requesting provider', h.requestedBy)}${f('Servicing provider', h.practice, 'wide" colspan="2')}</tr>
<tr>${f('Servicing provider NPI', h.npi)}${f('Service requested', h.service, 'wide" colspan="2')}</tr>
</table>
<table class="units">
<tr><th></th><th>Visits</th><th>From</th><th>Through</th></tr>
<tr><td>Requested</td><td>${r.visits}</td><td>${date(r.from, 'short')}</td><td>${date(r.to, 'short')}</td></tr>
<tr class="ok"><td>Approved</td><td>${h.units}</td><td>${date(h.from, 'short')}</td><td>${date(h.to, 'short')}</td></tr>
<tr><td>Not approved</td><td>${r.visits - h.units}</td><td></td><td></td></tr>
</table>
<div class="det"><div class="k">Determination</div>
${box(false, 'Approved as requested')} ${box(true, 'Approved in part')} ${box(false, 'Denied')} ${box(false, 'Request withdrawn')}</div>
<div class="rs"><div class="k">Reason for change</div><div>${esc(h.reason)}</div></div>
<p>The approved visits may be used only with the servicing provider above. This authorization is not a guarantee of payment;
benefits depend on eligibility and the terms of the member's plan on the date of service.</p>
<div class="ap"><div class="k">Appeal of visits not approved &mdash; must be received by</div><div class="v">${date(h.appealBy, 'short')}</div>
<div>Send a written appeal to ${esc(h.plan)}, Appeals Unit, PO Box 8812, Cranston Falls, RI 02920, or call Member Services at 1-800-555-0164 (TTY 711).
Your provider may ask for a peer-to-peer talk with our reviewer by calling 1-866-555-0188 within 5 business days.</div></div>
<div class="foot">Reviewer: R. Delacroix, PT, DPT &nbsp;·&nbsp; Physician advisor: M. Okafor, MD, PM&amp;R &nbsp;·&nbsp; Form CUM-114 (rev. 03/25)</div>`;
  return page({
    title: 'Prior Authorization Determination', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; align-items: flex-start; border-bottom: 3px solid #1d4e89; padding-bottom: 6pt; }
  .vendor { font-size: 18pt; letter-spacing: 3pt; color: #1d4e89; font-weight: bold; } .sub { font-size: 7.5pt; color: #444; }
  .for { text-align: right; font-size: 8pt; }
  h1 { font-size: 12pt; margin: 10pt 0 6pt; }
  .form { width: 100%; } .form td { border: 1px solid #555; padding: 3pt 4pt; width: 33%; }
  .k { font-size: 7pt; text-transform: uppercase; color: #333; } .v { font-size: 9.5pt; }
  .units { margin: 8pt 0; } .units th, .units td { border: 1px solid #555; padding: 2pt 10pt; text-align: center; } .units td:first-child { text-align: left; font-weight: bold; }
  .ok td { background: #e4ecf5; }
  .det { border: 1px solid #555; padding: 4pt; margin-bottom: 6pt; } .cb { margin-right: 14pt; }
  .sq { display: inline-block; width: 9pt; height: 9pt; border: 1px solid #000; text-align: center; line-height: 9pt; font-size: 7.5pt; font-weight: bold; margin-right: 3pt; }
  .rs { border: 1px solid #555; padding: 4pt; } .ap { border: 2px solid #1d4e89; padding: 4pt; margin-top: 6pt; }
  .foot { margin-top: 14pt; font-size: 7pt; color: #555; border-top: 1px solid #aaa; padding-top: 3pt; }`,
  });
}

export default {
  name: 'um-vendor-modified-approval-checkboxes-k5',
  font: 'URW Gothic',
  features: 'utilization-management vendor reviewing for a plan; boxed form; requested / approved / not approved visits and periods in a small grid; determination as check boxes (approved in part); reason for the change; appeal date for the visits not approved; M/D/YY',
  content,
  layout,
};
