// A prior-authorization denial that opens with the appeal deadline in a
// boxed banner, then the request's facts as label: value lines in two
// columns (reference number, service, requesting doctor, servicing
// provider, decision), the reason as one paragraph under "Reason for our
// decision" with the rule it cites, and the "you do not have to pay"
// sentence; dates as 2025-10-21 in the facts and in words in the banner.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Redwood Coast Health Alliance',
    decision: 'Denied',
    letterDate: '2025-10-21',
    authNo: 'RCA-PA-7730461',
    service: 'MRI of the lumbar spine without contrast',
    requestedBy: 'Dr. Camila Restrepo',
    practice: 'Pacific Crest Imaging',
    reason: 'Your records show low back pain for three weeks without numbness, weakness or other warning signs, and no trial of six weeks of physical therapy or other care. Our imaging guideline RAD-14 covers an MRI for this pain only after six weeks of such care, or sooner when warning signs are present.',
    noPay: 'You do not have to pay for this MRI unless you choose to have it after reading this notice and agree in writing to pay for it.',
    appealBy: '2025-12-20',
  },
};

function layout(c, font) {
  const h = c.header;
  const pair = (label, value) => `<div class="pair"><span class="l">${esc(label)}:</span> ${esc(value)}</div>`;
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="deadline">IMPORTANT: If you want to appeal, we must hear from you by ${date(h.appealBy, 'month')}.</div>
<p class="meta">Letter date: ${date(h.letterDate, 'iso')} &nbsp;&nbsp; Member: Tobias Lindgren &nbsp;&nbsp; Member ID: RCH 4417 0932</p>
<h2>Notice of Denial of Medical Coverage</h2>
<div class="pairs">${pair('Reference number', h.authNo)}${pair('Decision', h.decision)}${pair('Service requested', h.service)}
${pair('Date received', date('2025-10-15', 'iso'))}${pair('Requesting doctor', h.requestedBy)}${pair('Servicing provider', h.practice)}</div>
<h3>Reason for our decision</h3>
<p>${esc(h.reason)}</p>
<p>${esc(h.noPay)}</p>
<h3>Your right to appeal</h3>
<p>You, your doctor or someone you name can ask for an appeal. If waiting could seriously harm your health, ask for a fast appeal and we
will answer within 72 hours. Call 1-707-555-0124 or write to Appeals, 600 Harbor Way, Eureka, CA 95501.</p>`;
  return page({
    title: 'Notice of Denial of Medical Coverage', font, size: '10pt', paper: 'Legal', margin: '0.8in 0.9in', body, css: `
  .plan { font-size: 15pt; font-weight: bold; color: #8d2a1e; margin-bottom: 8pt; }
  .deadline { border: 2.5px solid #8d2a1e; padding: 7pt 10pt; font-weight: bold; } .meta { font-size: 8.5pt; color: #333; }
  h2 { font-size: 13pt; } h3 { font-size: 11pt; margin: 12pt 0 3pt; border-bottom: 1px solid #999; }
  .pairs { display: grid; grid-template-columns: 1fr 1fr; gap: 4pt 18pt; } .l { font-weight: bold; }`,
  });
}

export default {
  name: 'denial-deadline-banner-two-column-pairs',
  font: 'Nimbus Mono PS',
  features: 'prior-authorization denial on legal paper: the appeal deadline in words in a boxed banner at the top; request facts as label: value pairs in two columns (reference number, decision, service, date received, requesting doctor, servicing provider); reason paragraph under a heading citing a guideline; "you do not have to pay" sentence; ISO dates in the facts',
  content,
  layout,
};
