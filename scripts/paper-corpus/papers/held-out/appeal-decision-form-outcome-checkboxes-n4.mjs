// A plan's appeal decision printed on a form: numbered sections in ruled
// boxes, the outcome as check boxes (the denial overturned), the authorization
// now issued in a grid of cells, and the reviewer's reason in the last box.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Silverpine Community Health Plan',
    decision: 'Approved',
    letterDate: '2026-10-19',
    authNo: 'SP-AU-2026-118430',
    service: 'Outpatient speech-language therapy (92507)',
    units: 16,
    from: '2026-10-26',
    to: '2027-02-26',
    practice: 'Wildflower Pediatric Therapy',
    doctor: 'Maren Lindqvist, CCC-SLP',
    npi: '1366028491',
    reason: 'The records sent with the appeal show a measured delay in expressive language and steady progress during the first 12 visits. Continued therapy meets the plan guideline for habilitative speech therapy (CG-REH-07). The earlier denial is reversed.',
  },
};

function layout(c, font) {
  const h = c.header;
  const box = (n, title, inner) => `<div class="sec"><div class="st"><span>${n}</span>${esc(title)}</div><div class="sb">${inner}</div></div>`;
  const cell = (label, value, wide) => `<div class="cell${wide ? ' wide' : ''}"><div class="l">${esc(label)}</div><div class="v">${esc(value)}</div></div>`;
  const check = (on, text) => `<div class="ck"><span class="bx">${on ? '&#10007;' : '&nbsp;'}</span>${esc(text)}</div>`;
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="form">NOTICE OF APPEAL DECISION<div>Form GA-114 (rev. 03/2026)</div></div></div>
${box(1, 'Appeal', `<div class="grid">${cell('Date of notice', date(h.letterDate, 'mdy'))}${cell('Appeal number', 'GA-26-07712')}${cell('Appeal received', date('2026-09-30', 'mdy'))}
${cell('Member', 'Ezra Tobiah Brennan')}${cell('Member ID', 'SCH 4471 9902 16')}${cell('Filed by', 'Naomi Brennan (parent)')}
${cell('Decision appealed', `Denial of ${date('2026-08-21', 'mdy')}, reference D-26-55103`, true)}</div>`)}
${box(2, 'Outcome', `${check(false, 'UPHELD - the earlier decision stands')}${check(true, 'OVERTURNED - the earlier denial is reversed and the service is approved as shown in section 3')}${check(false, 'OVERTURNED IN PART - see section 3')}`)}
${box(3, 'Authorization issued', `<div class="grid">${cell('Authorization number', h.authNo)}${cell('Visits approved', String(h.units))}${cell('Decision', h.decision)}
${cell('Service', h.service, true)}
${cell('Valid from', date(h.from, 'mdy'))}${cell('Valid through', date(h.to, 'mdy'))}${cell('Provider NPI', h.npi)}
${cell('Provider', h.practice)}${cell('Therapist', h.doctor)}${cell('Place of service', 'Office (11)')}</div>`)}
${box(4, 'Reason for the decision', `<p>${esc(h.reason)}</p><p class="who">Reviewed by: Dr. Julianne Okonkwo, board-certified in pediatrics, who took no part in the earlier decision.</p>`)}
<p class="fine">We have told the provider of this decision. Claims for approved visits between the dates above will be paid under your plan's benefits; your usual copay applies. Questions: call 1-855-555-0174 (TTY 711), Monday to Friday, 8 a.m. to 6 p.m.</p>`;
  return page({
    title: 'Notice of Appeal Decision', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2pt solid #000; padding-bottom: 4pt; margin-bottom: 8pt; }
  .plan { font-size: 14pt; font-weight: bold; } .form { text-align: right; font-weight: bold; font-size: 11pt; } .form div { font-size: 7pt; font-weight: normal; }
  .sec { border: 1pt solid #000; margin-bottom: 7pt; } .st { background: #d9d9d9; font-weight: bold; padding: 2pt 4pt; border-bottom: 1pt solid #000; text-transform: uppercase; }
  .st span { display: inline-block; width: 14pt; height: 14pt; line-height: 14pt; text-align: center; background: #000; color: #fff; border-radius: 7pt; margin-right: 6pt; }
  .sb { padding: 4pt 6pt; } .grid { display: grid; grid-template-columns: 1fr 1fr 1fr; gap: 0; }
  .cell { border: 0.5pt solid #999; padding: 2pt 4pt; margin: -0.25pt; } .cell.wide { grid-column: 1 / span 3; }
  .l { font-size: 7pt; color: #444; } .v { font-size: 9pt; }
  .ck { margin: 3pt 0; } .bx { display: inline-block; width: 10pt; height: 10pt; border: 1pt solid #000; line-height: 9pt; text-align: center; margin-right: 6pt; font-size: 8pt; }
  .who { font-style: italic; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'appeal-decision-form-outcome-checkboxes-n4',
  font: 'DejaVu Sans',
  features: 'appeal decision form',
  content,
  layout,
};
