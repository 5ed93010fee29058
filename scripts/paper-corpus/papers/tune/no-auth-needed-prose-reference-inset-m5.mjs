// A plan's answer that a service needs no prior authorization: a typed letter
// with the reference facts in a ruled box beside the address block and the
// answer in prose; it neither approves nor denies.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Tamarack Valley Health Cooperative',
    decision: 'Other letter',
    letterDate: '2026-05-04',
    service: 'Outpatient physical therapy evaluation',
    requestedBy: 'Dr. Priya Ramaswamy',
    practice: 'Stillwater Rehabilitation Clinic',
  },
  member: { name: 'Ms. Harriet Okonkwo-Dale', id: 'TVH-204-88161', street: '417 Birchgate Lane, Apt 3', city: 'Maple Falls, MN 55394' },
  received: '2026-04-29',
  // No authorization is issued: the case's reference number is none.
  reference: 'NA-2605-31177',
};

function layout(c, font) {
  const h = c.header;
  const m = c.member;
  const body = `<div class="lh"><div class="name">${esc(h.plan)}</div><div>Health Services Department · 2200 Cooperative Way · Maple Falls, MN 55390 · 1-800-555-0162</div></div>
<div class="top">
<div class="addr">${date(h.letterDate, 'month')}<br><br>${esc(m.name)}<br>${esc(m.street)}<br>${esc(m.city)}</div>
<table class="ref">
<tr><td>Reference no.</td><td>${esc(c.reference)}</td></tr>
<tr><td>Member ID</td><td>${esc(m.id)}</td></tr>
<tr><td>Request received</td><td>${date(c.received, 'month')}</td></tr>
<tr><td>Provider</td><td>${esc(h.practice)}</td></tr>
</table>
</div>
<p class="re"><b>Re: Prior authorization request — ${esc(h.service)}</b></p>
<p>Dear ${esc(m.name)}:</p>
<p>On ${date(c.received, 'month')} we received a request from ${esc(h.requestedBy)} for prior authorization of an
<b>${esc(h.service.toLowerCase())}</b> at ${esc(h.practice)}. We are writing to let you know that <b>this service does not need prior
authorization</b> under your plan. We have closed the request without a decision, and you and your provider may go ahead
and schedule the service.</p>
<p>This letter is not an approval or a denial, and it does not promise payment. When the claim comes in, we will pay it
according to your benefits on the date of service, including any copay, deductible or coinsurance, and whether you are
still a member then. Physical therapy visits after the evaluation count toward your plan's yearly limit of 20 therapy
visits; a request is needed only for visits beyond that limit.</p>
<p>If you have questions, please call Member Services at 1-800-555-0162 (TTY 711), Monday through Friday, 8:00 a.m. to
6:00 p.m. Please have your reference number ready.</p>
<p>Sincerely,</p>
<p class="sig">Utilization Management<br>${esc(h.plan)}</p>
<p class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}</p>
<p class="fine">Free language help is available. Call 1-800-555-0162 (TTY 711). Ayuda gratuita en su idioma: llame al 1-800-555-0162.</p>`;
  return page({
    title: 'No authorization needed', font, size: '9.5pt', margin: '0.8in', body, css: `
  .lh { text-align: center; border-bottom: 2px double #333; padding-bottom: 6pt; font-size: 8pt; } .lh .name { font-size: 15pt; font-variant: small-caps; }
  .top { display: flex; justify-content: space-between; margin: 18pt 0 12pt; }
  .ref { border: 1px solid #333; font-size: 8.5pt; } .ref td { padding: 2pt 6pt; border-bottom: 1px solid #bbb; } .ref td:first-child { font-style: italic; }
  p { line-height: 1.35; } .sig { margin-top: 26pt; } .cc, .fine { font-size: 8pt; } .fine { margin-top: 30pt; border-top: 1px solid #999; padding-top: 4pt; }`,
  });
}

export default {
  name: 'no-auth-needed-prose-reference-inset-m5',
  font: 'URW Bookman',
  features: 'notice that a service needs no prior authorization, deciding nothing: letterhead centered over a double rule; a ruled reference box (reference no., member ID, request received, provider) beside the address block; the answer, requesting doctor and clinic in prose; a visit limit in a sentence; cc line; "May 4, 2026" dates',
  content,
  layout,
};
