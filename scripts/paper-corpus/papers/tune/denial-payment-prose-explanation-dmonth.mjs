// A senior plan's notice that it denied payment of a claim, all in prose: the
// service, the ambulance company and the claim number inside sentences; the
// reason as the paragraph under "Explanation of our decision"; the amount
// billed in a sentence; a "you do not have to pay" sentence; the deadline to
// ask for a reconsideration inside a sentence; dates as "3 July 2025".
import { date, esc, money } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Harborlight Senior Advantage (HMO)',
    decision: 'Denied',
    letterDate: '2025-08-01',
    authNo: '2025-188-40217-00',
    service: 'non-emergency ambulance transport',
    practice: 'Tri-County Ambulance Service',
    reason: 'Your plan pays for ambulance transport that is not an emergency only when a doctor certifies that other ways of travel would endanger your health. The records we received show that you were able to sit and walk with help on the day of the trip, and no certification from a doctor was sent with the claim.',
    noPay: 'You do not have to pay the amount billed for this trip unless you signed a notice before the trip saying that you agreed to pay if we did not.',
    appealBy: '2025-09-30',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="ret">Claims Department &middot; 900 Seawall Boulevard &middot; Galveston, TX 77550</div>
<p>${date(h.letterDate, 'dmonth')}</p>
<p>Mr. Cornelius Oyelaran<br>61 Pelican Way<br>Texas City, TX 77590</p>
<p class="title">Notice of Denial of Payment</p>
<p>Dear Mr. Oyelaran,</p>
<p>We have decided not to pay for the ${esc(h.service)} you received on 3 July 2025 from ${esc(h.practice)}.
The company billed us ${money(684.2, { dollar: true })} for this trip under claim number ${esc(h.authNo)}.
This letter explains why and tells you what you can do if you disagree.</p>
<p class="hd">Explanation of our decision</p>
<p>${esc(h.reason)}</p>
<p class="hd">What this means for you</p>
<p>${esc(h.noPay)} If ${esc(h.practice)} sends you a bill, call us.</p>
<p class="hd">If you disagree with our decision</p>
<p>You have the right to ask us for a reconsideration. We must receive your written request by ${date(h.appealBy, 'dmonth')}.
Send it with any records from your doctor to Reconsiderations, PO Box 16620, Galveston, TX 77552. You may also call
1-855-555-0113 (TTY 711) from 8 a.m. to 8 p.m., seven days a week.</p>
<p>Sincerely,</p>
<p>Claims Review Department<br>${esc(h.plan)}</p>`;
  return page({
    title: 'Notice of Denial of Payment', font, size: '10.5pt', margin: '0.8in 1.1in', body, css: `
  .plan { font-size: 16pt; font-weight: bold; color: #0b3d5c; } .ret { font-size: 8pt; margin-bottom: 16pt; }
  .title { font-size: 13pt; font-weight: bold; text-align: center; margin: 14pt 0; }
  .hd { font-weight: bold; margin-bottom: 2pt; } p { line-height: 1.35; }`,
  });
}

export default {
  name: 'denial-payment-prose-explanation-dmonth',
  font: 'Liberation Sans',
  features: 'senior plan denial of payment as prose: service, ambulance company, claim number and amount billed in sentences; reason under "Explanation of our decision"; a "you do not have to pay" sentence under its heading; the reconsideration deadline in a sentence; "3 July 2025" dates',
  content,
  layout,
};
