// A health plan's letter approving a network gap exception: an out-of-network
// specialist is covered at the in-network level because the network has no
// one near enough. The facts stand in a shaded "at a glance" sidebar at the
// left of the letter; the terms of the exception are a numbered list with the
// cost share and the allowed amounts in sentences; what the exception does not
// cover follows; page 2 carries a running header, the member's rights and the
// language-help taglines the plan prints on every letter.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Solstice Health Partners',
    decision: 'Approved',
    letterDate: '2026-07-08',
    authNo: 'GAP-2026-071193',
    service: 'Pediatric neuro-ophthalmology consultation and follow-up visits',
    units: 6,
    from: '2026-07-08',
    to: '2027-01-07',
    requestedBy: 'Imani Castellanos-Reyes, MD',
    practice: 'Cascade Pediatric Eye Institute',
    doctor: 'Lorenz Achterberg, MD',
    npi: '1386027459',
    tin: '91-2047718',
    reason: 'No in-network pediatric neuro-ophthalmologist practices within 60 miles of the member\'s home, and no network provider could offer an appointment within 30 days. Approved under Solstice Network Adequacy Policy NA-04, Gap Exception for Specialist Care.',
  },
};

function layout(c, font) {
  const h = c.header;
  const glance = [['Exception number', h.authNo], ['Decision', `${h.decision} — in-network benefits`], ['Patient', 'Adaeze N. Okwuosa'],
    ['Member ID', 'SHP 7720 4418 03'], ['Specialist', h.doctor], ['Practice', h.practice], ['NPI / Tax ID', `${h.npi} / ${h.tin}`],
    ['Referred by', h.requestedBy], ['Visits approved', String(h.units)], ['Effective', date(h.from, 'mdy')], ['Ends', date(h.to, 'mdy')]];
  const body = `<div class="lh"><span class="logo">${esc(h.plan)}</span><span class="dept">Care Access &amp; Network Services<br>1200 Meridian Tower · Boise, ID 83702 · 1-888-555-0137</span></div>
<table class="main"><tr><td class="side"><div class="sh">At a glance</div>${glance.map(([label, value]) => `<div class="gl">${esc(label)}</div><div class="gv">${esc(value)}</div>`).join('')}</td>
<td class="letter"><div>${date(h.letterDate, 'month')}</div>
<div class="addr">Celeste Okwuosa<br>Parent or guardian of Adaeze N. Okwuosa<br>415 Juniper Creek Ln<br>Meridian, ID 83646</div>
<div class="re">Your request for a network gap exception has been approved</div>
<p>Dear Celeste Okwuosa:</p>
<p>${esc(h.requestedBy)} asked us to cover care for Adaeze with ${esc(h.doctor)} of ${esc(h.practice)}, who is not in the Solstice network. We reviewed the request on ${date('2026-07-06', 'month')} and approved a gap exception for ${esc(h.service.toLowerCase())}.</p>
<p class="hd">Why we approved it</p><p>${esc(h.reason)}</p>
<p class="hd">Terms of this exception</p>
<ol><li>We will pay claims from this specialist as if the practice were in our network, for up to ${h.units} visits between ${date(h.from, 'month')} and ${date(h.to, 'month')}.</li>
<li>You pay your in-network specialist copay of $60.00 a visit. Tests done in the office are subject to your in-network deductible of $1,500.00 and then 20% coinsurance.</li>
<li>Our allowed amount for the first consultation is $412.00 and for each follow-up visit $186.00. The practice has agreed to accept these amounts and not to bill you the difference between its charge and what we allow.</li>
<li>Your costs under this exception count toward your in-network out-of-pocket limit of $6,000.00.</li></ol>
<p class="hd">What this exception does not cover</p>
<ul><li>Surgery, imaging outside the practice or hospital care; these need their own approval.</li><li>Other providers at ${esc(h.practice)} unless we approve them.</li><li>Visits after ${date(h.to, 'month')}. Ask your doctor to send a new request 15 days before then if more care is needed.</li></ul>
<p>Questions? Call Member Services at 1-888-555-0137 (TTY 711).</p>
<p>Sincerely,<br><br>Rosa Lindahl, RN<br>Care Access Coordinator</p>
<p class="cc">cc: ${esc(h.requestedBy)}; ${esc(h.doctor)}, ${esc(h.practice)}</p></td></tr></table>
<div class="p2"><div class="run">${esc(h.plan)} · Exception ${esc(h.authNo)} · Page 2 of 2</div>
<p class="hd">Your rights</p>
<p>If you disagree with any term of this exception, you may ask for an appeal within 180 days of the date of this letter. Call us or write to Appeals, ${esc(h.plan)}, PO Box 8720, Boise, ID 83707. You may ask for an expedited appeal if waiting could seriously harm the patient's health.</p>
<p>You may ask for free copies of the documents we used to make this decision, including Policy NA-04.</p>
<p class="hd">Language help</p>
<p class="tag">ATTENTION: If you speak Spanish, language assistance services, free of charge, are available to you. Call 1-888-555-0137 (TTY 711).<br>
ATENCIÓN: si habla español, tiene a su disposición servicios gratuitos de asistencia lingüística. Llame al 1-888-555-0137 (TTY 711).<br>
CHÚ Ý: Nếu bạn nói Tiếng Việt, có các dịch vụ hỗ trợ ngôn ngữ miễn phí dành cho bạn. Gọi số 1-888-555-0137 (TTY 711).</p>
<p class="tag">${esc(h.plan)} complies with applicable federal civil rights laws and does not discriminate on the basis of race, color, national origin, age, disability or sex.</p></div>`;
  return page({
    title: 'Gap exception approved', font, size: '9pt', margin: '0.6in', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2pt solid #c2571a; padding-bottom: 5pt; margin-bottom: 10pt; }
  .logo { font-size: 16pt; font-weight: bold; color: #c2571a; } .dept { font-size: 7.5pt; text-align: right; }
  .main { width: 100%; } .side { width: 30%; background: #fbeee4; padding: 6pt 8pt; } .letter { padding-left: 14pt; }
  .sh { font-weight: bold; text-transform: uppercase; color: #c2571a; margin-bottom: 4pt; } .gl { font-size: 7pt; color: #6b3a17; margin-top: 4pt; } .gv { font-weight: bold; }
  .addr { margin: 10pt 0; } .re { font-weight: bold; font-size: 10pt; margin: 6pt 0; } .hd { font-weight: bold; color: #c2571a; margin: 8pt 0 2pt; }
  p { margin: 4pt 0; } ol, ul { margin: 2pt 0; padding-left: 14pt; } li { margin: 2pt 0; } .cc { font-size: 7.5pt; }
  .p2 { page-break-before: always; } .run { font-size: 7.5pt; border-bottom: 0.5px solid #999; margin-bottom: 8pt; } .tag { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'gap-exception-approved-glance-sidebar-terms-x5',
  font: 'URW Gothic',
  features: 'network gap exception approved for an out-of-network specialist: shaded "At a glance" sidebar at the left of the letter with small labels over bold values (exception number, decision, patient, member ID, specialist, practice, NPI / tax ID on one line, referred by, visits approved, effective and ends); letter to a parent for a child; request, referring doctor, specialist and service in a sentence; reason under a coloured heading; numbered terms with copay, deductible, allowed amounts and out-of-pocket limit in sentences; what is not covered as bullets; page 2 under a running header with appeal rights (180 days, no date) and language taglines; "July 8, 2026" and MM/DD/YYYY',
  content,
  layout,
};
