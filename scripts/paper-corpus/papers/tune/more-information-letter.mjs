// A plan's letter that decides nothing yet: it asks the doctor for more
// records by a date (which is no appeal deadline), names the authorization
// number, the service and the requesting doctor.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Clearbrook Health Plan',
    decision: 'Other letter',
    letterDate: '2025-06-06',
    authNo: 'AUTH 44017-22',
    service: 'In-lab sleep study',
    requestedBy: 'Dr. Naveen Rao',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="sub">Prior Authorization Department</div>
<p>${date(h.letterDate, 'mon')}</p>
<p>Ingrid Halvorsen<br>905 Spruce Ct<br>Missoula, MT 59801</p>
<h2>We Need More Information</h2>
<table class="ref"><tr><td>Authorization number:</td><td>${esc(h.authNo)}</td></tr><tr><td>Service:</td><td>${esc(h.service)}</td></tr>
<tr><td>Requested by:</td><td>${esc(h.requestedBy)}</td></tr><tr><td>Status:</td><td>Pending</td></tr></table>
<p>Dear Ingrid Halvorsen,</p>
<p>We got a request for the service above, but we cannot decide on it yet. We asked ${esc(h.requestedBy)} to send us the results of your
home sleep test and notes from your last visit by ${date('2025-06-20', 'mon')}. If we do not get them by then, we will decide with the
records we have.</p>
<p>You do not need to do anything now. We will write to you again when we decide.</p>
<p>Thank you,<br>Clearbrook Health Plan</p>`;
  return page({
    title: 'We Need More Information', font, size: '10.5pt', margin: '0.9in', body, css: `
  .plan { font-size: 18pt; font-weight: bold; color: #1565c0; } .sub { border-bottom: 1px solid #1565c0; margin-bottom: 12pt; }
  .ref td { padding: 1pt 10pt 1pt 0; } .ref td:first-child { font-weight: bold; }`,
  });
}

export default {
  name: 'more-information-letter',
  font: 'C059',
  features: 'a letter that decides nothing yet ("Status: Pending", decision Other letter); labelled authorization number, service and requesting doctor; a records deadline that is no appeal deadline; "Jun 6, 2025" dates',
  content,
  layout,
};
