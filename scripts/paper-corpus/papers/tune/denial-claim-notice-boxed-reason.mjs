// A claim denial notice (not a prior authorization): the claim's facts in a
// boxed grid of labels over values, the reason in a shaded box headed
// "Why we denied this claim", the amount the provider may not bill in a
// sentence, and the appeal deadline as a labelled date at the foot.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Lakehaven Health Partners Plan',
    decision: 'Denied',
    letterDate: '2025-07-29',
    authNo: 'CLM-25-0088164',
    service: 'Continuous glucose monitor supplies',
    practice: 'Northgate Medical Supply',
    reason: 'The supplies were given before a prior authorization was approved. Your plan covers continuous glucose monitor supplies only with an approved prior authorization on file.',
    appealBy: '2026-01-25',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="lh"><span class="plan">${esc(h.plan)}</span><span class="r">Notice of Claim Denial</span></div>
<p>${date(h.letterDate, 'month')}</p>
<p>Ignatius Bellweather<br>1420 Harbor Crest Road<br>Muskegon, MI 49441</p>
<table class="grid"><tr><th>Claim Number</th><th>Provider</th><th>Service</th><th>Decision</th></tr>
<tr><td>${esc(h.authNo)}</td><td>${esc(h.practice)}</td><td>${esc(h.service)}</td><td>${esc(h.decision)}</td></tr></table>
<div class="why"><div class="hd">Why we denied this claim</div><div>${esc(h.reason)}</div></div>
<p>Northgate Medical Supply may not bill you for the $412.80 it charged, other than any amount your plan says you owe.</p>
<p><b>Appeal deadline:</b> ${date(h.appealBy, 'mdy')}</p>
<p>To appeal, write to Appeals, PO Box 3350, Grand Rapids, MI 49501, or call 1-888-555-0172.</p>`;
  return page({
    title: 'Notice of Claim Denial', font, size: '9.5pt', body, css: `
  .lh { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 4pt; } .plan { font-size: 14pt; font-weight: bold; } .r { font-weight: bold; }
  .grid { width: 100%; margin: 10pt 0; } .grid th, .grid td { border: 1px solid #000; padding: 3pt 6pt; }
  .why { background: #eee; padding: 6pt 10pt; margin: 8pt 0; } .hd { font-weight: bold; margin-bottom: 3pt; }`,
  });
}

export default {
  name: 'denial-claim-notice-boxed-reason',
  font: 'DejaVu Serif',
  features: 'claim denial notice: claim number, provider, service and decision as a grid of headings over one row of values; the reason in a shaded box under its own heading; the amount the provider may not bill in a sentence; the appeal deadline as a bold label with a date',
  content,
  layout,
};
