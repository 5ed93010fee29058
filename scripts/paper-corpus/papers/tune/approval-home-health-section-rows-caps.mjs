// A home-health approval as a two-column table in sections: shaded section
// rows (MEMBER, REQUEST, DECISION, PROVIDERS) with upper-case labels beside
// their values ("CASE ID", "AUTHORIZED SERVICE", "VISITS AUTHORIZED",
// "EFFECTIVE DATE", "EXPIRATION DATE", "ORDERING PHYSICIAN", "HOME HEALTH
// AGENCY", "AGENCY NPI"); "5 May 2025" dates; the notice date labelled.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Wildflower Medicare Advantage',
    decision: 'Approved',
    letterDate: '2025-10-03',
    authNo: 'HH-0925-77310',
    service: 'Skilled nursing home visits',
    units: 8,
    from: '2025-10-06',
    to: '2025-11-30',
    requestedBy: 'Yusuf Karamanlis, MD',
    practice: 'Bluebonnet Home Health Agency',
    npi: '1053398624',
  },
};

function layout(c, font) {
  const h = c.header;
  const section = (title) => `<tr class="sec"><td colspan="2">${esc(title)}</td></tr>`;
  const row = (label, value) => `<tr><td class="k">${esc(label)}</td><td>${esc(value)}</td></tr>`;
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="addr">Care Coordination Department &middot; 900 Congress Ave, Austin, TX 78701</div>
<h2>Home Health Services &mdash; Authorization Notice</h2>
<table class="t">
${section('MEMBER')}
${row('NAME', 'Loretta Vanlandingham')}${row('MEMBER NUMBER', 'WMA-447109-02')}${row('DATE OF NOTICE', date(h.letterDate, 'dmonth'))}
${section('REQUEST')}
${row('CASE ID', h.authNo)}${row('AUTHORIZED SERVICE', h.service)}${row('VISITS AUTHORIZED', String(h.units))}
${section('DECISION')}
${row('STATUS', 'APPROVED')}${row('EFFECTIVE DATE', date(h.from, 'dmonth'))}${row('EXPIRATION DATE', date(h.to, 'dmonth'))}
${section('PROVIDERS')}
${row('ORDERING PHYSICIAN', h.requestedBy)}${row('HOME HEALTH AGENCY', h.practice)}${row('AGENCY NPI', h.npi)}
</table>
<p>Your agency will call you to set up the first visit. If you need more visits than authorized, your physician or the agency can ask us before
${date(h.to, 'dmonth')}. This notice does not change your copay; home health visits have a $0 copay under your plan.</p>
<p>If you have questions, call Member Services at 1-877-555-0163 (TTY 711), 8 a.m. to 8 p.m., seven days a week.</p>`;
  return page({
    title: 'Home Health Authorization Notice', font, size: '9.6pt', margin: '0.75in', body, css: `
  .plan { font-size: 17pt; font-weight: bold; color: #4a148c; } .addr { font-size: 8pt; } h2 { font-size: 12pt; margin: 14pt 0 8pt; }
  .t { width: 80%; border: 1px solid #4a148c; } .t td { padding: 3pt 8pt; border-bottom: 0.5px solid #ccc; } .t td.k { width: 42%; font-size: 8.4pt; font-weight: bold; letter-spacing: 0.4pt; }
  .sec td { background: #4a148c; color: #fff; font-weight: bold; font-size: 8pt; }`,
  });
}

export default {
  name: 'approval-home-health-section-rows-caps',
  font: 'URW Bookman',
  features: 'home-health approval as a two-column table in shaded sections (MEMBER, REQUEST, DECISION, PROVIDERS) of upper-case labels: CASE ID, AUTHORIZED SERVICE, VISITS AUTHORIZED, STATUS APPROVED, EFFECTIVE and EXPIRATION DATE, ORDERING PHYSICIAN, HOME HEALTH AGENCY, AGENCY NPI; "5 May 2025" dates; the notice date inside the table',
  content,
  layout,
};
