// A plan's pharmacy benefit manager denying a drug under step therapy: a
// centered capital title, the request's facts in a bold-label block of two
// columns, the decision in a ruled box, the reason under its heading, the
// formulary drugs to try first in a table (tier, cost for 30 days, what the
// claims show was tried) with cost-share amounts in a footnote, what to do
// next as numbered steps with the appeal deadline in a bold sentence, and a
// form-number footer repeated on both pages.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Northfield Health Plan',
    decision: 'Denied',
    letterDate: '2026-04-30',
    authNo: 'ST-26-0419983',
    service: 'Ubrogepant 100 mg tablet',
    requestedBy: 'Dr. Celeste Moreau-Whitaker',
    reason: 'Northfield Health Plan covers ubrogepant only after you have tried at least two preferred triptan drugs, each for at least 30 days, and they did not work or you could not take them. Our pharmacy claims and the notes your prescriber sent show one triptan, sumatriptan, filled in January 2026. We did not find a second triptan or a medical reason you cannot take one. Step therapy criteria: Migraine Acute Treatment, policy RX-ST-207.',
    appealBy: '2026-06-29',
  },
  alternatives: [
    ['Rizatriptan 10 mg tablet or dissolving tablet', 'Tier 1 - preferred generic', '$10.00', 'No fills found'],
    ['Eletriptan 40 mg tablet', 'Tier 2 - preferred brand/generic', '$35.00', 'No fills found'],
    ['Naratriptan 2.5 mg tablet', 'Tier 1 - preferred generic', '$10.00', 'No fills found'],
    ['Sumatriptan 100 mg tablet', 'Tier 1 - preferred generic', '$10.00', 'Filled 01/08/2026 (1 fill)'],
  ],
};

function layout(c, font) {
  const h = c.header;
  const alts = c.alternatives.map(([drug, tier, cost, tried], i) => `<tr><td>${i + 1}.</td><td>${esc(drug)}</td><td>${esc(tier)}</td><td class="amt">${esc(cost)}*</td><td>${esc(tried)}</td></tr>`).join('');
  const footer = `<div class="foot">NHP-RX-DEN-ST (01/2026) &nbsp;&middot;&nbsp; Case ${esc(h.authNo)} &nbsp;&middot;&nbsp; ClearPath Pharmacy Solutions for ${esc(h.plan)}</div>`;
  const body = `${footer}<div class="lh"><div class="plan">${esc(h.plan)}</div><div class="pbm">Pharmacy benefits administered by ClearPath Pharmacy Solutions<br>Coverage Review Department &middot; PO Box 31077 &middot; Madison, WI 53701 &middot; Fax 1-877-555-0170</div></div>
<div class="ld">${date(h.letterDate, 'month')}</div>
<div class="addr">Harriet Lindgren-Oduya<br>906 Tamarack Trail<br>Eau Claire, WI 54701</div>
<div class="title">NOTICE OF DENIAL OF PRESCRIPTION DRUG COVERAGE</div>
<table class="facts"><tr><td><b>Member:</b> Harriet Lindgren-Oduya</td><td><b>Case number:</b> ${esc(h.authNo)}</td></tr>
<tr><td><b>Member ID:</b> NFH 2208 5531 07</td><td><b>Request received:</b> ${date('2026-04-27', 'month')}</td></tr>
<tr><td><b>Prescriber:</b> ${esc(h.requestedBy)}</td><td><b>Type of review:</b> Standard</td></tr>
<tr><td><b>Drug requested:</b> ${esc(h.service)}</td><td><b>Quantity:</b> 16 tablets per 30 days</td></tr></table>
<p>Dear Harriet Lindgren-Oduya:</p>
<p>We reviewed the request your prescriber sent us for the drug named above. We looked at the information we received and at your plan's drug list.</p>
<div class="dec">Our decision: <b>DENIED.</b> Your plan will not pay for ${esc(h.service)} at this time.</div>
<div class="hd">Why we denied your request</div>
<p>${esc(h.reason)}</p>
<div class="hd">Drugs your plan covers that you can try first</div>
<p>Talk with your prescriber about whether one of these drugs is right for you. You do not need our approval for them.</p>
<table class="alt"><tr><th></th><th>Drug</th><th>Drug list tier</th><th class="amt">Your cost,<br>30 days</th><th>What our records show</th></tr>${alts}</table>
<p class="star">* Your cost at a network retail pharmacy for a 30-day supply this plan year. A 90-day supply by mail costs $20.00 for Tier 1 and $70.00 for Tier 2.
If you have tried a drug on this list and it was not in our records (for example, samples or another plan), your prescriber can send us those dates.</p>
<div class="p2">
<div class="hd">What you can do next</div>
<ol><li>Ask your prescriber to change your prescription to one of the drugs above.</li>
<li>Ask your prescriber to send us a statement if you cannot take a triptan for a medical reason, such as heart disease or a past bad reaction. We will review it again as an exception request.</li>
<li>Ask for an appeal. <b>You must ask for an appeal by ${date(h.appealBy, 'month')}.</b> Call 1-800-555-0152 (TTY 711) or write to ClearPath Pharmacy Solutions, Appeals, PO Box 31089, Madison, WI 53701.
If waiting could seriously harm your health, ask for a fast (expedited) appeal; we will decide within 72 hours.</li></ol>
<div class="hd">If you pay for this drug yourself</div>
<p>You can still buy ${esc(h.service)} at the pharmacy and pay its full price. What you pay will not count toward your deductible or out-of-pocket limit unless we later approve coverage.</p>
<p>Sincerely,</p><p>J. Okafor, PharmD<br>Clinical Pharmacist, Coverage Review Department</p>
<p class="cc">cc: ${esc(h.requestedBy)}, Chippewa Valley Neurology (by fax)</p></div>`;
  return page({
    title: 'Notice of Denial of Prescription Drug Coverage', font, size: '10pt', margin: '0.7in 0.75in 0.6in', body, css: `
  .lh { border-bottom: 1pt solid #000; padding-bottom: 4pt; } .plan { font-size: 16pt; font-weight: bold; font-variant: small-caps; } .pbm { font-size: 8.5pt; }
  .ld { margin: 10pt 0 8pt; } .addr { line-height: 1.3; }
  .title { text-align: center; font-weight: bold; font-size: 11.5pt; margin: 12pt 0 6pt; letter-spacing: 0.4pt; }
  table.facts { width: 100%; } .facts td { padding: 1pt 6pt 1pt 0; width: 50%; }
  .dec { border-top: 1.5pt solid #000; border-bottom: 1.5pt solid #000; padding: 4pt 2pt; margin: 6pt 0; font-size: 11pt; }
  .hd { font-weight: bold; font-size: 11pt; margin: 9pt 0 2pt; text-decoration: underline; }
  table.alt { width: 100%; margin: 3pt 0; } .alt th { border-bottom: 1pt solid #000; padding: 2pt 5pt; vertical-align: bottom; font-size: 9pt; }
  .alt td { padding: 2pt 5pt; border-bottom: 0.5pt solid #aaa; }
  .star { font-size: 8.5pt; } .p2 { break-before: page; } ol { padding-left: 18pt; } li { margin-bottom: 4pt; } .cc { font-size: 9pt; margin-top: 12pt; }
  .foot { position: fixed; bottom: 0; left: 0; right: 0; font-size: 7.5pt; border-top: 0.5pt solid #000; padding-top: 2pt; }`,
  });
}

export default {
  name: 'step-therapy-drug-denial-alternatives-table-form-footer-w5',
  font: 'Nimbus Roman',
  features: 'step therapy denial of a drug by the plan\'s pharmacy benefit manager: plan name in small capitals over the administrator\'s line; centered capital notice title; the request\'s facts in two columns of bold run-in labels (member, case number, member ID, request received, prescriber, type of review, drug requested, quantity); the decision in a box between heavy rules; reason under an underlined heading; the formulary drugs to try first in a numbered table (tier, cost for 30 days with an asterisk, what the claims show was tried, one with a fill date); 90-day costs in a footnote sentence; page 2 with numbered next steps holding the appeal deadline in a bold sentence, paying cash, signature and cc; a form-number footer with the case number on both pages; "April 30, 2026"',
  content,
  layout,
};
