// An approval whose facts stand in a boxed two-column table after a short
// prose opening: the reference number, the requested service, approved
// units, effective and end dates, the ordering doctor, the rendering
// facility; the letter's date after "Date:".
import { date, esc } from '../../format.mjs';
import { page, pairRows } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Bayshore Health Partners',
    decision: 'Approved',
    letterDate: '2025-09-09',
    authNo: 'BHP-UM-2209187',
    service: 'Sleep study, home testing',
    units: 2,
    from: '2025-09-15',
    to: '2025-12-14',
    requestedBy: 'Dr. Yvonne Castellanos',
    practice: 'Delta Sleep Diagnostics',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div><div class="dept">Care Management · 40 Pier Road · Tampa, FL 33602</div>
<p>Date: ${date(h.letterDate, 'month')}</p>
<p>Omar Lindqvist<br>912 Palmetto Ct<br>Clearwater, FL 33755</p>
<p>Dear Omar Lindqvist,</p>
<p>Good news. Your health plan has approved the service your doctor asked for. The details of the approval are below.</p>
<table class="box">${pairRows([['Reference number', h.authNo], ['Requested service', h.service], ['Approved units', String(h.units)],
    ['Effective date', date(h.from)], ['End date', date(h.to)], ['Ordering provider', h.requestedBy], ['Rendering facility', h.practice]])}</table>
<p>Please use the rendering facility named above. If you have questions, call Member Services at 1-866-555-0177.</p>
<p>Sincerely,<br>Care Management</p>`;
  return page({
    title: 'Approval', font, size: '10pt', margin: '0.9in', body, css: `
  .plan { font-size: 18pt; font-weight: bold; } .dept { font-size: 8pt; margin-bottom: 14pt; }
  .box { border: 2px solid #333; margin: 10pt 0; } .box td { padding: 4pt 10pt; border-bottom: 1px solid #bbb; } .box td.label { width: 150pt; }`,
  });
}

export default {
  name: 'approval-boxed-facts-x',
  font: 'Nimbus Sans',
  features: 'approval with its facts in a boxed two-column table after a prose opening (reference number, requested service, approved units, effective and end dates, ordering provider, rendering facility); "Date:" before the letter date; Month D, YYYY and MM/DD/YYYY',
  content,
  layout,
};
