// A claim denial (after the service, not a prior authorization) as a letter
// with a shaded sidebar of key dates on the right (notice date, service date,
// appeal deadline) and the body on the left: the claim's facts in a short
// label list, the reason under its heading with the adjustment reason code,
// the "you do not have to pay" sentence, and how to appeal.
import { date, money, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Sagebrush Community Health Plan',
    decision: 'Denied',
    letterDate: '2025-11-14',
    authNo: '2025318-77420-1',
    service: 'Outpatient physical therapy',
    units: 8,
    practice: 'Juniper Ridge Rehabilitation',
    doctor: 'Callum Okafor, PT, DPT',
    reason: 'Code CO-197: precertification was absent. Your plan covers physical therapy after the first 12 visits of the year only when the plan has approved the visits ahead of time. We have no approval on file for these visits.',
    noPay: 'You do not have to pay Juniper Ridge Rehabilitation for these visits, because the provider was responsible for asking for the approval.',
    appealBy: '2026-05-13',
  },
};

function layout(c, font) {
  const h = c.header;
  const d = (iso) => date(iso, 'mon');
  const body = `<div class="wrap"><div class="main">
<div class="plan">${esc(h.plan)}</div>
<p>Tamsin Albrecht-Oyelowo<br>902 Canyon Rim Dr<br>Reno, NV 89523</p>
<h1>We denied a claim for your care</h1>
<table class="kv">
<tr><td>Claim</td><td>${esc(h.authNo)}</td></tr>
<tr><td>Provider</td><td>${esc(h.practice)}</td></tr>
<tr><td>Therapist</td><td>${esc(h.doctor)}</td></tr>
<tr><td>Service</td><td>${esc(h.service)}</td></tr>
<tr><td>Visits</td><td>${h.units}</td></tr>
<tr><td>Amount billed</td><td>${money(1184.00, { dollar: true })}</td></tr>
<tr><td>Decision</td><td>${esc(h.decision)}</td></tr>
</table>
<h2>The reason</h2>
<p>${esc(h.reason)}</p>
<h2>What you owe</h2>
<p>${esc(h.noPay)}</p>
<h2>How to appeal</h2>
<p>Write to Appeals, ${esc(h.plan)}, PO Box 2780, Reno, NV 89505, or call 1-877-555-0161. Send any records that show the visits
were approved or needed. We will answer within 30 days.</p>
</div>
<div class="side">
<div class="k">Date of notice</div><div class="v">${d(h.letterDate)}</div>
<div class="k">Dates of service</div><div class="v">${d('2025-09-02')} to ${d('2025-10-07')}</div>
<div class="k">Appeal deadline</div><div class="v big">${d(h.appealBy)}</div>
<div class="k">Member ID</div><div class="v">SCH 340 1187 02</div>
</div></div>`;
  return page({
    title: 'Claim Denial', font, size: '10pt', margin: '0.7in', body, css: `
  .wrap { display: flex; gap: 18pt; } .main { flex: 1; } .side { width: 150pt; background: #efebe4; padding: 8pt; align-self: flex-start; }
  .plan { font-size: 15pt; font-weight: bold; letter-spacing: 0.5pt; margin-bottom: 10pt; } h1 { font-size: 14pt; margin: 14pt 0 6pt; }
  h2 { font-size: 11pt; margin: 12pt 0 2pt; } .kv td { padding: 1pt 14pt 1pt 0; } .kv td:first-child { font-weight: bold; }
  .k { font-size: 8pt; text-transform: uppercase; color: #555; margin-top: 8pt; } .v { font-weight: bold; } .big { font-size: 12pt; }`,
  });
}

export default {
  name: 'claim-denial-dates-sidebar-carc',
  font: 'Nimbus Roman',
  features: 'claim denial letter: a sidebar of key dates on the right (notice date, service date range, appeal deadline, member ID), a label list of the claim (claim, provider, therapist, service, visits, amount billed, decision), the reason under "The reason" with its adjustment reason code, "What you owe" sentence, "Mon D, YYYY"',
  content,
  layout,
};
