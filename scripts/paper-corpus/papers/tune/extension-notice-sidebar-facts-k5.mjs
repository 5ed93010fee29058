// A notice that the plan is taking more time to decide a request: prose on
// the left, the request's facts in a shaded sidebar on the right (reference,
// date received, service, ordered by, where), the new decision date in a
// sentence and a fast-grievance right that carries no deadline date.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Meridale Community Health Plan',
    decision: 'Other letter',
    letterDate: '2025-10-31',
    authNo: 'MCH-PA-2025-118604',
    service: 'MRI of the right shoulder without contrast (CPT 73221)',
    requestedBy: 'Dr. Anneliese Borkowski',
    practice: 'Riverbend Imaging Associates',
  },
  received: '2025-10-20',
  decideBy: '2025-11-17',
};

function layout(c, font) {
  const h = c.header;
  const side = [
    ['Reference', h.authNo],
    ['Date we got the request', date(c.received, 'mon')],
    ['Service', h.service],
    ['Ordered by', h.requestedBy],
    ['Where', h.practice],
    ['Status', 'More time needed'],
  ].map(([k, v]) => `<div class="sk">${esc(k)}</div><div class="sv">${esc(v)}</div>`).join('');
  const body = `<div class="mast">${esc(h.plan)}<span>Utilization Review</span></div>
<div class="wrap"><div class="main">
<p>${date(h.letterDate, 'mon')}</p>
<p>Octavia Brennan-Vale<br>77 Sorrel Lane<br>Fenwick Bay, WA 98377</p>
<p>Member ID: MCH-2209-4471-00</p>
<h1>We need more time to make a decision</h1>
<p>Dear Octavia Brennan-Vale:</p>
<p>On ${date(c.received, 'mon')} we got a request from ${esc(h.requestedBy)} for an ${esc(h.service)} at ${esc(h.practice)}.
We usually decide within 14 days. We have not been able to get the exam notes and the x-ray report we need from your doctor's office,
so we are taking up to 14 more days.</p>
<p><b>We will make our decision by ${date(c.decideBy, 'mon')}.</b> We will send you and your doctor a letter as soon as we decide.
This letter is not a denial, and you do not need to do anything. If you have records from this injury, you may send them to us
at the fax number below.</p>
<h2>If you do not agree with the extra time</h2>
<p>You can file a fast (expedited) grievance by calling Member Services at 1-844-555-0127 (TTY 711). We will answer a fast grievance
within 24 hours. If waiting could seriously harm your health, ask your doctor to call us and request a fast review of the service itself.</p>
<p>Fax records to: Utilization Review, 1-844-555-0129. Please put the reference number on every page.</p>
<p>Sincerely,<br>Utilization Review Department<br>${esc(h.plan)}</p>
</div>
<div class="side"><div class="st">About your request</div>${side}</div></div>
<div class="foot">Meridale Community Health Plan complies with applicable federal civil rights laws. ATENCIÓN: si habla español, tiene a su disposición servicios gratuitos de asistencia lingüística. Llame al 1-844-555-0127 (TTY 711).</div>`;
  return page({
    title: 'Notice of Extension', font, size: '9.5pt', body, css: `
  .mast { font-size: 15pt; font-weight: bold; color: #5b2c6f; border-bottom: 1px solid #5b2c6f; padding-bottom: 4pt; }
  .mast span { float: right; font-size: 9pt; font-weight: normal; padding-top: 6pt; }
  .wrap { display: flex; gap: 18pt; margin-top: 10pt; } .main { flex: 1; } .side { width: 150pt; background: #efe8f2; padding: 8pt; align-self: flex-start; }
  .st { font-weight: bold; margin-bottom: 6pt; } .sk { font-size: 7.5pt; color: #5b2c6f; margin-top: 5pt; } .sv { font-weight: bold; }
  h1 { font-size: 13pt; margin: 10pt 0 6pt; } h2 { font-size: 10.5pt; margin: 10pt 0 2pt; }
  .foot { margin-top: 24pt; font-size: 7pt; color: #555; }`,
  });
}

export default {
  name: 'extension-notice-sidebar-facts-k5',
  font: 'Liberation Serif',
  features: 'extension notice that decides nothing (Other letter): prose at the left; the request facts (reference, date received, service, ordered by, where, status) in a shaded sidebar; the new decision date in a bold sentence; a fast grievance without a deadline date; "Oct 31, 2025" dates',
  content,
  layout,
};
