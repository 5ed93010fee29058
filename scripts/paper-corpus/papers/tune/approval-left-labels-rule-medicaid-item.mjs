// A state medical-assistance program's prior approval notice for equipment:
// a two-column table with the labels in a shaded left column and the values
// right of a rule, no colons (PA Number, Status, Item Approved, Procedure
// Code, Quantity Approved, First and Last Date of Service, Prescribing
// Practitioner, Billing Provider and its ID and Tax ID); short dates
// (4/1/25); Legal paper with wide margins.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Bluewater State Medical Assistance Program',
    decision: 'Approved',
    letterDate: '2025-03-27',
    authNo: '2508604417',
    service: 'Hospital bed, semi-electric, with mattress',
    units: 3,
    from: '2025-04-01',
    to: '2025-06-30',
    requestedBy: 'Dr. Leopold Aranda-Voss',
    practice: 'Riverbend Home Medical',
    npi: '1023986655',
    tin: '84-2210937',
  },
};

function layout(c, font) {
  const h = c.header;
  const rows = [
    ['PA Number', h.authNo], ['Notice Date', date(h.letterDate, 'short')], ['Recipient', 'MARISOL T. ECHEVARRIA'], ['Recipient ID', '400917253'],
    ['Status', 'APPROVED AS REQUESTED'], ['Item Approved', h.service], ['Procedure Code', 'E0260 RR'], ['Quantity Approved', `${h.units}`],
    ['First Date of Service', date(h.from, 'short')], ['Last Date of Service', date(h.to, 'short')], ['Prescribing Practitioner', h.requestedBy],
    ['Billing Provider', h.practice], ['Billing Provider ID', h.npi], ['Provider Tax ID', h.tin],
  ];
  const body = `<div class="agency">State of Bluewater &middot; Department of Health Services</div>
<div class="plan">${esc(h.plan)}</div>
<div class="ret">Prior Approval Unit, PO Box 7081, Lansport, BW 60417</div>
<p class="to">MARISOL T. ECHEVARRIA<br>218 CANAL ST APT 3<br>LANSPORT BW 60422</p>
<h1>Prior Approval Notice</h1>
<table class="pa">${rows.map(([label, value]) => `<tr><th>${esc(label)}</th><td>${esc(value)}</td></tr>`).join('\n')}</table>
<p>The program approved the request above. The quantity approved is the number of monthly rentals. The billing provider must
deliver the item within the dates of service shown; rentals outside these dates are not covered.</p>
<p>This notice is not a bill. Keep it with your records. If your address changes, tell your county office.</p>`;
  return page({
    title: 'Prior Approval Notice', font, size: '10pt', paper: 'Legal', margin: '1in 1.1in', body, css: `
  .agency { font-size: 8pt; text-transform: uppercase; letter-spacing: 1pt; } .plan { font-size: 14pt; font-weight: bold; } .ret { font-size: 8pt; margin-bottom: 18pt; }
  .to { margin-bottom: 18pt; } h1 { font-size: 13pt; font-weight: normal; border-bottom: 1px solid #000; }
  .pa { width: 85%; margin: 8pt 0 14pt; } .pa th { background: #e4e4e4; font-weight: normal; width: 190pt; padding: 3pt 8pt; border-right: 2px solid #000; }
  .pa td { padding: 3pt 10pt; }`,
  });
}

export default {
  name: 'approval-left-labels-rule-medicaid-item',
  font: 'URW Bookman',
  features: 'state medical-assistance prior approval for equipment: labels in a shaded left column, values right of a rule, no colons (PA Number, Notice Date, Status "APPROVED AS REQUESTED", Item Approved, Procedure Code with a rental modifier, Quantity Approved, First and Last Date of Service, Prescribing Practitioner, Billing Provider, Billing Provider ID, Provider Tax ID); upper-case recipient; short dates; Legal paper',
  content,
  layout,
};
