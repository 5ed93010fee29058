// A prior-authorization approval typed in a fixed-width font on legal paper:
// the facts as a two-column table whose labels run into dotted leaders,
// labels in capitals, dates as 2025-01-05, the decision in the table and the
// number of nights approved as a count with its unit.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Meridian Crest Health Plan',
    decision: 'Approved',
    letterDate: '2025-10-03',
    authNo: 'UM2510-004871',
    service: 'Attended sleep study (polysomnography) with CPAP titration',
    units: 2,
    from: '2025-10-06',
    to: '2026-01-04',
    requestedBy: 'Oksana Pryce, MD',
    practice: 'Lakemont Sleep Disorders Center',
    doctor: 'Rafael Quintero-Baines, MD',
    npi: '1619043375',
    tin: '47-1183920',
  },
};

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'iso');
  const row = (label, value) => `<tr><td class="lab"><span>${esc(label)}</span></td><td class="val">${esc(value)}</td></tr>`;
  const body = `<pre class="lh">${esc(h.plan.toUpperCase())}
UTILIZATION MANAGEMENT UNIT
700 CAPITOL SQ, HARRISBURG PA 17101      FAX 717-555-0190</pre>
<p>${d(h.letterDate)}</p>
<p>HOLLIS J. FAIRBANKS<br>23 WREN HOLLOW LN<br>CARLISLE PA 17013</p>
<p class="re">RE: NOTICE OF PRIOR AUTHORIZATION</p>
<p>Dear Member,</p>
<p>Your health plan (${esc(h.plan)}) has reviewed a request for prior authorization. The request has been approved as follows.</p>
<table class="facts">
${row('DECISION', h.decision)}
${row('AUTHORIZATION NO', h.authNo)}
${row('MEMBER ID', 'MCH-2207718-01')}
${row('SERVICE APPROVED', h.service)}
${row('DIAGNOSIS', 'G47.33 Obstructive sleep apnea')}
${row('QUANTITY APPROVED', `${h.units} nights`)}
${row('EFFECTIVE DATE', d(h.from))}
${row('EXPIRATION DATE', d(h.to))}
${row('ORDERING PHYSICIAN', h.requestedBy)}
${row('RENDERING FACILITY', h.practice)}
${row('FACILITY NPI', h.npi)}
${row('FACILITY TAX ID', h.tin)}
${row('INTERPRETING PHYSICIAN', h.doctor)}
</table>
<p>Services must be given between the effective date and the expiration date. This approval is not a promise of payment; payment
depends on your eligibility and benefits when the service is given. A copy of this notice has been sent to the ordering physician
and the rendering facility.</p>
<p>Questions: call Member Services at 1-800-555-0152 (TTY 711).</p>
<p>UTILIZATION MANAGEMENT UNIT</p>`;
  return page({
    title: 'Notice of Prior Authorization', font, size: '9pt', margin: '1in 0.9in', paper: 'Legal', body, css: `
  pre.lh { font-family: inherit; font-size: 9pt; margin: 0 0 14pt; border-bottom: 1px dashed #000; padding-bottom: 6pt; }
  .re { font-weight: bold; text-decoration: underline; }
  .facts { width: 100%; margin: 10pt 0; } .facts td { padding: 1.5pt 0; vertical-align: top; }
  .lab { width: 44%; overflow: hidden; white-space: nowrap; } .lab span { background: #fff; padding-right: 4pt; }
  .lab::after { content: ""; } .val { padding-left: 6pt; }
  .facts td.lab { background: repeating-linear-gradient(to right, #000 0 1px, transparent 1px 5px) left 80% / 100% 1px no-repeat; }`,
  });
}

export default {
  name: 'prior-auth-approval-dotted-leaders-legal',
  font: 'Liberation Mono',
  features: 'prior-authorization approval typed in a fixed-width font on legal paper: capitalised labels drawn with dotted leaders beside their values (decision, authorization no, service, quantity "2 nights", effective and expiration dates, ordering physician, rendering facility, its NPI and tax ID, interpreting physician); a diagnosis that is no box; ISO dates',
  content,
  layout,
};
