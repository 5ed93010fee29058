// A certification notice from a review vendor working for the plan: every
// fact in a ruled grid of boxes, a small caption at the top of each box over
// its value (Ref #, Determination, Units Authorized, Certification Period
// Begins / Ends, Rendering Provider NPI); the decision printed as
// "Certified"; a "Your Rights" paragraph below; A4 with dates as 03-10-2025.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Keystone Ridge Health Plan',
    decision: 'Approved',
    letterDate: '2025-03-06',
    authNo: 'MRS-0306-55821',
    service: 'Cardiac rehabilitation, outpatient (93798)',
    units: 24,
    from: '2025-03-10',
    to: '2025-06-06',
    requestedBy: 'Dr. Farrah Nakagawa',
    practice: 'Allegheny Heart Rehab Center',
    npi: '1538207716',
  },
};

function layout(c, font) {
  const h = c.header;
  const box = (caption, value, span = 1) => `<td colspan="${span}"><div class="cap">${esc(caption)}</div><div class="v">${esc(value)}</div></td>`;
  const body = `<div class="top"><div><div class="vendor">Meridia Review Services</div><div class="sub">Utilization management for ${esc(h.plan)}</div></div>
<div class="addr">2200 Liberty Ave, Suite 410<br>Pittsburgh, PA 15222<br>Fax 1-866-555-0139</div></div>
<h1>CERTIFICATION NOTICE &mdash; OUTPATIENT SERVICES</h1>
<table class="grid">
<tr>${box('Notice Date', date(h.letterDate, 'mdy-dash'))}${box('Ref #', h.authNo)}${box('Determination', 'Certified')}</tr>
<tr>${box('Member', 'Theodora Plaskett')}${box('Member No.', 'KRH 447 019 332')}${box('Date of Birth', '11-02-1958')}</tr>
<tr>${box('Requesting Provider', h.requestedBy)}${box('Rendering Provider', h.practice)}${box('Rendering Provider NPI', h.npi)}</tr>
<tr>${box('Procedure', h.service, 2)}${box('Units Authorized', `${h.units} sessions`)}</tr>
<tr>${box('Certification Period Begins', date(h.from, 'mdy-dash'))}${box('Certification Period Ends', date(h.to, 'mdy-dash'))}${box('Place of Service', 'Outpatient hospital (22)')}</tr>
</table>
<p>Meridia Review Services reviewed this request for ${esc(h.plan)} and found the services above medically necessary.
A certification is not a guarantee of payment. Payment depends on the member's eligibility and benefits on the date of service.
Sessions given after the period ends need a new request.</p>
<div class="rights"><b>Your Rights</b> &mdash; You or your provider may ask for a copy of the criteria used in this review at no cost.
Call 1-800-555-0162 (TTY 711), Monday to Friday, 8 a.m. to 6 p.m.</div>
<p class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}</p>`;
  return page({
    title: 'Certification Notice', font, size: '9pt', paper: 'A4', margin: '16mm 14mm', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-start; } .vendor { font-size: 15pt; font-weight: bold; } .sub { font-size: 8pt; }
  .addr { font-size: 7.5pt; text-align: right; } h1 { font-size: 11pt; margin: 14pt 0 6pt; letter-spacing: 0.5pt; }
  .grid { width: 100%; table-layout: fixed; } .grid td { border: 1px solid #444; padding: 2pt 5pt 5pt; height: 30pt; }
  .cap { font-size: 6.5pt; text-transform: uppercase; color: #444; } .v { font-size: 10pt; margin-top: 3pt; }
  .rights { border-top: 1px solid #888; padding-top: 5pt; font-size: 8pt; } .cc { font-size: 7.5pt; color: #555; }`,
  });
}

export default {
  name: 'approval-boxed-grid-cells-caption-labels',
  font: 'URW Gothic',
  features: 'approval from a review vendor for the plan: a ruled grid of boxes, a small upper-case caption over each value (Notice Date, Ref #, Determination "Certified", Member No., Requesting and Rendering Provider, Rendering Provider NPI, Procedure across two boxes, Units Authorized, Certification Period Begins and Ends); "Your Rights" paragraph; A4; dates as 03-10-2025',
  content,
  layout,
};
