// A dental plan's claim determination printed as a form of numbered boxes,
// two to a row, each a small numbered caption over its value (Claim Ref No.,
// Treating Dentist, Dental Office, Procedure, Determination with tick boxes
// of which "Denied" is marked, Denial Code, Basis for Denial across the form,
// Reconsideration Must Be Requested By); the fee and the plan's payment of
// nothing in a row of boxes too; dates as 08/14/25.
import { date, esc, money } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Crestview Dental Benefits',
    decision: 'Denied',
    letterDate: '2025-08-14',
    authNo: 'CDB25226-004418',
    service: 'D2740 Crown - porcelain/ceramic, tooth 19',
    practice: 'Maple Hollow Family Dentistry',
    doctor: 'Dr. Rosalind Achterberg, DDS',
    reason: 'Replacement of a crown is covered once in 5 years. Our records show a crown was placed on tooth 19 on 03/02/22. The frequency limit in your contract (Section 4.3) has not been met.',
    appealBy: '2026-02-10',
  },
};

function layout(c, font) {
  const h = c.header;
  const box = (n, caption, value, span = 1) => `<td colspan="${span}"><div class="cap"><span class="n">${n}</span> ${esc(caption)}</div><div class="v">${value}</div></td>`;
  const tick = (on, text) => `<span class="tick">[${on ? 'X' : '&nbsp;'}]</span> ${esc(text)}`;
  const body = `<table class="hd"><tr><td class="plan">${esc(h.plan)}</td><td class="form">CLAIM DETERMINATION<br><small>Form CDB-114 &middot; Keep for your records</small></td></tr></table>
<table class="f">
<tr>${box(1, 'Subscriber', 'Ambrose K. Lindqvist')}${box(2, 'Subscriber No.', 'CDV 8830 1172')}</tr>
<tr>${box(3, 'Patient', 'Ambrose K. Lindqvist')}${box(4, 'Claim Ref No.', esc(h.authNo))}</tr>
<tr>${box(5, 'Treating Dentist', esc(h.doctor))}${box(6, 'Dental Office', esc(h.practice))}</tr>
<tr>${box(7, 'Procedure', esc(h.service))}${box(8, 'Date Received', date('2025-08-04', 'mdyy'))}</tr>
<tr>${box(9, 'Fee Submitted', money(1180, { dollar: true }))}${box(10, 'Benefit Payable', money(0, { dollar: true }))}</tr>
<tr>${box(11, 'Determination', `${tick(false, 'Approved')} &nbsp; ${tick(false, 'Approved in part')} &nbsp; ${tick(true, h.decision)}`)}${box(12, 'Denial Code', 'F07')}</tr>
<tr>${box(13, 'Basis for Denial', esc(h.reason), 2)}</tr>
<tr>${box(14, 'Date of This Notice', date(h.letterDate, 'mdyy'))}${box(15, 'Reconsideration Must Be Requested By', date(h.appealBy, 'mdyy'))}</tr>
</table>
<p class="small">To request reconsideration, send this form with a letter and any X-rays or chart notes to Crestview Dental Benefits,
Attn: Dental Consultant Review, PO Box 2290, Boise, ID 83701. Your dentist may not charge you more than the plan's
contracted fee for a covered service; for a service the plan does not cover, ask your dentist about the charge before treatment.</p>`;
  return page({
    title: 'Claim Determination', font, size: '9pt', margin: '0.5in', body, css: `
  .hd { width: 100%; border-bottom: 2px solid #000; margin-bottom: 6pt; } .plan { font-size: 14pt; font-weight: bold; } .form { text-align: right; font-weight: bold; }
  .f { width: 100%; table-layout: fixed; } .f td { border: 1px solid #000; padding: 2pt 5pt 4pt; }
  .cap { font-size: 7pt; } .n { display: inline-block; border: 1px solid #000; padding: 0 2pt; font-weight: bold; } .v { font-size: 10pt; margin-top: 2pt; }
  .tick { font-family: monospace; } .small { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'denial-dental-numbered-form-boxes',
  font: 'Nimbus Sans',
  features: 'dental claim denial as a form of fifteen numbered boxes two to a row (Claim Ref No., Treating Dentist, Dental Office, Procedure with code and tooth, Fee Submitted and Benefit Payable of $0.00, Determination as tick boxes with "[X] Denied" beside unticked "Approved", Denial Code, Basis for Denial across the form, Reconsideration Must Be Requested By); MM/DD/YY dates',
  content,
  layout,
};
