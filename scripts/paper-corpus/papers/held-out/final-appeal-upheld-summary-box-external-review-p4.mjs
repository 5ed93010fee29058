// A plan's final internal appeal decision that keeps a denial: a bordered
// summary of the case at the top, the decision explained in prose, then the
// external review rights in a shaded box with their deadline.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Tallgrass Benefit Plans',
    decision: 'Denied',
    letterDate: '2026-04-27',
    authNo: 'UM-4471-2026-0093',
    service: 'Proton beam radiation therapy, prostate',
    requestedBy: 'Dr. Marcus Lindqvist',
    practice: 'Northgate Proton Center',
    reason: 'Proton beam therapy for localized prostate cancer is not shown to give better outcomes than intensity-modulated radiation therapy (IMRT), which is covered and available to you. Medical Policy RAD 0217 covers proton therapy for prostate cancer only within an approved clinical trial.',
    appealBy: '2026-08-25',
  },
};

function layout(c, font) {
  const h = c.header;
  const row = (label, value) => `<tr><th>${esc(label)}</th><td>${value}</td></tr>`;
  const body = `<table class="mast"><tr><td class="name">${esc(h.plan)}</td><td class="ret">Appeals and Grievances Department<br>PO Box 2290<br>Wichita, KS 67201</td></tr></table>
<p class="dt">${date(h.letterDate, 'mon')}</p>
<p>Gerald T. Whitcombe<br>4302 Prairie Wind Dr<br>Hutchinson, KS 67502</p>
<h1>Notice of Final Internal Appeal Decision</h1>
<table class="sum">
${row('Member', 'Gerald T. Whitcombe &nbsp;&nbsp; ID TBP-00918-7724')}
${row('Request number', esc(h.authNo))}
${row('Service', esc(h.service))}
${row('Requested by', esc(h.requestedBy))}
${row('Treatment facility', esc(h.practice))}
${row('First decision', `Denied ${date('2026-02-09', 'mon')}`)}
${row('Appeal received', date('2026-03-16', 'mon'))}
${row('Appeal decision', '<b>Denial upheld</b>')}
</table>
<p>Dear Mr. Whitcombe,</p>
<p>We have finished reviewing your appeal. A board-certified radiation oncologist who was not part of the first decision reviewed your records, the letter from ${esc(h.requestedBy)}, and the studies you sent. We are keeping our decision to deny coverage. This is the final decision of your plan's internal appeal process.</p>
<p class="h">Why we made this decision</p>
<p>${esc(h.reason)}</p>
<p>Your doctor may ask us to approve IMRT at any time. You may ask, free of charge, for copies of every document used in this appeal, including the medical policy and the reviewer's credentials.</p>
<div class="ext"><p class="h">Your right to an external review</p>
<p>You may ask an Independent Review Organization (IRO) that is not connected with ${esc(h.plan)} to review this decision. The IRO's decision is binding on the plan.</p>
<p class="dl">Deadline to ask for external review: ${date(h.appealBy, 'mon')}</p>
<p>Send the enclosed External Review Request form to the Kansas Insurance Department, External Review Unit, 1300 SW Arrowhead Rd, Topeka, KS 66604, or call 1-800-555-0135. If your doctor certifies that waiting would seriously harm your health, ask for an expedited external review.</p></div>
<p>Sincerely,<br><br>Lorraine Ibsen<br>Appeals Coordinator</p>
<p class="fine">Enclosures: External Review Request form; Medical Policy RAD 0217. cc: ${esc(h.requestedBy)}, ${esc(h.practice)}. You also have the right to bring a civil action under section 502(a) of ERISA.</p>`;
  return page({
    title: 'Final appeal decision', font, size: '9.5pt', body, css: `
  .mast { width: 100%; border-bottom: 1px solid #000; } .name { font-size: 15pt; font-variant: small-caps; } .ret { text-align: right; font-size: 8pt; }
  .dt { text-align: right; }
  h1 { font-size: 12pt; text-align: center; margin: 12pt 0 8pt; }
  .sum { width: 100%; border: 1px solid #000; margin-bottom: 12pt; } .sum th { width: 140pt; background: #eee; border: 1px solid #000; padding: 3pt 6pt; font-size: 8.5pt; } .sum td { border: 1px solid #000; padding: 3pt 6pt; }
  .h { font-weight: bold; margin-bottom: 2pt; }
  .ext { background: #f0f0f0; border: 1px solid #999; padding: 4pt 10pt; margin: 10pt 0; } .dl { font-weight: bold; font-size: 10.5pt; }
  .fine { font-size: 7.5pt; margin-top: 16pt; }`,
  });
}

export default {
  name: 'final-appeal-upheld-summary-box-external-review-p4',
  font: 'Liberation Serif',
  features: 'final internal appeal decision keeping a denial: bordered summary table of shaded labels (member, request number, service, requested by, facility, first decision, appeal received, appeal decision); prose reason under a bold heading; external review rights in a shaded box with the deadline as a bold labelled line; ERISA fine print; "Apr 27, 2026" dates',
  content,
  layout,
};
