// No bill, EOB or plan letter: a caregiver support program's application
// form, with an office-use box of "Approved" and "Denied", dates, an income
// amount and an application fee of $0.00.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const box = (label, value = '') => `<div class="f"><div class="l">${label}</div><div class="v">${value}&nbsp;</div></div>`;
  const body = `<div class="t">Tri-County Family Caregiver Support Program</div>
<div class="s">Application for Respite Care Services &middot; Form FC-12 (Rev. 01/2025)</div>
<h3>Part 1. About the person who needs care</h3>
<div class="row">${box('Full name', 'Evelyn Marchetti')}${box('Date of birth', '02/14/1941')}${box('Phone', '(608) 555-0112')}</div>
<div class="row">${box('Home address', '310 Willow Creek Ln, Madison, WI 53704')}</div>
<div class="row">${box('Health plan', 'Dairyland Senior Health')}${box('Member ID', 'DSH-20114-88')}</div>
<h3>Part 2. About the caregiver</h3>
<div class="row">${box('Full name', 'Paul Marchetti')}${box('Relationship', 'Son')}${box('Hours of care each week', '35')}</div>
<h3>Part 3. Household</h3>
<div class="row">${box('Number in household', '2')}${box('Monthly household income', '$2,450.00')}${box('Application fee', '$0.00')}</div>
<p>I certify that what I wrote on this form is true. I agree that the program may contact my doctor to confirm the care I need.</p>
<div class="row">${box('Signature of applicant or caregiver')}${box('Date', '01/22/2025')}</div>
<div class="office"><b>For office use only</b><br>Date received: ________ &nbsp; Decision: &#9744; Approved &nbsp; &#9744; Denied &nbsp; &#9744; Waitlist<br>
Reviewer: ______________ &nbsp; Hours approved per month: ______</div>`;
  return page({
    title: 'Application', font, size: '9.5pt', body, css: `
  .t { font-size: 15pt; font-weight: bold; } .s { margin-bottom: 10pt; } h3 { font-size: 10.5pt; background: #ddd; padding: 2pt 4pt; margin: 12pt 0 4pt; }
  .row { display: flex; gap: 8pt; margin: 4pt 0; } .f { flex: 1; border: 1px solid #777; padding: 2pt 4pt; } .l { font-size: 7pt; color: #444; }
  .office { border: 2px dashed #555; padding: 6pt; margin-top: 16pt; }`,
  });
}

export default {
  name: 'caregiver-application',
  font: 'DejaVu Serif',
  features: 'an application form (no bill, EOB or letter): boxed fields, a health plan and member ID, an income and a $0.00 fee, dates, an office-use "Approved / Denied" box',
  content,
  layout,
};
