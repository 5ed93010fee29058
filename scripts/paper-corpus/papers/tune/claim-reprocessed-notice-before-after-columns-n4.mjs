// A plan's notice that it processed a claim again, deciding no request: a
// letter with a reference block, the reason in a paragraph under its heading,
// and a small table of the claim as first processed and as processed now,
// with the difference.
import { date, money, esc } from '../../format.mjs';
import { cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const before = { billed: 1240.00, allowed: 612.35, paid: 0.00, owe: 612.35 };
const after = { billed: 1240.00, allowed: 612.35, paid: 489.88, owe: 122.47 };

const content = {
  kind: 'letter',
  header: {
    plan: 'Tamarack Valley Health Plan',
    decision: 'Other letter',
    letterDate: '2026-07-08',
    service: 'MRI of the lumbar spine without contrast (72148)',
    practice: 'Riverbend Imaging Center',
    reason: 'When we first processed this claim we applied the full allowed amount to your deductible because your earlier claims from Riverbend Physical Therapy had not yet been counted. Those claims met your deductible on May 29, 2026, so we processed this claim again and paid our share.',
  },
  before,
  after,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const diff = (key) => money(cents(c.after[key] - c.before[key]), { dollar: true });
  const row = (label, key) => `<tr><td>${label}</td><td class="amt">${m(c.before[key])}</td><td class="amt">${m(c.after[key])}</td><td class="amt">${diff(key)}</td></tr>`;
  const body = `<div class="lh"><div class="plan">${esc(h.plan)}</div><div class="addr">Claims Department &middot; 400 Sawmill Road &middot; Bend, OR 97701 &middot; 1-800-555-0183</div></div>
<div class="top"><div class="to">${lines(['Harold J. Pemberton', '77 Juniper Court', 'Redmond, OR 97756'])}</div>
<table class="ref"><tr><td>Date</td><td>${date(h.letterDate, 'month')}</td></tr><tr><td>Member ID</td><td>TVH 6620 1185 03</td></tr>
<tr><td>Claim number</td><td>26-1148-09372-R1</td></tr><tr><td>Original claim</td><td>26-1148-09372</td></tr><tr><td>Date of service</td><td>${date('2026-05-14', 'month')}</td></tr></table></div>
<p class="re"><b>Re: We processed your claim again</b></p>
<p>Dear Mr. Pemberton:</p>
<p>We have processed again the claim from <b>${esc(h.practice)}</b> for <b>${esc(h.service)}</b>. This letter tells you why and what changed. You do not need to do anything.</p>
<h4>Why we processed this claim again</h4>
<p>${esc(h.reason)}</p>
<h4>What changed</h4>
<table class="cmp"><thead><tr><th></th><th class="amt">First processed<br>${date('2026-05-27', 'mdy')}</th><th class="amt">Processed again<br>${date('2026-07-02', 'mdy')}</th><th class="amt">Change</th></tr></thead>
<tbody>${row('Amount billed', 'billed')}${row('Amount allowed', 'allowed')}${row('Plan paid', 'paid')}${row('Your responsibility', 'owe')}</tbody></table>
<p>We sent ${m(c.after.paid)} to ${esc(h.practice)}. If you already paid the imaging center ${m(c.before.owe)}, it should refund ${m(cents(c.before.owe - c.after.owe))} to you or credit your account. You will also get a new Explanation of Benefits for this claim.</p>
<p>If you do not agree with how we processed this claim, you may ask for an appeal within 180 days of this letter. Call us at 1-800-555-0183 (TTY 711) with any questions.</p>
<p class="sig">Sincerely,<br><br>Claims Resolution Unit<br>${esc(h.plan)}</p>`;
  return page({
    title: 'Claim Reprocessed', font, size: '9.5pt', margin: '0.7in 0.8in', body, css: `
  .lh { text-align: center; border-bottom: 1pt solid #444; padding-bottom: 5pt; } .plan { font-size: 16pt; font-variant: small-caps; letter-spacing: 1pt; } .addr { font-size: 8pt; }
  .top { display: flex; justify-content: space-between; margin: 18pt 0 12pt; } .ref td { padding: 1pt 6pt; font-size: 8.5pt; } .ref td:first-child { text-align: right; color: #555; }
  h4 { margin: 12pt 0 3pt; font-size: 10pt; }
  .cmp { margin: 4pt 0 8pt 12pt; } .cmp th { border-bottom: 1pt solid #000; padding: 2pt 10pt; vertical-align: bottom; font-size: 8.5pt; } .cmp td { padding: 2pt 10pt; }
  .cmp tr:last-child td { font-weight: bold; border-top: 0.5pt solid #000; }
  .sig { margin-top: 16pt; }`,
  });
}

export default {
  name: 'claim-reprocessed-notice-before-after-columns-n4',
  font: 'C059',
  features: 'claim reprocessing notice deciding nothing: centered letterhead, reference table right of the address (date, member ID, new and original claim numbers, date of service); service and imaging center in prose; reason under its heading; first-processed / processed-again / change columns of amounts; refund in a sentence; "July 8, 2026" and MM/DD/YYYY',
  content,
  layout,
};
