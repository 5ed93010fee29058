// A denial for lack of medical necessity over two pages: page 1 a letter
// with a ruled summary of the request and the reason under a bold label;
// page 2 a "Member rights" page of fine print in two columns, the appeal
// deadline in one of its sentences, the external-review and language help.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Corriveau Mutual Health',
    decision: 'Denied',
    letterDate: '2025-11-26',
    authNo: 'UM-20251119-0733',
    service: 'Lumbar spinal fusion, L4-L5, with 2-day inpatient stay (CPT 22612)',
    requestedBy: 'Imogen Vasquez-Hale, MD',
    practice: 'Bellmoor Surgical Hospital',
    reason: 'The records sent show low back pain for 10 weeks without a trial of at least 6 months of physical therapy and other non-surgical care, and the imaging does not show instability or a slipped vertebra. Spinal fusion is not medically necessary for you at this time under Corriveau Medical Policy SP-114, Lumbar Spinal Fusion.',
    noPay: 'You do not have to pay Bellmoor Surgical Hospital or Dr. Vasquez-Hale for this surgery if it is done without our approval, unless you agree in writing ahead of time to pay for it.',
    appealBy: '2026-01-25',
  },
};

function layout(c, font) {
  const h = c.header;
  const row = (k, v) => `<tr><th>${esc(k)}</th><td>${esc(v)}</td></tr>`;
  const body = `<div class="lh"><b>${esc(h.plan)}</b> · Clinical Review Services · 55 Harbor Gate Drive · Portsmouth Mills, NH 03811</div>
<div class="meta">${date(h.letterDate, 'month')}<br><br>Bartholomew Quince<br>1290 Old Mill Run<br>Canterbury Flats, NH 03229</div>
<h1>Notice of Adverse Benefit Determination</h1>
<p>Dear Bartholomew Quince:</p>
<p>We reviewed a request for prior authorization made for you. After review by a physician, <b>we have denied the request</b>.
This letter explains our decision and what you can do if you disagree.</p>
<table class="sum">
${row('Reference number', h.authNo)}
${row('Member ID', 'CMH 77821045 02')}
${row('Requested by', h.requestedBy)}
${row('Facility', h.practice)}
${row('Service requested', h.service)}
${row('Date requested', date('2025-11-19', 'month'))}
${row('Type of review', 'Standard, before the service')}
${row('Decision', 'Not approved')}
</table>
<p class="lab">Reason for our decision:</p>
<p>${esc(h.reason)}</p>
<p>You or your doctor can ask for a free copy of the policy and of the records we used. Your doctor may also call our physician
reviewer, Gerald Amankwah, MD (orthopedic surgery), at 1-800-555-0178 to discuss this decision.</p>
<p><b>${esc(h.noPay)}</b></p>
<p>Please read the next page, <i>Member rights</i>, to learn how to appeal.</p>
<p>Sincerely,<br>Clinical Review Services<br>${esc(h.plan)}</p>
<p class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.practice)}, Admitting</p>
<div class="pg">Page 1 of 2</div>
<div class="p2"><h2>Member rights</h2>
<div class="cols">
<p><b>Your right to appeal.</b> You have the right to ask us to review this decision. This is called an appeal. You, your doctor, or
someone you name in writing may file it. Your appeal must reach us by ${date(h.appealBy, 'month')}, which is 60 days from the date of this
notice. Send it to Corriveau Mutual Health, Appeals, PO Box 6610, Portsmouth Mills, NH 03812, fax 1-800-555-0179, or call 1-800-555-0177.</p>
<p><b>Fast appeals.</b> If waiting 30 days could seriously harm your life, health or ability to regain full function, you or your doctor
may ask for a fast (expedited) appeal. We will decide a fast appeal within 72 hours. You may ask for a fast external review at the same time.</p>
<p><b>What to send.</b> Include your name, member ID, the reference number on page 1 and why you think we are wrong. You may send letters,
medical records and other information. A doctor who did not make the first decision will review your appeal.</p>
<p><b>External review.</b> If we uphold our decision, you may ask for an independent review organization to look at it. You have four months
after our appeal decision to ask. The New Hampshire Insurance Department can help: 1-800-555-0100.</p>
<p><b>Continued coverage.</b> This decision concerns a service that has not been given. It does not change coverage for care you are receiving now.</p>
<p><b>Help with this notice.</b> You may have a lawyer or other person help you. Free language help is available: call 1-800-555-0177 (TTY 711).
Español: llame al 1-800-555-0177. Tiếng Việt: gọi 1-800-555-0177. 中文: 請致電 1-800-555-0177.</p>
<p><b>Nondiscrimination.</b> Corriveau Mutual Health does not exclude people or treat them differently because of race, color, national origin,
age, disability or sex.</p>
</div>
<div class="pg">Page 2 of 2 · Form CMH-ABD-NH (11/2024)</div></div>`;
  return page({
    title: 'Notice of Adverse Benefit Determination', font, size: '9pt', body, css: `
  .lh { font-size: 8pt; border-bottom: 1px solid #000; padding-bottom: 3pt; } .meta { margin: 12pt 0; }
  h1 { font-size: 12pt; margin: 6pt 0; } h2 { font-size: 12pt; border-bottom: 2px solid #000; }
  .sum { width: 100%; margin: 6pt 0 8pt; border-top: 1.5px solid #000; border-bottom: 1.5px solid #000; }
  .sum th { width: 120pt; padding: 2pt 6pt 2pt 0; font-weight: bold; } .sum td { padding: 2pt 0; } .sum tr + tr th, .sum tr + tr td { border-top: 0.5px solid #999; }
  .lab { font-weight: bold; margin-bottom: 0; } .lab + p { margin-top: 2pt; } .cc { font-size: 8pt; }
  .pg { text-align: right; font-size: 7pt; margin-top: 10pt; } .p2 { page-break-before: always; }
  .cols { column-count: 2; column-gap: 16pt; font-size: 7.5pt; text-align: justify; } .cols p { margin: 0 0 6pt; }`,
  });
}

export default {
  name: 'denial-necessity-rights-page-k5',
  font: 'DejaVu Serif',
  features: 'denial for lack of medical necessity on page 1 with a ruled summary table and the reason under a bold label; "Member rights" fine print in two columns on page 2 with the appeal deadline in a sentence',
  content,
  layout,
};
