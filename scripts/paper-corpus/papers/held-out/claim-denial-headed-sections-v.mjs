// A health plan's denial of a claim after the service: the claim's facts in a
// ruled box of "Label: value" lines, then sections under headings (what we
// decided, why, what you owe, your right to appeal); the reason is the
// paragraph under its heading, the appeal deadline inside a sentence, and the
// date of the denied service no box of the letter.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Redwood Coast Health Alliance',
    decision: 'Denied',
    letterDate: '2025-09-12',
    service: 'Home sleep apnea test (95800)',
    practice: 'Meridian Sleep Diagnostics',
    doctor: 'Farah Qureshi, MD',
    npi: '1093847562',
    reason: 'The plan covers a home sleep apnea test only after an office visit in which your doctor records symptoms of sleep apnea. '
      + 'The records sent with this claim do not show such a visit in the 12 months before the test. '
      + 'We used Medical Policy MP-0412, Sleep Studies, to make this decision.',
    noPay: 'You do not have to pay for this service: Meridian Sleep Diagnostics is in our network and may not bill you for it.',
    appealBy: '2026-03-11',
  },
};

function layout(c, font) {
  const h = c.header;
  const facts = [['Member', 'Julian Oyelaran-Park'], ['Member ID', 'RCH-66031874'], ['Claim number', '2025-0714-55102'],
    ['Date of service', date('2025-06-14', 'mdy')], ['Service', h.service], ['Provider', h.practice], ['Treating physician', h.doctor],
    ['Provider NPI', h.npi], ['Amount billed', '$425.00']];
  const body = `<div class="lh">${esc(h.plan)}<div class="sub">Claims Review Unit · 1 Sequoia Plaza · Eureka, CA 95501</div></div>
<p>${date(h.letterDate, 'month')}</p>
<p>Julian Oyelaran-Park<br>908 Alder Street<br>Arcata, CA 95521</p>
<p class="re">Notice of Claim Denial</p>
<div class="facts">${facts.map(([label, value]) => `<div>${esc(label)}: ${esc(value)}</div>`).join('')}</div>
<h3>What we decided</h3>
<p>We reviewed the claim above and denied payment for the service.</p>
<h3>Why we denied it</h3>
<p>${esc(h.reason)}</p>
<h3>What you owe</h3>
<p>${esc(h.noPay)}</p>
<h3>Your right to appeal</h3>
<p>If you disagree, you or someone you name may appeal. Send us a letter saying why, with any records that help. We must receive your appeal by
${date(h.appealBy, 'month')}. Mail it to Appeals, ${esc(h.plan)}, PO Box 4410, Eureka, CA 95502, or fax it to 707-555-0166.
You may also ask for a free copy of the policy we used.</p>
<p>Sincerely,<br><br>Claims Review Unit</p>`;
  return page({
    title: 'Notice of Claim Denial', font, size: '10pt', margin: '1in', body, css: `
  .lh { font-size: 17pt; font-weight: bold; text-align: right; border-bottom: 1px solid #000; } .sub { font-size: 8pt; font-weight: normal; }
  .re { font-weight: bold; font-size: 12pt; text-decoration: underline; }
  .facts { border-top: 2px solid #000; border-bottom: 2px solid #000; padding: 4pt 0; columns: 2; column-gap: 24pt; }
  h3 { font-size: 11pt; margin: 12pt 0 2pt; }`,
  });
}

export default {
  name: 'claim-denial-headed-sections-v',
  font: 'C059',
  features: 'denial of a claim after the service: the facts as "Label: value" lines set in two newspaper columns inside rules (member, claim number, date of service, service, provider, treating physician, NPI, amount billed); sections under headings, the reason the paragraph under its heading, "you do not have to pay" under "What you owe", the appeal deadline inside a sentence; "Month D, YYYY" dates',
  content,
  layout,
};
