// A prior-authorization approval laid out as a label/value table: decision,
// authorization number, service, visits approved, the valid dates, the
// requesting doctor, the servicing practice, its therapist and NPI.
import { date, esc } from '../../format.mjs';
import { page, pairRows } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Aurora Ridge Health Plan',
    decision: 'Approved',
    letterDate: '2025-03-04',
    authNo: 'PA-25-0063318',
    service: 'Outpatient physical therapy',
    units: 12,
    from: '2025-03-10',
    to: '2025-06-07',
    requestedBy: 'Dr. Helena Marsh',
    practice: 'Riverbend Physical Therapy',
    doctor: 'Kyle Brandt, PT',
    npi: '1902817364',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div>Utilization Management · PO Box 2200 · Boise, ID 83701</div></div>
<div class="date">${date(h.letterDate)}</div>
<div class="to">Nadia Ferreira<br>412 Juniper St<br>Nampa, ID 83651</div>
<h2>Prior Authorization Approval</h2>
<p>Dear Nadia Ferreira,</p>
<p>We reviewed the request for the service below. Please keep this letter; your provider may ask for the authorization number.</p>
<table class="pairs">${pairRows([
    ['Member name', 'Nadia Ferreira'], ['Member ID', 'ARH-44021-09'], ['Decision', h.decision], ['Authorization number', h.authNo],
    ['Service', h.service], ['Visits approved', String(h.units)], ['Valid from', date(h.from)], ['Valid through', date(h.to)],
    ['Requesting provider', h.requestedBy], ['Servicing provider', h.practice], ['Treating therapist', h.doctor], ['Servicing provider NPI', h.npi],
  ])}</table>
<p>Visits after ${date(h.to)} or beyond the number approved need a new request. This approval does not guarantee payment; benefits
depend on your eligibility on the date of service.</p>
<p>Sincerely,<br>Utilization Management Department</p>`;
  return page({
    title: 'Prior Authorization Approval', font, size: '10pt', margin: '0.8in', body, css: `
  .lh { border-bottom: 2px solid #c62828; padding-bottom: 4pt; } .plan { font-size: 16pt; font-weight: bold; color: #c62828; }
  .date { margin-top: 14pt; } .to { margin-top: 10pt; } h2 { font-size: 13pt; margin-top: 16pt; }
  .pairs { border: 1px solid #999; margin: 8pt 0; } .pairs td { border: 1px solid #999; padding: 3pt 8pt; } .pairs td.label { background: #f5f5f5; font-weight: bold; width: 170pt; }`,
  });
}

export default {
  name: 'approval-label-table',
  font: 'DejaVu Sans',
  features: 'approval as a bordered label/value table (decision, authorization number, service, visits, valid from and through, requesting provider, servicing practice, therapist, NPI); the member\'s name and address; MM/DD/YYYY',
  content,
  layout,
};
