// A behavioral-health plan's EOB: the member's facts (member, ID, group,
// date processed) run down a narrow tinted rail at the left; each claim sits
// in a bordered box opened by a row of small labels over values (claim,
// patient, practice, clinician, NPI, network); an out-of-network
// psychiatrist's claim carries the amount over the allowed as Not Covered
// and is paid to the member; who was paid, how and the number are told in a
// sentence under each claim.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'notCovered', 'allowed', 'copay', 'deductible', 'coinsurance', 'paid', 'owe'];
const therapy = eobClaim({
  claim: '5825-BH-0419372',
  patient: 'Corinne Delacroix-Hume',
  practice: 'Still Waters Counseling Collective',
  doctor: 'Imani Castellanos, LCSW',
  npi: '1629408173',
  network: 'In network',
  checkNo: '88120043',
  payee: 'Still Waters Counseling Collective',
}, [
  { date: '2025-08-05', code: '90837', desc: 'Psychotherapy, 60 minutes', billed: 210.00, allowed: 142.00, copay: 30.00 },
  { date: '2025-08-19', code: '90837', desc: 'Psychotherapy, 60 minutes', billed: 210.00, allowed: 142.00, copay: 30.00 },
  { date: '2025-08-26', code: '90847', desc: 'Family psychotherapy with patient present', billed: 190.00, allowed: 131.00, copay: 30.00 },
], AMOUNTS);
const psychiatry = eobClaim({
  claim: '5825-BH-0420588',
  patient: 'Corinne Delacroix-Hume',
  practice: 'Harborview Psychiatric Associates',
  doctor: 'Lucien Abernathy-Roy, MD',
  npi: '1083766251',
  network: 'Out of network',
  checkNo: '4410927',
  payee: 'Martin Hume',
  remarks: 'N30 This provider is not in your network. The plan paid its out-of-network benefit to you. The provider may bill you for the amount above the allowed amount. D10 Amount applied to your out-of-network deductible.',
}, [
  { date: '2025-08-12', code: '99214', desc: 'Office visit, established, moderate', billed: 285.00, allowed: 168.00, notCovered: 117.00, deductible: 100.00, coinsurance: 20.40, reasonCodes: 'N30, D10' },
  { date: '2025-08-12', code: '90833', desc: 'Psychotherapy add-on, 30 minutes', billed: 160.00, allowed: 88.00, notCovered: 72.00, coinsurance: 26.40, reasonCodes: 'N30' },
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Meridian Mind Behavioral Health Plan',
    member: 'Martin Hume',
    memberId: 'MMB-3307-64215',
    group: '072215-BH',
    processedDate: '2025-09-02',
  },
  claims: [therapy, psychiatry],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const d = (iso) => date(iso, 'mon');
  const fact = (label, value) => `<td><div class="l">${esc(label)}</div><div class="v">${esc(value)}</div></td>`;
  const claimBox = ({ header: cl, lines: items }, n) => {
    const rows = items.map((item) => `<tr><td class="nowrap">${d(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const how = cl.network === 'In network' ? `by electronic funds transfer, trace number ${esc(cl.checkNo)}` : `by check number ${esc(cl.checkNo)}`;
    const remarks = cl.remarks ? `<div class="rm">${cl.remarks.split(/ (?=[A-Z]\d\d )/).map((text) => `<div>${esc(text)}</div>`).join('')}</div>` : '';
    return `<div class="claim"><div class="cn">Claim ${n + 1} of ${c.claims.length}</div>
<table class="facts"><tr>${fact('Claim number', cl.claim)}${fact('Patient', cl.patient)}${fact('Provider', cl.practice)}</tr>
<tr>${fact('Clinician', cl.doctor)}${fact('Provider NPI', cl.npi)}${fact('Network status', cl.network === 'In network' ? 'In network' : 'Out of network')}</tr></table>
<table class="t"><thead><tr><th>Date of service</th><th>Code</th><th>Service</th><th class="amt">Amount<br>billed</th><th class="amt">Not<br>covered</th><th class="amt">Allowed</th><th class="amt">Copay</th><th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>paid</th><th class="amt">You<br>owe</th><th>Remarks</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="3">Claim total</td><td class="amt">${m(cl.totalBilled)}</td><td></td><td class="amt">${m(cl.totalAllowed)}</td><td></td><td></td><td></td><td class="amt">${m(cl.totalPaid)}</td><td class="amt">${m(cl.totalOwe)}</td><td></td></tr></tbody></table>
${remarks}<p class="paid">We paid ${m(cl.totalPaid)} to ${esc(cl.payee)} ${how}.</p></div>`;
  };
  const body = `<div class="wrap"><div class="rail">
<div class="brand">Meridian Mind</div><div class="bs">Behavioral Health Plan</div>
<div class="rf"><div class="l">Member</div><div class="v">${esc(h.member)}</div></div>
<div class="rf"><div class="l">Member ID</div><div class="v">${esc(h.memberId)}</div></div>
<div class="rf"><div class="l">Group</div><div class="v">${esc(h.group)}</div></div>
<div class="rf"><div class="l">Date processed</div><div class="v">${d(h.processedDate)}</div></div>
<div class="rf small">Questions? Call 1-888-555-0172, weekdays 8 a.m.&ndash;8 p.m. Crisis support is available 24 hours a day at 988.</div>
</div><div class="main">
<h1>Explanation of Benefits</h1><div class="nb">THIS IS NOT A BILL. Keep this notice for your records.</div>
<div class="to">${esc(h.member)}<br>1407 Larkspur Avenue, Apt 3C<br>Providence, RI 02906</div>
${c.claims.map(claimBox).join('\n')}
<p class="small">If you disagree with how a claim was processed, you may appeal within 180 days of the date you received this notice. Your in-network outpatient therapy copay is $30.00 per session.</p>
</div></div>`;
  return page({
    title: 'Behavioral Health EOB', font, size: '8pt', margin: '0.45in', body, css: `
  .wrap { display: flex; gap: 12pt; } .rail { width: 1.6in; background: #eae6f3; padding: 8pt; } .main { flex: 1; }
  .brand { font-size: 14pt; font-weight: bold; color: #4b2e83; } .bs { font-size: 7.6pt; margin-bottom: 14pt; }
  .rf { margin-bottom: 9pt; } .l { font-size: 6.4pt; text-transform: uppercase; letter-spacing: 0.4pt; color: #4b2e83; } .v { font-weight: bold; } .rf .v { white-space: nowrap; }
  h1 { font-size: 14pt; margin: 0; } .nb { font-weight: bold; font-size: 7.6pt; margin-bottom: 8pt; } .to { margin-bottom: 10pt; }
  .claim { border: 1px solid #4b2e83; padding: 6pt; margin-bottom: 10pt; } .cn { font-weight: bold; color: #4b2e83; margin-bottom: 3pt; }
  .facts { width: 100%; margin-bottom: 6pt; } .facts td { border: 0.5px solid #b9acd6; padding: 2pt 4pt; width: 33%; }
  .t { width: 100%; } .t th { border-bottom: 1px solid #4b2e83; padding: 1.5pt 2pt; font-size: 7pt; vertical-align: bottom; } .t td { padding: 1.5pt 2pt; }
  .tot td { border-top: 1px solid #4b2e83; font-weight: bold; } .rm { font-size: 7pt; margin-top: 4pt; } .paid { margin: 5pt 0 0; font-style: italic; }
  .small { font-size: 7pt; }`,
  });
}

export default {
  name: 'behavioral-eob-member-rail-claim-label-boxes-q1',
  font: 'Liberation Sans',
  features: 'behavioral-health EOB: a tinted rail at the left with small labels over the member, member ID, group and date processed; two claims in bordered boxes each opened by a grid of small labels over values (claim number, patient, provider, clinician, provider NPI, network status); Amount billed / Not covered / Allowed / Copay / Deductible / Coinsurance / Plan paid / You owe with $0.00 printed; an out-of-network psychiatrist claim with the amount over allowed as Not covered, two remark codes by a comma, explanations under the table, paid to the member by check; payee and EFT or check number in a sentence per claim; "Aug 5, 2025" dates',
  content,
  layout,
};
