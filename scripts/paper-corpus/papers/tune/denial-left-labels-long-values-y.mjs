// A denial whose facts stand in a two-column table, the labels in a narrow
// left column and the values beside them wrapping over several lines: the
// reason as a long paragraph, the "you do not have to pay" statement, and
// the appeal deadline written inside a sentence of its cell.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Granite State Benefit Plan',
    decision: 'Denied',
    letterDate: '2025-12-01',
    authNo: 'GSB2025-118830',
    service: 'MRI of the lumbar spine without contrast',
    requestedBy: 'Dr. Fenwick Adeyemi',
    practice: 'Merrimack Valley Imaging',
    reason: 'The records sent to us do not show six weeks of physical therapy or other treatment before the MRI, which our imaging guideline IMG-204 requires for low back pain without warning signs.',
    noPay: 'You do not have to pay Merrimack Valley Imaging for this MRI if it is done without an approval, unless you agree in writing before the service to pay for it.',
    appealBy: '2026-01-30',
  },
};

function layout(c, font) {
  const h = c.header;
  const row = (label, value) => `<tr><td class="l">${esc(label)}</td><td>${value}</td></tr>`;
  const body = `<div class="plan">${esc(h.plan)}</div><div class="addr">1 Capitol Plaza · Concord, NH 03301</div>
<h1>Notice of Adverse Benefit Determination</h1>
<table class="facts">
${row('Notice Date', date(h.letterDate, 'mdy'))}
${row('Member', 'Odalys Brennan-Whitlock')}
${row('Reference Number', esc(h.authNo))}
${row('Service Requested', esc(h.service))}
${row('Requested By', `${esc(h.requestedBy)}, ${esc(h.practice)}`)}
${row('Determination', 'Denied &mdash; not medically necessary')}
${row('Reason', esc(h.reason))}
${row('Your Costs', esc(h.noPay))}
${row('Your Right to Appeal', `You or your doctor may ask us to look at this decision again. Your appeal must reach us by ${date(h.appealBy, 'month')}. Call 1-800-555-0153 or write to the address above.`)}
</table>
<p class="fine">You may ask for copies of the guideline and the records we used, free of charge. You may also ask for an external review.</p>`;
  return page({
    title: 'Notice', font, size: '9.5pt', margin: '0.8in', body, css: `
  .plan { font-size: 16pt; font-weight: bold; } .addr { font-size: 8pt; color: #444; }
  h1 { font-size: 12pt; margin: 16pt 0 8pt; }
  .facts { width: 100%; } .facts td { padding: 5pt 6pt; border-bottom: 1px solid #bbb; } .facts td.l { width: 130pt; font-weight: bold; }
  .fine { font-size: 8pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'denial-left-labels-long-values-y',
  font: 'C059',
  features: 'denial with its facts in a two-column table, labels in a narrow left column and long values wrapping beside them; the requesting doctor and the imaging center in one value; "Determination" with a dash and a why; reason and no-pay statement as wrapped cells; the appeal deadline inside a sentence of the appeal cell, Month D, YYYY; notice date MM/DD/YYYY',
  content,
  layout,
};
