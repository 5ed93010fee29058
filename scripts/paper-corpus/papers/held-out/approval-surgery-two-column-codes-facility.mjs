// A plan's approval of an outpatient surgery as a two-column table of labels
// and values under a short opening paragraph: the determination, the
// authorization number, the procedure with its CPT code and the diagnosis
// with its ICD-10 code in rows of their own, the facility and the surgeon
// with NPIs, the place of service, the number approved and the valid dates
// as two rows. A reminder that approval is no promise of payment follows.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Tidewater Health Partners',
    decision: 'Approved',
    letterDate: '2025-09-04',
    authNo: 'PA25-0904-66173',
    service: 'Arthroscopy, knee, surgical; with meniscectomy, medial',
    units: 1,
    from: '2025-09-15',
    to: '2025-11-14',
    requestedBy: 'Dr. Rafael Quintero',
    practice: 'Harborview Ambulatory Surgery Center',
    doctor: 'Dr. Rafael Quintero',
  },
};

function layout(c, font) {
  const h = c.header;
  const rows = [
    ['Determination', h.decision],
    ['Authorization Number', h.authNo],
    ['Member Name', 'Yolanda Pritchett'],
    ['Member ID', 'THP-552908813'],
    ['Procedure (CPT)', `29881 - ${h.service}`],
    ['Diagnosis (ICD-10)', 'M23.221 - Derangement of posterior horn of medial meniscus due to old tear, right knee'],
    ['Requesting / Performing Surgeon', `${h.requestedBy}, Coastal Orthopaedic & Sports Medicine`],
    ['Surgeon NPI', '1578204396'],
    ['Facility', h.practice],
    ['Facility NPI', '1093718254'],
    ['Place of Service', 'Ambulatory Surgical Center (24)'],
    ['Number of Procedures Approved', String(h.units)],
    ['Authorization Start Date', date(h.from, 'mdy')],
    ['Authorization End Date', date(h.to, 'mdy')],
  ];
  const body = `<div class="head"><div class="plan">${esc(h.plan)}</div><div>Utilization Management Department<br>PO Box 7720 &middot; Norfolk, VA 23509 &middot; 1-877-555-0115</div></div>
<p>${date(h.letterDate, 'month')}</p>
<p>Yolanda Pritchett<br>2214 Bayside Lane<br>Virginia Beach, VA 23451</p>
<p class="re">Re: Prior Authorization Approval</p>
<p>Dear Yolanda Pritchett:</p>
<p>${esc(h.plan)} has reviewed the request for the surgery described below and has approved it as medically necessary. Please keep this letter
for your records. A copy has been sent to your surgeon and to the facility.</p>
<table class="kv">${rows.map(([label, value]) => `<tr><td class="l">${esc(label)}</td><td>${esc(value)}</td></tr>`).join('\n')}</table>
<p>This authorization is valid only for the services, provider and dates shown above. If your surgery is moved to a date after
${date(h.to, 'mdy')}, or to another facility, your surgeon must ask us for a new authorization.</p>
<p><b>Approval is not a guarantee of payment.</b> Payment depends on your eligibility on the date of service and on the terms of your plan,
including your deductible, copay and coinsurance.</p>
<p>Sincerely,</p>
<p>Utilization Management<br>${esc(h.plan)}</p>`;
  return page({
    title: 'Prior Authorization Approval', font, size: '9.5pt', margin: '0.8in', body, css: `
  .head { border-bottom: 2px solid #1f4e79; padding-bottom: 4pt; font-size: 8pt; } .plan { font-size: 16pt; font-weight: bold; color: #1f4e79; }
  .re { font-weight: bold; }
  .kv { width: 100%; margin: 8pt 0; } .kv td { border: 1px solid #777; padding: 3pt 6pt; } .kv .l { width: 36%; background: #eef2f7; font-weight: bold; }`,
  });
}

export default {
  name: 'approval-surgery-two-column-codes-facility',
  font: 'URW Bookman',
  features: 'surgery prior-authorization approval as a bordered two-column label/value table: determination, authorization number, procedure with its CPT code, diagnosis with its ICD-10 code, requesting and performing surgeon with group and NPI, facility and its NPI, place of service, number approved, start and end dates; the end date again in a sentence; "September 4, 2025" letter date, MM/DD/YYYY in the table',
  content,
  layout,
};
