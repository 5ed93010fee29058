// A health plan's member portal message printed from a browser: the Message
// Center with its folder list at the left, the message's From / To / Sent /
// Subject block, and the authorization decision inside it as a short letter
// with the request's facts in a two-column label/value grid; the browser's
// date, title, URL and page count.
import { date, esc } from '../../format.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Keystone Harbor Health Plan',
    decision: 'Approved',
    letterDate: '2025-11-12',
    authNo: 'PA25-3318072',
    service: 'MRI lumbar spine without contrast (72148)',
    units: 1,
    from: '2025-11-12',
    to: '2026-01-10',
    requestedBy: 'Alan Whitcomb, DO',
    practice: 'Harborview Open MRI',
    npi: '1548209931',
  },
};

function layout(c, font) {
  const h = c.header;
  const grid = (pairs) => pairs.map(([label, value]) => `<tr><td class="gl">${esc(label)}</td><td class="gv">${esc(value)}</td></tr>`).join('');
  const body = `<div class="bh"><span>11/14/25, 7:55 AM</span><span>Message Center | Keystone Harbor</span></div>
<div class="site"><span class="logo">${esc(h.plan)}</span><span class="menu">Home &nbsp;|&nbsp; My Plan &nbsp;|&nbsp; Claims &nbsp;|&nbsp; Prior Authorizations &nbsp;|&nbsp; <b>Message Center</b></span></div>
<div class="wrap"><div class="side"><div class="compose">+ New message</div>
<div class="f on">Inbox (1)</div><div class="f">Sent</div><div class="f">Archived</div><div class="f">Documents</div></div>
<div class="msg">
<div class="subj">Prior authorization decision - ${esc(h.authNo)}</div>
<table class="mh">
<tr><td>From:</td><td>Utilization Management</td></tr>
<tr><td>To:</td><td>Samuel Ortega (Member ID KHH 400 221 953)</td></tr>
<tr><td>Sent:</td><td>${date(h.letterDate, 'mon')} 3:18 PM</td></tr>
<tr><td>Category:</td><td>Authorizations</td></tr>
</table>
<div class="text">
<p>Dear Samuel Ortega,</p>
<p>We reviewed the request your provider sent for the service below. <b>Your request has been approved.</b> This message is your
written notice of our decision; a copy was also sent to your provider.</p>
<table class="grid">${grid([
    ['Decision', h.decision],
    ['Authorization number', h.authNo],
    ['Service', h.service],
    ['Number approved', `${h.units} study`],
    ['Approved from', date(h.from, 'mdy')],
    ['Approved through', date(h.to, 'mdy')],
    ['Ordering provider', h.requestedBy],
    ['Performing facility', h.practice],
    ['Facility NPI', h.npi],
  ])}</table>
<p>Please have the service done by the "Approved through" date. If it is not done by then, your provider will need to ask us again.
An approval is not a promise of payment; the claim will be paid according to your benefits and your eligibility on the date of service.</p>
<p>Questions? Reply to this message or call Member Services at 1-866-555-0130 (TTY 711).</p>
<p>Sincerely,<br>Utilization Management Department<br>${esc(h.plan)}</p>
</div>
<div class="btns"><span class="btn">Reply</span><span class="btn">Print</span><span class="btn">Archive</span></div>
</div></div>
<div class="bf"><span>https://members.keystoneharbor.com/secure/messages/inbox/view?msg=88410327</span><span>Page 1 of 1</span></div>`;
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Message Center | Keystone Harbor</title>
<style>
  @page { size: Letter; margin: 0; }
  * { box-sizing: border-box; }
  body { margin: 0; font-family: "${font}"; font-size: 9pt; color: #202124; position: relative; height: 11in; padding: 0.55in 0.5in; }
  table { border-collapse: collapse; } td { vertical-align: top; text-align: left; }
  .bh, .bf { position: absolute; left: 0.3in; right: 0.3in; display: flex; justify-content: space-between; font-size: 7pt; color: #444; }
  .bh { top: 0.2in; } .bf { bottom: 0.22in; }
  .site { display: flex; justify-content: space-between; align-items: center; border-bottom: 3px solid #8e2430; padding-bottom: 6pt; }
  .logo { font-size: 13pt; font-weight: bold; color: #8e2430; } .menu { font-size: 8pt; }
  .wrap { display: flex; gap: 14pt; margin-top: 12pt; } .side { width: 95pt; }
  .compose { background: #8e2430; color: #fff; padding: 4pt 6pt; border-radius: 3pt; margin-bottom: 8pt; font-weight: bold; }
  .f { padding: 3pt 6pt; color: #555; } .f.on { background: #f3e5e7; color: #8e2430; font-weight: bold; }
  .msg { flex: 1; border: 1px solid #ddd; padding: 10pt 14pt; }
  .subj { font-size: 12pt; font-weight: bold; margin-bottom: 6pt; }
  .mh { color: #444; margin-bottom: 8pt; } .mh td { padding: 1pt 8pt 1pt 0; } .mh td:first-child { color: #777; }
  .text { border-top: 1px solid #ddd; padding-top: 4pt; }
  .grid { margin: 8pt 0; width: 100%; } .grid td { padding: 3pt 6pt; border-bottom: 1px solid #eee; } .gl { width: 38%; color: #666; } .gv { font-weight: bold; }
  .btns { margin-top: 10pt; } .btn { display: inline-block; border: 1px solid #8e2430; color: #8e2430; padding: 2pt 10pt; border-radius: 3pt; margin-right: 6pt; }
</style></head>
<body>
${body}
</body></html>
`;
}

export default {
  name: 'portal-message-auth-approval-grid-m7',
  font: 'Liberation Sans',
  features: 'plan member portal message printed by a browser: site bar, folder list at the left, subject over From/To/Sent/Category lines; a short approval letter inside with a two-column label/value grid (decision, authorization number, service with its code, number approved, approved from and through, ordering provider, performing facility, facility NPI); Reply/Print/Archive buttons; Mon D, YYYY and MM/DD/YYYY',
  content,
  layout,
};
