// A behavioral-health administrator's statement for a member of another
// company's health plan: each claim's facts (clinician and credentials,
// practice, NPI, tax ID, network, authorization) in a narrow rail at the left
// of its session table, a telehealth modifier, a psychotherapy add-on code
// beside the visit, and the authorization's sessions used in a sentence.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const claimOf = (header, items) => eobClaim(header, items, AMOUNTS);

const claims = [
  claimOf({
    claim: 'CBH2612047781', patient: 'Noah R. Fairweather', practice: 'Riverbend Counseling Collaborative', doctor: 'Imogen Szabo, LCSW',
    npi: '1730596284', tin: '83-4419027', network: 'In network', payee: 'Riverbend Counseling Collaborative', checkNo: 'EFT0091734',
  }, [
    { date: '2026-11-04', code: '90837', desc: 'Psychotherapy, 60 minutes', billed: 190.00, allowed: 118.25, deductible: 68.25, copay: 0, coinsurance: 10.00 },
    { date: '2026-11-11', code: '90837', modifiers: '95', desc: 'Psychotherapy, 60 minutes (video)', billed: 190.00, allowed: 118.25, coinsurance: 23.65 },
    { date: '2026-11-18', code: '90834', modifiers: '95', desc: 'Psychotherapy, 45 minutes (video)', billed: 150.00, allowed: 92.70, coinsurance: 18.54 },
  ]),
  claimOf({
    claim: 'CBH2612050316', patient: 'Noah R. Fairweather', practice: 'Lakeshore Psychiatric Associates', doctor: 'Oren Whitfield, MD',
    npi: '1164028375', tin: '36-2087741', network: 'In network', payee: 'Lakeshore Psychiatric Associates', checkNo: 'EFT0091802',
  }, [
    { date: '2026-11-20', code: '99214', desc: 'Medication management visit', billed: 245.00, allowed: 131.80, copay: 30.00 },
    { date: '2026-11-20', code: '90833', desc: 'Psychotherapy add-on, 30 minutes', billed: 110.00, allowed: 71.40 },
  ]),
];

const content = {
  kind: 'eob',
  header: { member: 'Noah R. Fairweather', memberId: 'TWH-558204113-01', group: 'TW-30175', processedDate: '2026-12-01' },
  claims,
  issuer: 'Clearwater Behavioral Health Services', healthPlan: 'Tidewater Health Plan',
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: false });
  const claimHtml = (claim, i) => {
    const k = claim.header;
    const rows = claim.lines.map((item) => `<tr><td class="nowrap">${esc(date(item.date, 'mdy-dash'))}</td><td>${esc(item.code)}${item.modifiers ? ` <span class="mod">${esc(item.modifiers)}</span>` : ''}<div class="d">${esc(item.desc)}</div></td>${amountCells(item, AMOUNTS, m)}</tr>`).join('\n');
    const t = sums(claim.lines, AMOUNTS);
    return `<div class="claim"><div class="rail"><div class="cn">Claim ${i + 1}</div>
<div class="l">Claim #</div><div>${esc(k.claim)}</div><div class="l">Clinician</div><div>${esc(k.doctor)}</div>
<div class="l">Practice</div><div>${esc(k.practice)}</div><div class="l">NPI / Tax ID</div><div>${esc(k.npi)} / ${esc(k.tin)}</div>
<div class="l">Network</div><div>${esc(k.network)}</div><div class="l">Paid to</div><div>${esc(k.payee)}</div><div class="l">EFT #</div><div>${esc(k.checkNo)}</div></div>
<table class="t"><tr><th>Session Date</th><th>Code / Mod<br>Service</th><th class="amt">Billed</th><th class="amt">Contracted<br>Rate</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Paid to<br>Provider</th><th class="amt">Your<br>Responsibility</th></tr>
${rows}
<tr class="tot"><td colspan="2">Totals for this claim</td>${amountCells(t, AMOUNTS, m)}</tr></table></div>`;
  };
  const body = `<div class="mast"><div><div class="iss">${esc(c.issuer)}</div><div>Behavioral health benefits for members of <b>${esc(c.healthPlan)}</b></div></div>
<div class="doc">EXPLANATION OF BENEFITS<br><span>Behavioral Health &middot; This is not a bill</span></div></div>
<table class="mem"><tr><td><span class="l">Member</span><br>${esc(h.member)}</td><td><span class="l">Member ID</span><br>${esc(h.memberId)}</td><td><span class="l">Group</span><br>${esc(h.group)}</td><td><span class="l">Processed on</span><br>${esc(date(h.processedDate, 'mdy-dash'))}</td><td><span class="l">Patient</span><br>${esc(c.claims[0].header.patient)}</td></tr></table>
<p class="auth">Outpatient therapy authorization BH-26-55310 covers 16 sessions from 07-01-2026 through 12-31-2026. With this statement, 11 sessions have been used and 5 remain. Medication management visits do not count toward this authorization.</p>
${c.claims.map(claimHtml).join('\n')}
<div class="msg"><b>Your deductible:</b> $68.25 of your first session was applied to your $500.00 behavioral health deductible, which is now met for 2026. After the deductible you pay 20% coinsurance for therapy and a $30.00 copay for medication management visits.</div>
<p class="fine">Confidential: behavioral health information. We send this statement to the member only. To appeal, write within 180 days to ${esc(c.issuer)}, Appeals Unit, PO Box 61207, Norfolk, VA 23501, or call 1-888-555-0166.</p>`;
  return page({
    title: 'Behavioral Health EOB', font, size: '8pt', body, css: `
  .mast { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3pt solid #1f6f78; padding-bottom: 4pt; }
  .iss { font-size: 13pt; font-weight: bold; color: #1f6f78; } .doc { text-align: right; font-size: 11pt; font-weight: bold; } .doc span { font-size: 8pt; font-weight: normal; }
  .mem { width: 100%; margin: 6pt 0; border: 0.75pt solid #1f6f78; } .mem td { padding: 3pt 6pt; } .l { font-size: 6.5pt; text-transform: uppercase; color: #1f6f78; }
  .auth { margin: 6pt 0; }
  .claim { display: flex; gap: 8pt; margin: 10pt 0; border-top: 1pt solid #1f6f78; padding-top: 5pt; page-break-inside: avoid; }
  .rail { width: 24%; background: #e8f2f3; padding: 4pt; font-size: 7.5pt; } .rail .cn { font-weight: bold; font-size: 9pt; color: #1f6f78; } .rail .l { margin-top: 3pt; }
  .t { width: 76%; align-self: flex-start; } .t th { background: #1f6f78; color: #fff; vertical-align: bottom; padding: 2pt 3pt; font-size: 7pt; } .t td { padding: 3pt; border-bottom: 0.5pt solid #bbb; }
  .d { font-size: 7pt; color: #444; } .mod { border: 0.5pt solid #444; padding: 0 2pt; font-size: 7pt; }
  .tot td { font-weight: bold; border-bottom: 1.5pt solid #1f6f78; }
  .msg { border-left: 3pt solid #1f6f78; padding: 3pt 6pt; margin-top: 8pt; } .fine { font-size: 7pt; color: #444; margin-top: 10pt; }`,
  });
}

export default {
  name: 'behavioral-carveout-fact-rail-session-table-m4',
  font: 'URW Gothic',
  features: 'behavioral-health administrator for another company\'s plan (two names, the plan box left out); member grid of small capital labels; each claim\'s facts (claim, clinician with credentials, practice, NPI / Tax ID, network, paid to, EFT) in a shaded rail at the left of its session table; code with a boxed telehealth modifier and the service under it; Contracted Rate; Paid to Provider / Your Responsibility; authorization sessions used and deductible met in sentences; MM-DD-YYYY',
  content,
  layout,
};
