// An appeal decision that reverses a denial: a memo block of capitalized
// labels (DATE, TO, MEMBER ID, APPEAL NO., RE), the outcome in a bold line,
// then prose giving the new authorization number, the valid dates and the
// sleep center; the reviewer signs, and the earlier denial date is only history.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Sablecrest Health Insurance Company',
    decision: 'Approved',
    letterDate: '2025-07-09',
    authNo: '7734019-02',
    service: 'attended sleep study in a sleep lab (polysomnography, CPT 95810)',
    units: 1,
    from: '2025-07-14',
    to: '2025-10-12',
    requestedBy: 'Dr. Celia Marchetti',
    practice: 'Northgate Sleep Disorders Center',
  },
  appeal: { number: 'AG-25-00917', received: '2025-06-19', denied: '2025-05-28' },
};

function layout(c, font) {
  const h = c.header;
  const a = c.appeal;
  const memo = [
    ['DATE', date(h.letterDate, 'month')],
    ['TO', 'Winifred Yoon-Calloway, 2216 Larchmere Court, Apt 4, Elm Ridge, OH 44017'],
    ['MEMBER ID', 'SHX 310 448 902'],
    ['APPEAL NO.', a.number],
    ['RE', `Your appeal of our ${date(a.denied, 'month')} decision on a sleep study`],
  ].map(([k, v]) => `<tr><td class="k">${k}:</td><td>${esc(v)}</td></tr>`).join('');
  const body = `<div class="lh"><div class="co">${esc(h.plan)}</div><div>Appeals and Grievances Department · 900 Tanager Parkway · Columbus Heights, OH 43299</div></div>
<table class="memo">${memo}</table>
<hr>
<p class="out">APPEAL DECISION: OVERTURNED &mdash; THE SERVICE IS NOW APPROVED</p>
<p>Dear Ms. Yoon-Calloway:</p>
<p>We received your appeal on ${date(a.received, 'month')}. You asked us to look again at our decision not to cover an
${esc(h.service)} that ${esc(h.requestedBy)} asked for on your behalf.</p>
<p>A doctor who is board certified in sleep medicine, and who did not take part in the first decision, reviewed your
appeal together with the home sleep test results and the notes your doctor sent. Because the home test did not give a
clear result, a study in a sleep lab is medically necessary for you. We have reversed our earlier decision.</p>
<p>Your authorization number is <b>${esc(h.authNo)}</b>. It covers ${h.units} study at ${esc(h.practice)}, done between
${date(h.from, 'month')} and ${date(h.to, 'month')}. Please give this number to the sleep center when you schedule.
If the study is not done by ${date(h.to, 'month')}, your doctor will need to ask for a new authorization.</p>
<p>Your usual plan costs (deductible, copay and coinsurance) still apply. We have sent a copy of this letter to your doctor and to the sleep center.</p>
<p>If you have questions, call Member Services at 1-877-555-0142, Monday through Friday, 8 a.m. to 8 p.m. (TTY 711).</p>
<p class="sig">Sincerely,<br><br>Patrice Ng, MD<br>Associate Medical Director, Appeals<br>${esc(h.plan)}</p>
<div class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}</div>`;
  return page({
    title: 'Appeal Decision', font, size: '9.5pt', margin: '0.8in', body, css: `
  .lh { text-align: center; font-size: 8pt; color: #333; margin-bottom: 16pt; } .co { font-size: 14pt; font-variant: small-caps; color: #000; }
  .memo td { padding: 1pt 6pt 1pt 0; } .memo .k { font-weight: bold; width: 80pt; }
  hr { border: 0; border-top: 2px solid #000; margin: 8pt 0 10pt; }
  .out { font-weight: bold; font-size: 10.5pt; } .sig { margin-top: 16pt; } .cc { margin-top: 14pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'appeal-overturned-memo-block-k5',
  font: 'P052',
  features: 'appeal decision that reverses a denial: memo block of capitalized labels (DATE, TO, MEMBER ID, APPEAL NO., RE); outcome as a bold capital line; authorization number, one study, valid dates and the sleep center in sentences; earlier denial and received dates as history; reviewer signature; cc line; "July 9, 2025" dates',
  content,
  layout,
};
