// A plan's pre-service denial typed as a plain letter over two pages: the
// second page under a short running header holds the appeal rights and a
// blank appeal request form with check boxes.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Meridale Community Health Plan',
    decision: 'Denied',
    letterDate: '2026-03-04',
    authNo: 'PR-2026-031877',
    service: 'Laparoscopic sleeve gastrectomy (CPT 43775)',
    requestedBy: 'Dr. Simone Achterberg',
    practice: 'Lakeshore Surgical Associates',
    reason: 'Your plan covers weight loss surgery when the member has completed a medically supervised weight management program of at least six months within the past two years. The records we received show three months of supervised visits (October to December 2025). Because this requirement is not met, the surgery is not medically necessary under Meridale Medical Policy MP-2.041, Bariatric Surgery.',
    noPay: 'If you do not have the surgery, you owe nothing. If you have it without approval, Meridale will not pay, and Lakeshore Surgical Associates may bill you only if you agreed in writing beforehand.',
    appealBy: '2026-05-03',
  },
};

function layout(c, font) {
  const h = c.header;
  const box = '<span class="box"></span>';
  const body = `<div class="lh">${esc(h.plan)}<div>Utilization Management · 41 Harbor Street · Portland, ME 04101 · 1-888-555-0107</div></div>
<p>${date(h.letterDate, 'month')}</p>
<p>Ruth Calloway-Marsh<br>16 Birch Hill Road<br>Gorham, ME 04038</p>
<p>Member ID: MCH 2230 5718 01<br>Reference: ${esc(h.authNo)}</p>
<p>Dear Ms. Calloway-Marsh:</p>
<p>On February 20, 2026, ${esc(h.requestedBy)} of ${esc(h.practice)} asked us to approve ${esc(h.service)} for you. A doctor who is board certified in general surgery reviewed the request and your medical records.</p>
<p><b>We cannot approve this surgery.</b> This is called a denial.</p>
<p><u>The reason for our decision</u></p>
<p>${esc(h.reason)}</p>
<p>Your doctor may send us a new request once you have completed the program. You or your doctor may also call to speak with the reviewing doctor about this decision.</p>
<p><u>What this means for what you pay</u></p>
<p>${esc(h.noPay)}</p>
<p>You have the right to appeal. See page 2 of this letter.</p>
<p>Sincerely,</p><p>Corinne Falk, RN<br>Utilization Management Nurse Reviewer</p>
<p class="enc">Enclosure: Appeal Request Form &nbsp;&nbsp; cc: ${esc(h.requestedBy)}</p>
<div class="pb"></div>
<div class="run">Ruth Calloway-Marsh &nbsp; ${esc(h.authNo)} &nbsp; ${date(h.letterDate, 'month')} &nbsp;&nbsp; Page 2</div>
<p><u>Your right to appeal</u></p>
<p>If you disagree, you or someone you name in writing may ask for an appeal. We must receive your appeal by ${date(h.appealBy, 'month')}. A doctor who did not make this decision will review it. We will answer a standard appeal within 30 days. If waiting could seriously harm your health, ask for an expedited appeal and we will answer within 72 hours.</p>
<p>You may send records, letters from your doctors and anything else you want us to consider. You may ask for free copies of the records and the medical policy we used.</p>
<p>If we keep our decision after your appeal, you can ask for an external review by an independent review organization. We will send you the form with our appeal decision.</p>
<div class="form"><div class="ft">APPEAL REQUEST FORM</div>
<p>Member name: ______________________________ &nbsp; Member ID: ____________________</p>
<p>Reference number: ${esc(h.authNo)}</p>
<p>${box} Standard appeal &nbsp;&nbsp; ${box} Expedited appeal (my health is at serious risk)</p>
<p>${box} I am the member &nbsp;&nbsp; ${box} I am the member's representative (attach a signed authorization)</p>
<p>Why I disagree with the decision:</p><div class="lines"></div>
<p>Signature: ______________________________ &nbsp; Date: ____________</p>
<p>Mail to: Meridale Appeals Unit, PO Box 7740, Portland, ME 04112 · Fax: 1-888-555-0199</p></div>`;
  return page({
    title: 'Notice of denial', font, size: '10pt', margin: '0.8in', body, css: `
  .lh { font-size: 13pt; font-weight: bold; text-align: center; margin-bottom: 16pt; } .lh div { font-size: 8pt; font-weight: normal; }
  p { margin: 0 0 8pt; line-height: 1.3; }
  .enc { font-size: 8.5pt; margin-top: 14pt; }
  .pb { break-after: page; }
  .run { font-size: 8pt; border-bottom: 1px solid #000; margin-bottom: 14pt; }
  .form { border: 1.5pt solid #000; padding: 8pt 10pt; margin-top: 14pt; } .ft { font-weight: bold; text-align: center; margin-bottom: 8pt; }
  .box { display: inline-block; width: 8pt; height: 8pt; border: 1px solid #000; vertical-align: middle; }
  .lines { height: 48pt; background: repeating-linear-gradient(#fff 0 15pt, #000 15pt 16pt); margin-bottom: 8pt; }`,
  });
}

export default {
  name: 'presurgery-denial-typed-two-pages-appeal-form-p4',
  font: 'C059',
  features: 'pre-service denial typed as a plain two-page letter: centered letterhead; member ID and reference lines; request, requesting surgeon and practice in a sentence; reason and what you pay under underlined headings; page 2 under a short running header with appeal rights, the deadline in a sentence and a blank appeal request form with empty check boxes; "March 4, 2026" dates',
  content,
  layout,
};
