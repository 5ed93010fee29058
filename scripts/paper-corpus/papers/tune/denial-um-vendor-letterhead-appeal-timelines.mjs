// A denial sent by a utilization-management company for the health plan:
// the company's letterhead and logo on top, the plan's name only in "on
// behalf of" lines and in the facts table; a two-column "Type of appeal"
// table with the expedited and the standard timelines (the standard one a
// date, the expedited one hours); the reason under "Clinical rationale"; the
// "you do not have to pay" sentence. Dates as 04-MAR-2025 in the facts,
// "March 4, 2025" in the prose.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Lakeshore Health Alliance',
    decision: 'Denied',
    letterDate: '2026-01-27',
    authNo: 'CHM-2601-554031',
    service: 'Radiofrequency ablation of lumbar facet nerves, L4-L5 and L5-S1 (64635, 64636)',
    requestedBy: 'Oluwaseun Adebayo, MD',
    practice: 'Great Lakes Spine & Pain Center',
    reason: 'Coverage of facet nerve ablation under Lakeshore Health Alliance policy SP-31 needs two diagnostic medial branch blocks, each giving at least 80 percent relief of pain. The records we received show one block on November 12, 2025 with 50 percent relief. The request does not meet the policy.',
    noPay: 'Because this service was reviewed before it was given, you do not have to pay the provider for it if it is given anyway without your written agreement to pay.',
    appealBy: '2026-07-26',
  },
};

function layout(c, font) {
  const h = c.header;
  const facts = [['Case ID', h.authNo], ['Health plan', h.plan], ['Notice date', date(h.letterDate, 'dmon')], ['Requested service', h.service],
    ['Requesting provider', h.requestedBy], ['Rendering facility', h.practice], ['Determination', 'ADVERSE DETERMINATION - DENIED']]
    .map(([label, value]) => `<tr><td class="l">${esc(label)}</td><td>${esc(value)}</td></tr>`).join('\n');
  const body = `<div class="lh"><div class="logo">C<span>HM</span></div><div><div class="co">Corvalis Health Management, Inc.</div>
<div class="sub">Utilization Management Services &middot; 7700 Commerce Park Dr, Suite 300 &middot; Milwaukee, WI 53223 &middot; 1-888-555-0162</div></div></div>
<p class="behalf">Writing on behalf of ${esc(h.plan)}</p>
<p>${date(h.letterDate, 'month')}</p>
<p>Wendell Ostrowski<br>519 N Lakeview Ave<br>Sheboygan, WI 53081</p>
<p>Dear Wendell Ostrowski:</p>
<p>Corvalis Health Management reviews requests for certain services for ${esc(h.plan)}, your health plan. We reviewed the request
your provider sent for you. A board-certified anesthesiologist with pain medicine training decided that the plan will not cover it.</p>
<table class="facts">${facts}</table>
<h3>Clinical rationale</h3>
<p>${esc(h.reason)}</p>
<p>Your provider may call 1-888-555-0162, option 3, to talk with the physician reviewer within 14 days of this notice.</p>
<h3>How to appeal</h3>
<table class="tl"><tr><th>Type of appeal</th><th>When to use it</th><th>How long we have to decide</th></tr>
<tr><td>Expedited (urgent)</td><td>Waiting could seriously harm your life, health or ability to function. Call 1-888-555-0162.</td><td>72 hours after we receive it</td></tr>
<tr><td>Standard</td><td>All other appeals. Your written appeal must be received by ${date(h.appealBy, 'month')}.</td><td>30 calendar days after we receive it</td></tr></table>
<p>Mail standard appeals to ${esc(h.plan)} Appeals, c/o Corvalis Health Management, PO Box 341980, Milwaukee, WI 53234.</p>
<p>${esc(h.noPay)}</p>
<p class="foot">Corvalis Health Management, Inc. is an independent company that provides utilization management for ${esc(h.plan)}. cc: ${esc(h.requestedBy)}</p>`;
  return page({
    title: 'Adverse Determination', font, size: '9pt', margin: '0.6in 0.7in', body, css: `
  .lh { display: flex; gap: 10pt; align-items: center; border-bottom: 1px solid #6b2d5c; padding-bottom: 4pt; }
  .logo { font-size: 22pt; font-weight: bold; color: #fff; background: #6b2d5c; padding: 2pt 6pt; } .logo span { color: #e9c6df; }
  .co { font-size: 14pt; color: #6b2d5c; font-weight: bold; } .sub { font-size: 7pt; } .behalf { font-style: italic; font-size: 8pt; text-align: right; }
  .facts { margin: 8pt 0; width: 100%; } .facts td { border-bottom: 1px dotted #999; padding: 2pt 4pt; } .facts td.l { width: 120pt; font-weight: bold; }
  h3 { font-size: 10pt; margin: 10pt 0 2pt; color: #6b2d5c; }
  .tl { width: 100%; margin: 4pt 0; } .tl th { background: #6b2d5c; color: #fff; padding: 2pt 4pt; } .tl td { border: 1px solid #6b2d5c; padding: 3pt 4pt; }
  .foot { font-size: 7pt; color: #444; border-top: 1px solid #ccc; padding-top: 3pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'denial-um-vendor-letterhead-appeal-timelines',
  font: 'Nimbus Sans',
  features: 'denial from a utilization-management company: its own letterhead and logo, the plan only "on behalf of" and in a facts table (case ID, health plan, notice date, requested service with codes, requesting provider, rendering facility, "ADVERSE DETERMINATION - DENIED"); reason under "Clinical rationale"; an appeal table of expedited and standard timelines, the standard deadline a date inside a cell; the "you do not have to pay" sentence; 27-JAN-2026 in the table, "July 26, 2026" in the prose',
  content,
  layout,
};
