// A plan's typed letter asking the member for more information on a pended
// claim: a reference block at the top right (letter date, member, ID,
// claim number, service date, amount billed), the service and the provider
// with its NPI in labelled lines, the reason under a capital heading, what
// is needed as a check-box list, the date it must arrive by (no appeal
// deadline) and where to send it (mail, fax, upload) in a ruled box, and an
// accident questionnaire with blanks on page 2 under a running header.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Prairie Ridge Health Alliance',
    decision: 'Other letter',
    letterDate: '2026-07-01',
    service: 'Emergency department visit and X-ray of the left ankle',
    practice: 'Cedar Hollow Regional Medical Center',
    npi: '1386620475',
    reason: 'The claim shows treatment for an injury. Before we can process it we need to know how and where the injury happened, and whether another insurer, such as auto insurance, homeowner\'s insurance or workers\' compensation, should pay first.',
  },
};

const CLAIM = '2026-163-0447182';
const DUE = '2026-08-15';

function layout(c, font) {
  const h = c.header;
  const body = `<div class="lh">PRAIRIE RIDGE HEALTH ALLIANCE<br>CLAIMS CORRESPONDENCE UNIT<br>PO BOX 21880<br>OMAHA NE 68121-0880</div>
<table class="top"><tr><td class="to">LORETTA J VANDERMEER<br>7710 SANDHILL CRANE DR<br>KEARNEY NE 68847</td>
<td><table class="ref">
<tr><td>DATE:</td><td>${date(h.letterDate, 'month')}</td></tr>
<tr><td>MEMBER:</td><td>LORETTA J VANDERMEER</td></tr>
<tr><td>MEMBER ID:</td><td>PRH448210937</td></tr>
<tr><td>CLAIM NO:</td><td>${CLAIM}</td></tr>
<tr><td>SERVICE DATE:</td><td>06/12/2026</td></tr>
<tr><td>AMOUNT BILLED:</td><td>$1,486.00</td></tr></table></td></tr></table>
<p class="re">RE: REQUEST FOR ADDITIONAL INFORMATION - CLAIM PENDED</p>
<p>Dear Loretta J Vandermeer:</p>
<p>We received a claim for the care listed below. We have not finished processing it because we need more information from you.</p>
<table class="svc"><tr><td>PROVIDER:</td><td>${esc(h.practice)}</td></tr><tr><td>PROVIDER NPI:</td><td>${esc(h.npi)}</td></tr>
<tr><td>SERVICE:</td><td>${esc(h.service)}</td></tr><tr><td>CLAIM STATUS:</td><td>PENDED - INFORMATION REQUESTED</td></tr></table>
<p class="hd">WHY YOUR CLAIM IS ON HOLD</p>
<p>${esc(h.reason)}</p>
<p class="hd">WHAT WE NEED FROM YOU</p>
<div class="chk">[X] 1. The enclosed Accident Information Questionnaire, filled in and signed.</div>
<div class="chk">[X] 2. If the injury happened in a vehicle: the name of the auto insurer and the claim number.</div>
<div class="chk">[ ] 3. Other health coverage information (not needed; we have it on file).</div>
<div class="chk">[ ] 4. Itemized bill from the provider (not needed; the provider sent it).</div>
<div class="box"><b>WE MUST RECEIVE THIS INFORMATION BY ${date(DUE, 'month').toUpperCase()}.</b><br>
SEND IT BY ONE OF THESE WAYS. WRITE THE CLAIM NUMBER ${CLAIM} ON EVERY PAGE.<br>
&nbsp; MAIL: &nbsp; PRAIRIE RIDGE HEALTH ALLIANCE, ATTN: CLAIMS CORRESPONDENCE,<br>
&nbsp; &nbsp; &nbsp; &nbsp; &nbsp;PO BOX 21880, OMAHA NE 68121-0880<br>
&nbsp; FAX: &nbsp; &nbsp;1-402-555-0196 (USE THE ENCLOSED COVER SHEET)<br>
&nbsp; ONLINE: MEMBER SITE, MESSAGE CENTER, "UPLOAD A DOCUMENT"</div>
<p>If we do not receive the information by that date, we will process the claim with what we have, and it may be denied. You may then send the information later and ask us to look at the claim again. The provider may bill you while the claim is on hold; if you get a bill, you can show the provider this letter.</p>
<p>Questions? Call Member Services at 1-800-555-0172 (TTY 711), Monday through Friday, 7 a.m. to 7 p.m. Central time.</p>
<p>Sincerely,<br><br>Claims Correspondence Unit<br>${esc(h.plan)}</p>
<p class="enc">ENCLOSURES: ACCIDENT INFORMATION QUESTIONNAIRE; FAX COVER SHEET<br>CC: ${esc(h.practice).toUpperCase()}</p>
<div class="pb"></div>
<div class="run">LORETTA J VANDERMEER &nbsp; PRH448210937 &nbsp; CLAIM ${CLAIM} &nbsp; PAGE 2 OF 2</div>
<p class="hd ctr">ACCIDENT INFORMATION QUESTIONNAIRE</p>
<p>PLEASE ANSWER EVERY QUESTION. USE BLACK INK.</p>
<div class="q">1. PATIENT NAME: ____________________________ &nbsp;DATE OF BIRTH: ___/___/______</div>
<div class="q">2. DATE OF INJURY: ___/___/______ &nbsp; TIME: ______ &nbsp; [ ] A.M. &nbsp;[ ] P.M.</div>
<div class="q">3. WHERE DID THE INJURY HAPPEN? &nbsp;[ ] HOME &nbsp;[ ] WORK &nbsp;[ ] VEHICLE &nbsp;[ ] SCHOOL &nbsp;[ ] OTHER: __________</div>
<div class="q">4. DESCRIBE HOW THE INJURY HAPPENED:<br>________________________________________________________________<br>________________________________________________________________</div>
<div class="q">5. WAS THE INJURY CAUSED BY ANOTHER PERSON? &nbsp;[ ] YES &nbsp;[ ] NO &nbsp; NAME: ______________________</div>
<div class="q">6. IS A LAWYER HELPING YOU WITH THIS INJURY? &nbsp;[ ] YES &nbsp;[ ] NO</div>
<div class="q">7. AUTO OR OTHER INSURER: ________________________ &nbsp;CLAIM NO: ______________</div>
<div class="q">8. DID THE INJURY HAPPEN WHILE YOU WERE WORKING? &nbsp;[ ] YES &nbsp;[ ] NO &nbsp; EMPLOYER: ______________</div>
<p class="sig">I CERTIFY THAT THE ANSWERS ABOVE ARE TRUE.<br><br>SIGNATURE: ____________________________ &nbsp; DATE: ___/___/______</p>
<p class="enc">RETURN BY ${date(DUE, 'mdy')} TO: PO BOX 21880, OMAHA NE 68121-0880 OR FAX 1-402-555-0196</p>`;
  return page({
    title: 'Request for Additional Information', font, size: '9pt', margin: '0.6in 0.8in', body, css: `
  body { line-height: 1.22; } p { margin: 0 0 7pt; }
  .lh { font-weight: bold; margin-bottom: 14pt; }
  .top { width: 100%; margin-bottom: 12pt; } .top > tbody > tr > td { vertical-align: top; } .to { padding-top: 18pt; }
  .ref { margin-left: auto; border: 1px solid #000; } .ref td { padding: 0.5pt 5pt; }
  .re { font-weight: bold; text-decoration: underline; }
  .svc { margin: 0 0 8pt 18pt; } .svc td { padding: 0 8pt 0 0; vertical-align: top; }
  .hd { font-weight: bold; margin: 10pt 0 3pt; } .ctr { text-align: center; font-size: 11pt; }
  .chk { margin: 0 0 2pt 18pt; padding-left: 4ch; text-indent: -4ch; }
  .box { border-top: 2px solid #000; border-bottom: 2px solid #000; padding: 5pt 0; margin: 10pt 0; }
  .enc { font-size: 8.5pt; } .pb { break-after: page; }
  .run { font-size: 8pt; border-bottom: 1px solid #000; margin-bottom: 10pt; }
  .q { margin: 0 0 12pt; } .sig { margin-top: 18pt; }`,
  });
}

export default {
  name: 'pended-claim-info-request-typed-questionnaire-u5',
  font: 'Nimbus Mono PS',
  features: 'typed letter asking the member for more information on a pended claim (decision Other letter): capital return address; bordered reference block at the top right (date, member, ID, claim number, service date, amount billed); provider, provider NPI, service and "PENDED" status as labelled lines; the reason under "WHY YOUR CLAIM IS ON HOLD"; what is needed as [X]/[ ] items; the date the information must arrive by (no appeal deadline) and mail, fax and upload addresses between heavy rules; cc to the hospital; page 2 under a running header: an accident questionnaire with blanks and check boxes; "July 1, 2026" and MM/DD/YYYY',
  content,
  layout,
};
