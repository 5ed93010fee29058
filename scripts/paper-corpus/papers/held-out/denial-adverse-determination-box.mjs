// A denial of hospital days already given: prose, then a boxed summary with
// the decision, the reason and the appeal date, and the "you do not have to
// pay" statement; the dates of the days in a sentence (no valid dates).
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Silver Birch Health Plan',
    decision: 'Denied',
    letterDate: '2025-10-02',
    authNo: 'IP-25-771388',
    service: 'Additional inpatient days',
    units: 2,
    requestedBy: 'Mercy Lakes Hospital',
    practice: 'Mercy Lakes Hospital',
    doctor: 'Dr. Ingrid Solberg',
    reason: 'The records show you were medically stable and ready to leave the hospital on September 10. Further days in the hospital were not medically necessary under InterQual acute care criteria.',
    noPay: 'You do not have to pay Mercy Lakes Hospital for these two days.',
    appealBy: '2025-12-01',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="kind">Adverse Benefit Determination</div>
<p>${date(h.letterDate, 'month')}</p>
<p>Howard T. Brinkley &middot; Member ID SBH-55102-887</p>
<p>Dear Howard T. Brinkley,</p>
<p>${esc(h.requestedBy)} asked us to cover ${h.units} more days of your stay, September 11 and 12, 2025, under ${esc(h.doctor)}.
We reviewed the request and the hospital records. We have denied your request for these days.</p>
<div class="box">
<div><b>Reference number:</b> ${esc(h.authNo)}</div>
<div><b>Service:</b> ${esc(h.service)} (${h.units} days)</div>
<div><b>Decision:</b> ${esc(h.decision)}</div>
<div><b>Reason:</b> ${esc(h.reason)}</div>
<div><b>Appeal by:</b> ${date(h.appealBy, 'month')}</div>
</div>
<p><b>${esc(h.noPay)}</b> The hospital agreed to our rules when it joined our network.</p>
<p>You have 60 days from the date of this letter to appeal. You may ask for the criteria we used and for copies of your records at no cost.</p>
<p>Sincerely,<br>Utilization Review</p>`;
  return page({
    title: 'Adverse Benefit Determination', font, size: '10.5pt', margin: '0.9in', body, css: `
  .plan { font-size: 17pt; font-weight: bold; } .kind { font-size: 12pt; border-bottom: 1px solid #000; margin-bottom: 12pt; }
  .box { border: 2px solid #000; padding: 8pt 10pt; margin: 12pt 0; line-height: 1.5; }`,
  });
}

export default {
  name: 'denial-adverse-determination-box',
  font: 'Liberation Sans',
  features: 'denial of days already given: prose naming the hospital and doctor, then a boxed summary with labels inline (reference number, service with days, decision, reason, appeal by); the dates of the days in a sentence (no valid dates); the "you do not have to pay" statement in bold; "October 2, 2025" dates',
  content,
  layout,
};
