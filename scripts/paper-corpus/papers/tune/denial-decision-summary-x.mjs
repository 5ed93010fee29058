// A denial whose decision is summed up in labelled lines at its head
// (Item requested, Requested by, Supplier), its reason in the paragraph under
// "The reason for our decision", an appeal window counted from the letter's
// date, and the "you do not have to pay" sentence.
import { date, addDays, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const LETTER = '2025-10-02';
const content = {
  kind: 'letter',
  header: {
    plan: 'Silver Lake Community Health Plan',
    decision: 'Denied',
    letterDate: LETTER,
    authNo: 'SL-PA-0099321',
    service: 'Power wheelchair, group 2',
    requestedBy: 'Dr. Kwabena Mensah',
    practice: 'Lakeside Mobility Supply',
    reason: 'The records we received show that you can move around your home with a walker. The plan covers a power wheelchair only when a manual wheelchair or a walker cannot meet your needs at home.',
    noPay: 'You do not have to pay Lakeside Mobility Supply for the wheelchair unless you agreed in writing to pay for it.',
    appealBy: addDays(LETTER, 60),
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="plan">${esc(h.plan)}</div>
<p>${date(h.letterDate, 'month')}</p>
<p>Beatrice Olawale<br>300 Shoreline Dr, Apt 4<br>Madison, WI 53703</p>
<h3>Coverage Decision</h3>
<div class="facts"><div>Authorization number: ${esc(h.authNo)}</div><div>Item requested: ${esc(h.service)}</div>
<div>Requested by: ${esc(h.requestedBy)}</div><div>Supplier: ${esc(h.practice)}</div><div>Decision: Not approved</div></div>
<p>Dear Beatrice Olawale,</p>
<p>We have finished reviewing the request above and we cannot approve it.</p>
<h4>The reason for our decision</h4>
<p>${esc(h.reason)}</p>
<h4>Your right to appeal</h4>
<p>If you disagree, you can ask for an appeal within 60 days of the date of this letter, that is by ${date(h.appealBy, 'month')}. ${esc(h.noPay)}</p>
<p>Sincerely,<br>Utilization Review</p>`;
  return page({
    title: 'Coverage Decision', font, size: '10pt', margin: '0.9in', body, css: `
  .plan { font-size: 16pt; font-weight: bold; margin-bottom: 12pt; } h3 { margin-top: 16pt; } .facts div { margin: 2pt 0; }
  h4 { margin: 12pt 0 2pt; }`,
  });
}

export default {
  name: 'denial-decision-summary-x',
  font: 'URW Bookman',
  features: 'denial with labelled lines at its head (authorization number, item requested, requested by, supplier, "Decision: Not approved"); reason paragraph under "The reason for our decision"; appeal within 60 days counted from the letter date; no-pay sentence inside a paragraph; Month D, YYYY',
  content,
  layout,
};
