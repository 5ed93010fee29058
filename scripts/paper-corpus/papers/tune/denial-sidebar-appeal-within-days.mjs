// A denial decision whose facts sit in a shaded sidebar at the left (member,
// ID, reference number, date, service, requesting provider, facility), the
// decision and reasons in the main column, the plan's rule named in the
// reason, and the appeal deadline only as "within 180 days of the date of
// this letter", so there is no deadline date.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Orchard Crest Health Partners',
    decision: 'Denied',
    letterDate: '2026-08-18',
    authNo: 'OCP-UM-2608-33140',
    service: 'MRI of the lumbar spine without contrast',
    requestedBy: 'Dr. Samuel Nkemelu',
    practice: 'Valley Open MRI',
    reason: 'The records sent with the request show low back pain for three weeks with no numbness, weakness or other warning signs, and no trial of physical therapy or medicine. Our imaging guideline RAD-207, Imaging of the Low Back, covers an MRI when pain lasts more than six weeks despite treatment, or sooner when there are warning signs. The request does not meet this guideline.',
  },
};

function layout(c, font) {
  const h = c.header;
  const side = [['Member', 'Priscilla Haugen'], ['Member ID', 'OCH 5519 0027'], ['Reference number', h.authNo], ['Date of this letter', date(h.letterDate, 'mdy')],
    ['Service requested', h.service], ['Requesting provider', h.requestedBy], ['Facility', h.practice]]
    .map(([label, value]) => `<div class="sl">${esc(label)}</div><div class="sv">${esc(value)}</div>`).join('\n');
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="cols"><div class="side">${side}</div>
<div class="main"><h1>Coverage decision: Denied</h1>
<p>Dear Priscilla Haugen,</p>
<p>We received a request from your provider for the service shown at the left. A doctor on our staff reviewed it and decided that we will not cover it.</p>
<h3>Why your request was denied</h3>
<p>${esc(h.reason)}</p>
<h3>What you can do next</h3>
<p>Talk with your doctor about other care. If you disagree with our decision, you or someone you name may appeal. Your appeal must reach us within 180 days of the date of this letter.
Mail it to Orchard Crest Health Partners, Appeals Unit, PO Box 88, Yakima, WA 98907, or fax it to 509-555-0161.</p>
<p>If your doctor believes waiting could seriously harm your health, ask for an expedited appeal; we decide those within 72 hours.</p>
<p>You may ask for free copies of the records and the guideline we used to make this decision.</p>
<p class="sig">Utilization Review Department</p></div></div>`;
  return page({
    title: 'Coverage Decision', font, size: '9.5pt', margin: '0.55in 0.6in', body, css: `
  .plan { font-size: 16pt; font-weight: bold; color: #4a3b00; border-bottom: 4px double #4a3b00; padding-bottom: 3pt; margin-bottom: 12pt; }
  .cols { display: flex; gap: 16pt; } .side { width: 150pt; background: #efe9d6; padding: 8pt; flex: none; }
  .sl { font-size: 7pt; text-transform: uppercase; color: #6b5a17; margin-top: 6pt; } .sv { font-weight: bold; }
  .main { flex: 1; } h1 { font-size: 14pt; margin-top: 0; } h3 { font-size: 10.5pt; margin: 10pt 0 2pt; } .sig { margin-top: 18pt; }`,
  });
}

export default {
  name: 'denial-sidebar-appeal-within-days',
  font: 'URW Bookman',
  features: 'denial with its facts in a shaded sidebar of small upper-case labels over bold values (member, ID, reference number, date, service, requesting provider, facility); "Coverage decision: Denied" heading; the reason and the plan\'s guideline under "Why your request was denied"; the appeal deadline only as "within 180 days of the date of this letter"; MM/DD/YYYY',
  content,
  layout,
};
