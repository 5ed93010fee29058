// A claim denial letter: the claim's facts in a two-column table at the top
// right (claim number, patient, provider, date of service, amount billed),
// the decision in bold, the reason under its heading with the plan's reason
// code, the appeal deadline in a shaded box with the appeal address, and the
// "you do not have to pay" statement; dates as 03-SEP-2025.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Foxglove Health Insurance Company',
    decision: 'Denied',
    letterDate: '2025-09-03',
    authNo: 'F25-208-33917',
    service: 'Genetic carrier screening panel',
    practice: 'Helix Point Laboratories',
    reason: 'Code GN-12: Genetic carrier screening is covered only when a family history or a partner\'s result shows a known risk. The claim and the records sent with it do not show such a risk. Coverage policy LAB-2207, Genetic Testing.',
    noPay: 'Because Helix Point Laboratories is in our network, you do not have to pay the lab for this denied claim.',
    appealBy: '2026-03-02',
  },
};

function layout(c, font) {
  const h = c.header;
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div>Claims Department</div><div>${date(h.letterDate, 'dmon')}</div>
<div class="to">Mr. Lorenzo Bianchi<br>52 Quarry Rd<br>Barre, VT 05641</div></div>
<table class="facts"><tr><td>Claim number</td><td>${esc(h.authNo)}</td></tr><tr><td>Patient</td><td>Giulia Bianchi</td></tr>
<tr><td>Provider</td><td>${esc(h.practice)}</td></tr><tr><td>Date of service</td><td>${date('2025-08-11', 'dmon')}</td></tr>
<tr><td>Amount billed</td><td>$1,840.00</td></tr><tr><td>Service</td><td>${esc(h.service)}</td></tr></table></div>
<h2>Claim Denial Notice</h2>
<p>We have finished reviewing the claim above. <b>Decision: ${esc(h.decision)}.</b></p>
<h3>Why the claim was denied</h3>
<p>${esc(h.reason)}</p>
<p><b>${esc(h.noPay)}</b></p>
<div class="appeal"><b>Appeal by ${date(h.appealBy, 'dmon')}</b><br>You or someone you name may ask us to look at this decision again. Send a letter telling us why,
with any records, to: Foxglove Health Appeals Unit, PO Box 811, Montpelier, VT 05601.</div>
<p class="fine">You can ask for free copies of the records and the coverage policy we used. Call 1-802-555-0163.</p>`;
  return page({
    title: 'Claim Denial Notice', font, size: '9.8pt', margin: '0.75in', body, css: `
  .top { display: flex; justify-content: space-between; } .plan { font-size: 14pt; font-weight: bold; } .to { margin-top: 18pt; line-height: 1.35; }
  .facts { border: 1px solid #555; font-size: 8.8pt; align-self: flex-start; } .facts td { padding: 2pt 6pt; border-bottom: 0.5px solid #aaa; } .facts td:first-child { font-weight: bold; }
  h2 { font-size: 13pt; margin-top: 18pt; } h3 { font-size: 10.5pt; margin-bottom: 2pt; }
  .appeal { background: #fff3e0; border-left: 4px solid #e65100; padding: 6pt 10pt; margin: 10pt 0; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'denial-claim-facts-table-appeal-box',
  font: 'URW Gothic',
  features: 'claim denial: claim facts in a small two-column table at the top right (claim number, patient, provider, date of service, amount billed, service); "Decision: Denied." in a sentence; reason with its code under a heading; the "you do not have to pay" statement in bold; appeal deadline heading a shaded box with the appeal address; DD-MON-YYYY dates',
  content,
  layout,
};
