// A health plan's ID card carrier sheet: a short welcome letter above two
// printed cards to cut out (front and back), with the member, the ID and
// group numbers, the copays, deductible and out-of-pocket amounts, the
// pharmacy numbers, an effective date and the claims address. Plans,
// amounts, dates and names, but no bill, EOB or letter about a claim.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function card(member, suffix) {
  return `<div class="pair"><div class="card front"><div class="plan">Lakeland Mutual Health &middot; <i>Choice PPO 2500</i></div>
<table><tr><td>Member</td><td><b>${esc(member)}</b></td></tr><tr><td>Member ID</td><td>LMH 7730 4815 ${suffix}</td></tr>
<tr><td>Group No.</td><td>0084215 &middot; Vesper Tool &amp; Die Co.</td></tr><tr><td>Effective</td><td>01/01/2026</td></tr></table>
<table class="cop"><tr><td>PCP $30</td><td>Specialist $60</td><td>Urgent Care $75</td><td>ER $350</td></tr>
<tr><td>Ded $2,500 / $5,000</td><td colspan="2">OOP Max $6,500 / $13,000</td><td>Coins 20%</td></tr></table>
<div class="rx">RxBIN 004336 &middot; RxPCN ADV &middot; RxGRP LMHRX26 &middot; Rx $10 / $45 / $90</div></div>
<div class="card back"><div><b>Members:</b> Member Services 1-800-555-0164 &middot; Nurse Line 24/7 1-800-555-0177</div>
<div><b>Providers:</b> Eligibility and benefits 1-800-555-0165. Precertification required for inpatient admissions and advanced imaging: 1-800-555-0166.</div>
<div><b>Submit medical claims to:</b> Lakeland Mutual Health, PO Box 30912, Lansing, MI 48909-8412 &middot; Payer ID 38217</div>
<div>In an emergency go to the nearest emergency room or call 911. Possession of this card does not guarantee eligibility or payment of benefits.</div></div></div>`;
}

function layout(c, font) {
  const body = `<div class="top"><div><div class="co">Lakeland Mutual Health</div><div>PO Box 30900 &middot; Lansing, MI 48909</div></div><div class="dt">December 9, 2025</div></div>
<div class="addr">Rafael and Simone Achterberg<br>905 Linden Grove Drive<br>Grand Ledge, MI 48837</div>
<h1>Your new ID cards are here</h1>
<p>Welcome to Lakeland Mutual Health. Your coverage under the Choice PPO 2500 plan through Vesper Tool &amp; Die Co. begins January 1, 2026.
Cut out your cards below and show one each time you get care or fill a prescription. Your old cards will not work after December 31, 2025.</p>
<p>Your plan has a deductible of $2,500 for one person or $5,000 for the family, and you pay 20% coinsurance after the deductible. Office visit copays
($30 for your primary care provider, $60 for a specialist) do not count toward the deductible. Your monthly premium share of $412.38 is taken from your paycheck
by your employer; you will not get a premium bill from us.</p>
<p>Need more cards? Print them any time at lakelandmutual.example or call Member Services at 1-800-555-0164.</p>
<div class="cut">&#9986; - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</div>
${card('RAFAEL ACHTERBERG', '01')}
${card('SIMONE ACHTERBERG', '02')}
<div class="foot">Form LMH-ID-226 &middot; This sheet is not proof of coverage. Card front and back are printed side by side; fold on the line if you prefer.</div>`;
  return page({
    title: 'ID Cards', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .co { font-size: 14pt; font-weight: bold; color: #12456e; } .dt { padding-top: 4pt; }
  .addr { margin: 14pt 0 10pt; } h1 { font-size: 12pt; }
  .cut { color: #666; white-space: nowrap; overflow: hidden; margin: 8pt 0; }
  .pair { display: flex; gap: 10pt; margin-bottom: 12pt; } .card { width: 3.37in; height: 2.13in; border: 1px solid #333; border-radius: 8pt; padding: 6pt; font-size: 7pt; overflow: hidden; }
  .front .plan { background: #12456e; color: #fff; padding: 2pt 4pt; margin: -6pt -6pt 4pt; border-radius: 8pt 8pt 0 0; font-weight: bold; }
  .card td { padding: 0 6pt 0 0; } .cop { margin-top: 4pt; border-top: 1px solid #999; width: 100%; } .rx { margin-top: 4pt; border-top: 1px solid #999; padding-top: 2pt; }
  .back div { margin-bottom: 3pt; } .foot { font-size: 7pt; color: #555; }`,
  });
}

export default {
  name: 'member-id-card-carrier-sheet-k6',
  font: 'C059',
  features: 'health plan ID card carrier sheet: a welcome letter with deductible, copays and premium share in sentences, then two cut-out cards front and back with member ID, group, effective date, copays, deductible and out-of-pocket maximum, pharmacy BIN/PCN and the claims address',
  content,
  layout,
};
