// A plan's denial of a claim after the service, written as a memo: a block of
// "TO / FROM / DATE / RE" lines, a boxed line of claim facts run together
// with bullets, then numbered sections ("1. What we decided", "2. Why we
// decided this", "3. What you owe", "4. How to appeal") whose last one
// gives the deadline inside a sentence in bold. The provider and the surgeon
// are in the claim-facts line; nobody requested anything.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Copperline Health Insurance Company',
    decision: 'Denied',
    letterDate: '2025-11-12',
    service: 'Upper eyelid blepharoplasty, both eyes (15823)',
    practice: 'Desert Sky Eye & Facial Surgery',
    doctor: 'Dr. Rosamund Achterberg',
    reason: 'Your plan covers eyelid surgery only when the drooping lid blocks your sight. The visual field test sent with the claim shows that your upper field of vision is blocked by less than 12 degrees, and the photographs do not show the lid resting on the lashes. Under the Blepharoplasty Medical Policy (MP-7.01.19), the surgery is cosmetic for you and is not covered.',
    noPay: 'Because Desert Sky Eye & Facial Surgery is in our network, you do not have to pay it for this surgery.',
    appealBy: '2026-05-11',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div><div class="addr">Claims Review Unit · 2700 North Central Avenue · Phoenix, AZ 85004</div>
<table class="memo"><tr><td>TO:</td><td>Thaddeus Oyelaran-Pike, member ID CHI-5508120-03</td></tr>
<tr><td>FROM:</td><td>Claims Review Unit</td></tr><tr><td>DATE:</td><td>${date(h.letterDate, 'month')}</td></tr>
<tr><td>RE:</td><td>Claim 25-3318-000912 — we will not pay this claim</td></tr></table>
<div class="facts">Date of service ${date('2025-09-30', 'month')} &#8226; ${esc(h.service)} &#8226; Provider: ${esc(h.practice)} &#8226; Surgeon: ${esc(h.doctor)} &#8226; Billed $3,950.00</div>
<h3>1. What we decided</h3>
<p>We have ${esc(h.decision.toLowerCase())} payment for the service above.</p>
<h3>2. Why we decided this</h3>
<p>${esc(h.reason)}</p>
<h3>3. What you owe</h3>
<p>${esc(h.noPay)} If you get a bill for it, call us at 1-855-555-0108.</p>
<h3>4. How to appeal</h3>
<p>You or someone you name may ask us to look at this decision again. Send your appeal in writing with any records that support it.
<b>We must receive your appeal by ${date(h.appealBy, 'month')}.</b> Mail it to Appeals, PO Box 81520, Phoenix, AZ 85069, or fax it to 1-855-555-0109.
We will answer within 30 days. If your health is at serious risk, ask for a fast appeal and we will answer within 72 hours.</p>
<p class="sig">Marisol Benavides-Ortiz, MD<br>Medical Director</p>`;
  return page({
    title: 'Claim Decision', font, size: '10pt', margin: '0.9in 1in', body, css: `
  .plan { font-size: 14pt; font-weight: bold; font-variant: small-caps; } .addr { font-size: 8pt; margin-bottom: 14pt; }
  .memo td { padding: 2pt 10pt 2pt 0; } .memo td:first-child { font-weight: bold; }
  .facts { border: 1px solid #000; padding: 5pt; margin: 12pt 0; font-size: 9pt; }
  h3 { font-size: 10.5pt; margin: 12pt 0 3pt; } .sig { margin-top: 18pt; }`,
  });
}

export default {
  name: 'claim-denial-numbered-steps-memo-w',
  font: 'URW Bookman',
  features: 'claim denial written as a memo: TO / FROM / DATE / RE lines, a boxed line of claim facts run together with bullets (service date, service with its code, provider, surgeon, billed amount); numbered sections (what we decided, why, what you owe, how to appeal); the appeal deadline inside a bold sentence; "Month D, YYYY" dates',
  content,
  layout,
};
