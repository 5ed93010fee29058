// A prior-authorization approval whose facts are a ruled two-column table
// headed "Element" and "Determination": certification number, status,
// procedure, quantity, begin and end dates, ordering practitioner,
// performing facility and practitioner, facility NPI; a short cover note
// above and conditions below; "10 March 2025" dates.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Silverpine Health Alliance',
    decision: 'Approved',
    letterDate: '2025-03-06',
    authNo: 'CRT-7719-2025-00481',
    service: 'Cardiac rehabilitation, outpatient (93798)',
    units: 36,
    from: '2025-03-10',
    to: '2025-06-30',
    requestedBy: 'Leopold Franzen, MD',
    practice: 'Bluestem Heart & Vascular Rehab Center',
    doctor: 'Maren Ostrowski, RN',
    npi: '1548267390',
  },
};

function layout(c, font) {
  const h = c.header;
  const rows = [
    ['Certification number', h.authNo], ['Status', h.decision], ['Procedure / service', h.service], ['Quantity certified', `${h.units} sessions`],
    ['Begin date', date(h.from, 'dmonth')], ['End date', date(h.to, 'dmonth')], ['Ordering practitioner', h.requestedBy],
    ['Performing facility', h.practice], ['Performing practitioner', h.doctor], ['Facility NPI', h.npi], ['Place of service', 'Outpatient hospital (22)'],
  ].map(([label, value]) => `<tr><td>${esc(label)}</td><td>${esc(value)}</td></tr>`).join('\n');
  const body = `<div class="lh"><span class="plan">${esc(h.plan)}</span><span class="dept">Health Services Review</span></div>
<div class="meta">${date(h.letterDate, 'dmonth')}<br><br>Ingeborg Lindqvist<br>5580 Prairie Wind Ct<br>Sioux Falls, SD 57108<br>Member ID SHA-30618847</div>
<h1>Notice of Certification</h1>
<p>Your practitioner asked us to review the service shown below before you receive it. We have certified it as described. Show this notice to
the facility at your first session.</p>
<table class="cert"><tr><th>Element</th><th>Determination</th></tr>
${rows}</table>
<h2>Conditions</h2>
<ol><li>Sessions beyond the quantity certified, or after the end date, need a new review.</li>
<li>Certification confirms medical necessity only. Payment depends on your eligibility and benefits on each date of service.</li>
<li>Your usual copay or coinsurance applies to each session.</li></ol>
<p>Questions? Call Health Services Review at 1-855-555-0126, 7 a.m. to 7 p.m. Central.</p>`;
  return page({
    title: 'Notice of Certification', font, size: '10pt', margin: '0.9in 1in', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 2px solid #345; padding-bottom: 4pt; }
  .plan { font-size: 17pt; font-weight: bold; color: #345; } .dept { font-size: 9pt; text-transform: uppercase; letter-spacing: 1px; }
  .meta { margin: 18pt 0; } h1 { font-size: 14pt; } h2 { font-size: 11pt; margin-top: 16pt; }
  .cert { width: 85%; border: 1px solid #333; } .cert th { background: #345; color: #fff; padding: 4pt 8pt; }
  .cert td { border: 1px solid #999; padding: 4pt 8pt; } .cert td:first-child { width: 40%; background: #f1f3f5; }`,
  });
}

export default {
  name: 'prior-auth-certification-element-determination-table',
  font: 'URW Gothic',
  features: 'prior-authorization approval as a ruled two-column table headed Element / Determination (Certification number, Status, Procedure / service with its code in parentheses, Quantity certified "36 sessions", Begin date, End date, Ordering practitioner, Performing facility, Performing practitioner, Facility NPI, Place of service); "Notice of Certification"; numbered conditions; "10 March 2025" dates',
  content,
  layout,
};
