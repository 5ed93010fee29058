// A behavioral-health plan's own member EOB for therapy sessions: each
// clinician's claim under a heading that names the clinician first ("Your
// sessions with …"), its facts as one run-in line, the claim's totals in a
// strip of four boxes ABOVE its session log (no totals row), sessions with
// their place (office or video) and minutes, then the codes explained and
// the payment in a sentence. An out-of-network claim prints the amount over
// the allowed amount in Not Covered and pays the member.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'notCovered', 'copay', 'coinsurance', 'paid', 'owe'];
const claimOf = (header, items) => eobClaim(header, items, AMOUNTS);

const claims = [
  claimOf({
    claim: 'HBH-26-1038841', patient: 'Joaquin T. Vellacourt', practice: 'Tidepool Counseling Group', doctor: 'Marisol Achterberg, LPC',
    npi: '1548203976', network: 'In network', processedDate: '2026-10-09', payee: 'Tidepool Counseling Group', checkNo: 'EFT 7730018842',
    remarks: 'TH: Video session paid the same as an office session. N14: Interactive complexity is not payable on the same day as family psychotherapy. The provider may not bill you for this amount.',
  }, [
    { date: '2026-09-08', code: '90837', desc: 'Individual psychotherapy', pos: 'Office', minutes: 60, billed: 180.00, allowed: 112.40, copay: 25.00 },
    { date: '2026-09-15', code: '90837', modifiers: '95', desc: 'Individual psychotherapy', pos: 'Video', minutes: 60, billed: 180.00, allowed: 112.40, copay: 25.00, reasonCodes: 'TH' },
    { date: '2026-09-22', code: '90847', desc: 'Family psychotherapy with patient', pos: 'Office', minutes: 50, billed: 170.00, allowed: 104.90, copay: 25.00 },
    { date: '2026-09-22', code: '90785', desc: 'Interactive complexity add-on', pos: 'Office', billed: 35.00, allowed: 0, reasonCodes: 'N14' },
    { date: '2026-09-29', code: '90837', modifiers: '95', desc: 'Individual psychotherapy', pos: 'Video', minutes: 60, billed: 180.00, allowed: 112.40, copay: 25.00, reasonCodes: 'TH' },
  ]),
  claimOf({
    claim: 'HBH-26-1041207', patient: 'Ines M. Vellacourt', practice: 'Elmwood Psychological Services', doctor: 'Caspian Nyberg, PsyD',
    npi: '1912650348', network: 'Out of network', processedDate: '2026-10-14', payee: 'Joaquin T. Vellacourt', checkNo: '00481277',
    remarks: 'OA1: This provider is not in the Harborlight network. We paid 60% of the allowed amount after your out-of-network deductible. The provider may bill you for the amount above the allowed amount. OA4: Screening instruments are allowed as two units a visit.',
  }, [
    { date: '2026-09-10', code: '90834', desc: 'Individual psychotherapy', pos: 'Office', minutes: 45, billed: 210.00, allowed: 96.30, notCovered: 113.70, coinsurance: 38.52, reasonCodes: 'OA1' },
    { date: '2026-09-24', code: '90834', desc: 'Individual psychotherapy', pos: 'Office', minutes: 45, billed: 210.00, allowed: 96.30, notCovered: 113.70, coinsurance: 38.52, reasonCodes: 'OA1' },
    { date: '2026-09-24', code: '96127', desc: 'Brief emotional/behavioral assessment', pos: 'Office', billed: 40.00, allowed: 9.80, notCovered: 30.20, coinsurance: 3.92, reasonCodes: 'OA1, OA4' },
  ]),
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Harborlight Behavioral Health Plan', member: 'Joaquin T. Vellacourt', memberId: 'HBL004417329', group: '77120-BH',
    appealBy: '2027-04-07', appealAddress: 'Harborlight Behavioral Health Plan, Member Appeals, PO Box 2290, Tacoma, WA 98401',
  },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value));
  const d = (iso) => date(iso, 'mdyy');
  const claimHtml = (claim, i) => {
    const k = claim.header;
    const rows = claim.lines.map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.pos)}</td><td class="c">${item.minutes ?? ''}</td>
${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td class="c">${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const codes = k.remarks.split(/ (?=[A-Z][A-Z0-9]{1,3}: )/).map((text) => `<li>${esc(text)}</li>`).join('');
    const payTo = k.network === 'Out of network'
      ? `Because this provider is out of network, we sent our payment of $${m(k.totalPaid)} to you, ${esc(k.payee)}, by check number ${esc(k.checkNo)} on 10/15/26. Please use it to pay your provider.`
      : `We paid ${esc(k.payee)} $${m(k.totalPaid)} by electronic transfer, ${esc(k.checkNo)}, on 10/12/26. Your copays were collected at your sessions.`;
    return `<div class="claim"><div class="ch">${i === 0 ? 'Your sessions with' : 'Sessions for your spouse with'} ${esc(k.doctor)}</div>
<div class="run">Patient <b>${esc(k.patient)}</b> &middot; Practice <b>${esc(k.practice)}</b> &middot; NPI ${esc(k.npi)} &middot; <b>${esc(k.network)}</b> &middot; Claim ${esc(k.claim)} &middot; Processed ${d(k.processedDate)}</div>
<table class="strip"><tr><td><span>Billed by provider</span>$${m(k.totalBilled)}</td><td><span>Allowed by plan</span>$${m(k.totalAllowed)}</td><td><span>Plan paid</span>$${m(k.totalPaid)}</td><td class="you"><span>Your share</span>$${m(k.totalOwe)}</td></tr></table>
<table class="t"><thead><tr><th>Session</th><th>Service</th><th>Code</th><th>Mod</th><th>Place</th><th class="c">Min.</th><th class="amt">Billed</th><th class="amt">Plan<br>Discount</th><th class="amt">Allowed</th><th class="amt">Not<br>Covered</th><th class="amt">Copay</th><th class="amt">Coins.</th><th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Share</th><th class="c">Codes</th></tr></thead>
<tbody>${rows}</tbody></table>
<div class="codes"><b>What the codes mean</b><ul>${codes}</ul></div>
<p class="pay">${payTo}</p></div>`;
  };
  const body = `<div class="mast"><div class="logo">harborlight<span>behavioral health plan</span></div>
<div class="mem"><table><tr><td>Member</td><td>${esc(h.member)}</td></tr><tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr><tr><td>Group</td><td>${esc(h.group)}</td></tr><tr><td>Statement date</td><td>10/16/26</td></tr></table></div></div>
<div class="addr">${esc(h.member)}<br>1843 N Proctor St<br>Tacoma, WA 98406</div>
<h1>Member Statement of Behavioral Health Benefits</h1>
<div class="nb">THIS IS NOT A BILL &middot; Keep this statement with your records &middot; ${esc(h.plan)}</div>
<p class="intro">This statement lists the counseling and therapy sessions we processed between 10/01/26 and 10/15/26. In 2026 you have used 14 of the 30 outpatient sessions your plan reviews each year without a treatment plan; there is no limit on the number of sessions that are medically necessary.</p>
${c.claims.map(claimHtml).join('\n')}
<div class="acc"><b>Your 2026 progress.</b> In-network out-of-pocket maximum: $1,175.00 of $4,000.00 met. Out-of-network deductible: $750.00 of $750.00 met; out-of-network coinsurance paid this year: $462.24.</div>
<div class="rights"><b>If you disagree.</b> You have until ${date(h.appealBy, 'month')} to ask us to review any decision on this statement. Write to ${esc(h.appealAddress)}, or call Member Services at 1-877-555-0140 (TTY 711). A clinician who did not make the first decision will review your appeal. Information about your care is kept confidential under federal and Washington law.</div>`;
  return page({
    title: 'Statement of Benefits', font, size: '7.8pt', margin: '0.5in', body, css: `
  .mast { display: flex; justify-content: space-between; align-items: flex-start; }
  .logo { font-size: 20pt; font-weight: bold; color: #4a2f6b; line-height: 1; } .logo span { display: block; font-size: 8pt; font-weight: normal; color: #6d5a86; }
  .mem table td { padding: 1pt 5pt; border-bottom: 0.5px solid #c9bdd8; } .mem td:first-child { color: #4a2f6b; font-size: 7pt; }
  .addr { margin: 6pt 0 0 0.3in; }
  h1 { font-size: 12pt; margin: 10pt 0 2pt; color: #4a2f6b; } .nb { font-weight: bold; font-size: 7.4pt; letter-spacing: 0.3pt; }
  .intro { margin: 5pt 0; }
  .claim { margin-top: 10pt; border-top: 2px solid #4a2f6b; padding-top: 3pt; }
  .ch { font-size: 10pt; font-weight: bold; color: #4a2f6b; } .run { margin: 2pt 0 4pt; }
  .strip { width: 70%; margin-bottom: 4pt; } .strip td { border: 1px solid #c9bdd8; padding: 2pt 6pt; font-weight: bold; font-size: 9pt; }
  .strip span { display: block; font-size: 6.6pt; font-weight: normal; color: #4a2f6b; } .strip .you { background: #efe9f5; }
  .t { width: 100%; } .t th { font-size: 6.8pt; vertical-align: bottom; border-bottom: 1px solid #4a2f6b; padding: 1pt 2pt; } .t td { padding: 1.5pt 2pt; border-bottom: 0.5px solid #e2dbea; }
  .c { text-align: center; }
  .codes { margin-top: 3pt; font-size: 7.2pt; } .codes ul { margin: 1pt 0 0 12pt; padding: 0; }
  .pay { font-style: italic; margin: 3pt 0; }
  .acc { margin-top: 10pt; padding: 4pt 6pt; background: #efe9f5; } .rights { margin-top: 6pt; font-size: 7.2pt; }`,
  });
}

export default {
  name: 'behavioral-plan-eob-session-log-totals-strip-v4',
  font: 'C059',
  features: 'behavioral-health plan\'s own member EOB for therapy sessions: lower-case wordmark; member facts as a small ruled table at the top right with a statement date; sessions used in a sentence; each claim under a heading naming the clinician ("Your sessions with …"), its facts (patient, practice, NPI, network, claim, processed date) as one run-in line; the claim totals in a strip of four boxes above its lines and no totals row; Session, Service, Code, Mod, Place (Office/Video), Min. and eight amount columns (Billed, Plan Discount, Allowed, Not Covered, Copay, Coins., Plan Paid, Your Share) and a Codes column; an add-on denied at 0.00 allowed that the member does not owe; out-of-network claim with the amount over allowed as Not Covered, two codes in one cell, paid to the member by check; codes explained per claim; payment in an italic sentence; progress amounts in a box; appeal date and address in a paragraph; MM/DD/YY',
  content,
  layout,
};
