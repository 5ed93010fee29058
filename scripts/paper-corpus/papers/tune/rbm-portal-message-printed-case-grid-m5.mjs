// A radiology benefit manager's approval read in the provider portal and
// printed from the browser: the browser's date and title line on top, the
// address and page count at the foot, a message thread, and the case as a
// two-column grid of labels beside values.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Meridale Community Health',
    decision: 'Approved',
    letterDate: '2026-02-17',
    authNo: 'A260217-55092',
    service: 'MRI lumbar spine without contrast (72148)',
    units: 1,
    from: '2026-02-17',
    to: '2026-04-17',
    requestedBy: 'Ines Valdivia, PA-C',
    practice: 'Harborview Open MRI',
    npi: '1508873342',
  },
  vendor: 'ClearPath Imaging Management',
  caseNo: '118804721',
  member: { name: 'Tobias R. Wendt', id: 'MCH7730418-02', dob: '1979-05-23' },
  ordering: 'Lakeshore Spine & Orthopedics',
};

const pair = (label, value) => `<tr><th>${esc(label)}</th><td>${esc(value)}</td></tr>`;

function layout(c, font) {
  const h = c.header;
  const m = c.member;
  const body = `<div class="browser"><span>2/17/26, 3:41 PM</span><span>Message Center | ${esc(c.vendor)} Provider Portal</span></div>
<div class="nav"><b>${esc(c.vendor)}</b> &nbsp; Home &nbsp; | &nbsp; Cases &nbsp; | &nbsp; <u>Messages (1)</u> &nbsp; | &nbsp; Eligibility &nbsp; | &nbsp; Help <span class="who">Signed in as lspine_frontdesk</span></div>
<div class="crumb">Messages &rsaquo; Inbox &rsaquo; Case ${esc(c.caseNo)}</div>
<div class="msg">
<div class="meta"><b>From:</b> ${esc(c.vendor)} Clinical Review &nbsp; <b>Sent:</b> ${date(h.letterDate, 'mdy')} 3:12 PM<br><b>Subject:</b> Case ${esc(c.caseNo)} — Determination complete</div>
<p>The request below for your patient, a member of ${esc(h.plan)}, has been reviewed and the study is <b>approved</b>.
Please give the authorization number to the imaging site when scheduling. Services performed outside the valid dates,
or at another site, will need a new request.</p>
<table class="grid">
${pair('Case number', c.caseNo)}
${pair('Authorization number', h.authNo)}
${pair('Case status', h.decision)}
${pair('Health plan', h.plan)}
${pair('Member', `${m.name}  (ID ${m.id})`)}
${pair('Member date of birth', date(m.dob, 'mdy'))}
${pair('Procedure', h.service)}
${pair('Approved units', String(h.units))}
${pair('Valid from', date(h.from, 'mdy'))}
${pair('Valid through', date(h.to, 'mdy'))}
${pair('Ordering provider', `${h.requestedBy}, ${c.ordering}`)}
${pair('Rendering site', h.practice)}
${pair('Rendering site NPI', h.npi)}
</table>
<p class="note">A change from MRI without contrast to MRI with and without contrast (72158) requires a call to Clinical Review before the study.</p>
</div>
<div class="older"><div class="meta"><b>From:</b> lspine_frontdesk &nbsp; <b>Sent:</b> ${date('2026-02-16', 'mdy')} 10:05 AM</div>
<p>Clinical notes and the lumbar x-ray report uploaded for case ${esc(c.caseNo)} as requested.</p></div>
<div class="foot"><span>https://portal.clearpathimaging.example/messages/view?case=${esc(c.caseNo)}</span><span>1/1</span></div>`;
  return page({
    title: 'Message Center', font, size: '8.5pt', margin: '0.4in', body, css: `
  .browser, .foot { display: flex; justify-content: space-between; font-size: 7.5pt; }
  .nav { background: #0b4f6c; color: #fff; padding: 6pt; margin-top: 6pt; } .who { float: right; font-size: 7.5pt; }
  .crumb { color: #555; margin: 6pt 0; }
  .msg { border: 1px solid #c5ccd3; border-left: 4px solid #0b4f6c; padding: 8pt; }
  .meta { background: #eef2f5; padding: 4pt; }
  .grid { margin: 6pt 0; width: 80%; } .grid th { width: 40%; color: #444; font-weight: normal; padding: 2pt 6pt; border-bottom: 1px solid #dde2e6; }
  .grid td { font-weight: bold; padding: 2pt 6pt; border-bottom: 1px solid #dde2e6; }
  .note { font-style: italic; } .older { border: 1px solid #c5ccd3; padding: 8pt; margin-top: 8pt; color: #444; }
  .foot { margin-top: 150pt; }`,
  });
}

export default {
  name: 'rbm-portal-message-printed-case-grid-m5',
  font: 'DejaVu Sans',
  features: "radiology benefit manager's approval printed from a provider portal: browser date/title line and URL/page footer; navigation bar; message thread with the decision in a sentence; case as a two-column grid of labels beside bold values (case and authorization numbers, status, CPT inside the procedure, approved units, valid from/through, ordering provider, rendering site and its NPI); an older message below; MM/DD/YYYY",
  content,
  layout,
};
