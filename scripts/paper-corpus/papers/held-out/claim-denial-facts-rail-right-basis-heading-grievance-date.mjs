// A plan's claim denial: a shaded rail on the right holding the notice's
// facts (member, reference number, notice date, the service billed, its date
// and amount, and the date a grievance must reach the plan by), and the
// letter on the left: the service and provider in prose, the reason under
// "The basis for our decision", the no-pay sentence, and how to file a
// grievance; "Jul 14, 2025" dates.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Blue Heron Community Health Plan',
    decision: 'Denied',
    letterDate: '2025-07-14',
    authNo: 'GRV-25-118604',
    service: 'Genetic carrier screening panel',
    requestedBy: 'Sunniva Achebe, MD',
    practice: 'Coastal Genomics Laboratory',
    reason: 'The plan covers carrier screening only when there is a family history of the condition or a partner has tested positive. The records we received show neither. Clinical guideline LAB-117, section 3.2.',
    noPay: 'You do not have to pay Coastal Genomics Laboratory for this test; the laboratory agreed in its contract not to bill members for denied services.',
    appealBy: '2025-09-12',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="wrap"><div class="main">
<div class="plan">${esc(h.plan)}</div>
<div class="addr">Naomi Eastwood<br>88 Gull Rock Rd<br>Newport, OR 97365</div>
<h1>We Did Not Approve Payment for a Claim</h1>
<p>Dear Naomi Eastwood:</p>
<p>We reviewed the claim from ${esc(h.practice)} for a ${esc(h.service.toLowerCase())} that ${esc(h.requestedBy)} ordered for you. We have decided not to pay for this service.</p>
<h2>The basis for our decision</h2>
<p class="reason">${esc(h.reason)}</p>
<h2>What this means for you</h2>
<p>${esc(h.noPay)}</p>
<h2>If you disagree</h2>
<p>You or someone you name may file a grievance. Write to Grievances and Appeals, PO Box 900, Salem, OR 97308, or call 1-888-555-0170. Your
grievance must reach us by ${date(h.appealBy, 'mon')}. You may send letters from your doctor and any records you think we should see.</p>
<p>Sincerely,<br>Marguerite Lowell, MD<br>Medical Director</p>
</div>
<div class="rail">
<div class="lb">Member</div><div>Naomi Eastwood</div>
<div class="lb">Member ID</div><div>BHC 504 882 106</div>
<div class="lb">Reference Number</div><div>${esc(h.authNo)}</div>
<div class="lb">Date of This Notice</div><div>${date(h.letterDate, 'mon')}</div>
<div class="lb">Service Billed</div><div>${esc(h.service)}</div>
<div class="lb">Date of Service</div><div>${date('2025-06-02', 'mon')}</div>
<div class="lb">Amount Billed</div><div>$1,940.00</div>
<div class="lb">Grievance Must Reach Us By</div><div class="dl">${date(h.appealBy, 'mon')}</div>
</div></div>`;
  return page({
    title: 'Claim Denial', font, size: '9.5pt', margin: '0.7in 0.6in', body, css: `
  .wrap { display: flex; gap: 18pt; } .main { flex: 1; } .rail { width: 1.9in; background: #ececec; padding: 8pt 10pt; height: fit-content; }
  .lb { font-size: 7pt; text-transform: uppercase; margin-top: 7pt; color: #444; } .dl { font-weight: bold; font-size: 11pt; }
  .plan { font-size: 15pt; font-weight: bold; } .addr { margin: 16pt 0; } h1 { font-size: 13pt; } h2 { font-size: 10.5pt; margin: 12pt 0 2pt; }`,
  });
}

export default {
  name: 'claim-denial-facts-rail-right-basis-heading-grievance-date',
  font: 'Liberation Sans',
  features: 'claim denial with a shaded facts rail on the right (small upper-case labels over values: Member, Member ID, Reference Number, Date of This Notice, Service Billed, Date of Service, Amount Billed, Grievance Must Reach Us By); service, provider and ordering doctor in one sentence; reason under "The basis for our decision"; the no-pay sentence under a heading; the deadline again in a sentence; "Jul 14, 2025" dates',
  content,
  layout,
};
