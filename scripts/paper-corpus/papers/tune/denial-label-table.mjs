// A denial laid out as a label/value table with a line over each label
// (decision, request number, service, requesting doctor, supplier, reason,
// appeal deadline), then the "you do not have to pay" statement.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Brightwater Health Partners',
    decision: 'Denied',
    letterDate: '2025-08-07',
    authNo: 'R-77120455',
    service: 'Continuous glucose monitor and sensors',
    requestedBy: 'Dr. Amara Nwosu',
    practice: 'Lakeland Home Medical Supply',
    reason: 'You do not meet the plan rule for a continuous glucose monitor: the member must use insulin daily or have had repeated low blood sugar. Coverage policy DME-031.',
    noPay: 'You do not have to pay Lakeland Home Medical Supply for items the plan denied unless you agreed in writing to pay for them.',
    appealBy: '2025-10-06',
  },
};

function layout(c, font) {
  const h = c.header;
  const cell = (label, value) => `<div class="cell"><div class="lab">${esc(label)}</div><div class="val">${esc(value)}</div></div>`;
  const body = `<div class="bar"><span class="plan">${esc(h.plan)}</span><span>Notice of Denial</span></div>
<div class="grid">
${cell('Date of notice', date(h.letterDate, 'mdy'))}${cell('Member', 'Terrence Oduya')}${cell('Member ID', 'BWH 889 012 74')}
${cell('Request number', h.authNo)}${cell('Decision', h.decision)}${cell('Date request received', date('2025-07-28', 'mdy'))}
${cell('Service requested', h.service)}${cell('Requesting provider', h.requestedBy)}${cell('Supplier', h.practice)}
</div>
<div class="wide">${cell('Reason for denial', h.reason)}</div>
<div class="wide">${cell('Appeal deadline', date(h.appealBy, 'mdy'))}</div>
<p class="pay">${esc(h.noPay)}</p>
<p>To appeal, call 1-888-555-0117 or write to us. Tell us why you think the decision is wrong and send any notes from your doctor.
You can ask for the policy we used; it is free.</p>`;
  return page({
    title: 'Notice of Denial', font, size: '9.5pt', body, css: `
  .bar { display: flex; justify-content: space-between; background: #37474f; color: #fff; padding: 8pt; font-size: 12pt; } .plan { font-weight: bold; }
  .grid { display: grid; grid-template-columns: 1fr 1fr 1fr; gap: 8pt 16pt; margin: 14pt 0; }
  .lab { font-size: 7.5pt; text-transform: uppercase; color: #555; border-top: 1px solid #999; padding-top: 2pt; } .val { font-size: 10pt; }
  .wide { margin: 8pt 0; } .pay { font-weight: bold; margin-top: 14pt; }`,
  });
}

export default {
  name: 'denial-label-table',
  font: 'Nimbus Sans',
  features: 'denial as a three-column grid of labels over values (upper-case small labels); request number; requesting doctor and supplier; reason in a wide cell; appeal deadline as a label; the "you do not have to pay" statement; MM/DD/YYYY',
  content,
  layout,
};
