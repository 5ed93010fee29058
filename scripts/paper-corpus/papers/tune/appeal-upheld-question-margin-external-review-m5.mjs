// A plan's decision on a member's first appeal that keeps a denial: a
// plain-language notice whose questions stand in a shaded left margin with the
// answers beside them, then the external review rights and their deadline.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Saltmarsh Bay Health Plan',
    decision: 'Denied',
    letterDate: '2026-07-21',
    authNo: 'AP-0726-40981',
    service: 'inpatient rehabilitation facility admission',
    requestedBy: 'Dr. Marcus Ellery-Stone',
    practice: 'Bayside Acute Rehabilitation Hospital',
    reason: 'You were able to take part in therapy for about one hour a day and your needs could be met at a skilled nursing facility. An inpatient rehabilitation admission is covered only when the member needs and can take part in intensive therapy of at least three hours a day, five days a week. Clinical guideline IRF-04, Inpatient Rehabilitation Facility Admission.',
    appealBy: '2027-01-17',
  },
  member: { name: 'Rosalind Achterberg', id: 'SBH 551 208 73', street: '88 Wharf Street', city: 'Port Hollis, ME 04110' },
  appealed: '2026-06-30',
  denied: '2026-06-12',
  reviewer: 'A board-certified doctor in physical medicine and rehabilitation',
};

const row = (q, a) => `<tr><th>${q}</th><td>${a}</td></tr>`;

function layout(c, font) {
  const h = c.header;
  const m = c.member;
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div>Appeals and Grievances<br>PO Box 4410, Port Hollis, ME 04112</div>
<div class="right"><b>Notice of Appeal Decision</b><br>Date: ${date(h.letterDate, 'mon')}<br>Appeal number: ${esc(h.authNo)}<br>Member ID: ${esc(m.id)}</div></div>
<div class="addr">${esc(m.name)}<br>${esc(m.street)}<br>${esc(m.city)}</div>
<div class="outcome">Our decision: we have <b>upheld</b> our earlier denial. The service is still ${esc(h.decision.toLowerCase())}.</div>
<table class="qa">
${row('What did you ask us to do?', `On ${date(c.appealed, 'mon')} you asked us to review our ${date(c.denied, 'mon')} decision not to cover
your <b>${esc(h.service)}</b> at ${esc(h.practice)}, requested by ${esc(h.requestedBy)}.`)}
${row('Who looked at your appeal?', `${esc(c.reviewer)} who was not part of the first decision. The reviewer read your hospital
records, the therapy notes and the letter from your doctor.`)}
${row('Why did we say no?', esc(h.reason))}
${row('Do you have to pay?', 'If you stayed at the facility after our first decision, the facility may bill you for those days. Ask the facility for an itemized bill.')}
${row('What can you do next?', `You have finished the plan's appeal process. You may ask for an <b>external review</b> by an independent
review organization that is not part of ${esc(h.plan)}. You must ask within four months of this notice:
<span class="dl">Request external review by ${date(h.appealBy, 'mon')}</span>Send the enclosed form to the Maine Bureau of Insurance,
External Review Unit, or call 1-800-555-0133. If your health is in serious danger, ask for an expedited external review; it is
decided within 72 hours.`)}
${row('Where can you get help?', 'Member Services 1-877-555-0150 (TTY 711). You may ask for copies of your file and the guideline we used, free of charge.')}
</table>
<p class="enc">Enclosures: External Review Request form; Your Rights notice. &nbsp; cc: ${esc(h.requestedBy)}; ${esc(h.practice)}</p>`;
  return page({
    title: 'Notice of Appeal Decision', font, size: '9pt', body, css: `
  .head { display: flex; justify-content: space-between; font-size: 8pt; } .plan { font-size: 14pt; font-weight: bold; color: #1c4e63; }
  .right { text-align: right; font-size: 9pt; }
  .addr { margin: 16pt 0 14pt 30pt; }
  .outcome { border-top: 3px solid #1c4e63; border-bottom: 1px solid #1c4e63; padding: 6pt 0; font-size: 11pt; margin-bottom: 8pt; }
  .qa { width: 100%; } .qa th { width: 28%; background: #e4edf1; font-weight: bold; padding: 6pt; border-bottom: 4px solid #fff; }
  .qa td { padding: 6pt 6pt 6pt 10pt; line-height: 1.35; border-bottom: 1px solid #ccd; }
  .dl { display: block; font-weight: bold; margin: 4pt 0; }
  .enc { font-size: 8pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'appeal-upheld-question-margin-external-review-m5',
  font: 'DejaVu Serif',
  features: 'appeal decision keeping a denial: plan block left, notice facts (date, appeal number, member ID) right-aligned; outcome as a ruled line; questions in a shaded left column with the answers beside them (request, reviewer, reason with its guideline, paying, next steps); external review deadline in a bold line inside an answer; earlier denial and appeal dates; "Jul 21, 2026" dates',
  content,
  layout,
};
