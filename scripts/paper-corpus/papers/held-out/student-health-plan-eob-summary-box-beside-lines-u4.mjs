// A university student health insurance plan's EOB from the school's
// insurer: a student band (student, student ID, school, coverage period,
// member ID, group); each claim with its facts as left labels, its lines
// (Billed / Allowed / Plan Paid / Member Resp / Rmk) and a vertical claim
// summary box beside them holding the totals with the deductible, copay and
// coinsurance; a campus health centre claim paid in full, an off-campus
// referred claim meeting the deductible; payment by EFT under each claim;
// a policy-year meter; one remark legend at the end; appeal deadline and
// address in a paragraph.
import { date, money, esc } from '../../format.mjs';
import { cents, eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'paid', 'owe'];
const LEGEND = {
  SH1: 'Student Health Center services are paid at 100% with no deductible or copay.',
  RF2: 'Referral from the Student Health Center on file.',
  D01: 'Amount applied to your policy-year deductible.',
  C20: 'Your coinsurance is 20% of the allowed amount after the deductible.',
};
const coins = (allowed, deductible = 0) => cents((allowed - deductible) * 0.2);
const rows2 = [
  { date: '2026-10-06', code: '99204', desc: 'Office visit, new patient, moderate', billed: 325.00, allowed: 198.40, deductible: 198.40, reasonCodes: 'RF2 D01' },
  { date: '2026-10-06', code: '73610', desc: 'X-ray ankle, 3 views', billed: 142.00, allowed: 61.25, deductible: 51.60, coinsurance: coins(61.25, 51.60), reasonCodes: 'D01 C20' },
  { date: '2026-10-06', code: '29540', desc: 'Strapping, ankle and/or foot', billed: 68.00, allowed: 41.10, coinsurance: coins(41.10), reasonCodes: 'C20' },
  { date: '2026-10-06', code: 'L1906', desc: 'Ankle foot orthosis, prefabricated', billed: 95.00, allowed: 72.30, coinsurance: coins(72.30), reasonCodes: 'C20' },
];
const rows1 = [
  { date: '2026-10-02', code: '99213', desc: 'Office visit, established, low', billed: 95.00, allowed: 95.00, reasonCodes: 'SH1' },
  { date: '2026-10-02', code: '87880', desc: 'Strep test, rapid', billed: 28.00, allowed: 28.00, reasonCodes: 'SH1' },
];
const remarksOf = (rows) => [...new Set(rows.flatMap((r) => r.reasonCodes.split(' ')))].map((k) => `${k} ${LEGEND[k]}`).join(' ');
const withCodes = (rows) => rows.map((r) => ({ ...r, reasonCodes: r.reasonCodes.split(' ').join(', ') }));

const claims = [
  eobClaim({ claim: '26279-001844-01', patient: 'Arjun Mehta-Lowell', practice: 'Lakemont University Student Health Center', doctor: 'Dana Whitcombe, NP', npi: '1093357712', network: 'In network', payee: 'Lakemont University Student Health Center', checkNo: 'EFT 0098812239', remarks: remarksOf(rows1) }, withCodes(rows1), KEPT),
  eobClaim({ claim: '26283-006120-01', patient: 'Arjun Mehta-Lowell', practice: 'Riverside Orthopaedic & Sports Medicine', doctor: 'Colin Farrady, MD', npi: '1730185546', network: 'In network', payee: 'Riverside Orthopaedic & Sports Medicine', checkNo: 'EFT 0098812245', remarks: remarksOf(rows2) }, withCodes(rows2), KEPT),
];
const SHARES = [rows1, rows2].map((rows) => {
  const lines = rows.map((r) => ({ deductible: r.deductible || 0, coinsurance: r.coinsurance || 0 }));
  return { deductible: cents(lines.reduce((t, l) => t + l.deductible, 0)), coinsurance: cents(lines.reduce((t, l) => t + l.coinsurance, 0)) };
});

const content = {
  kind: 'eob',
  header: {
    plan: 'Lakemont University Student Health Insurance Plan',
    member: 'Arjun Mehta-Lowell',
    memberId: 'SCI-8830-4471-02',
    group: 'LMU-SHIP-2627',
    processedDate: '2026-10-19',
    appealBy: '2027-04-17',
    appealAddress: 'Summit Collegiate Insurance Company, Appeals Unit, PO Box 7710, Columbus, OH 43216-7710',
  },
  claims,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v);
  const blocks = c.claims.map((k, i) => {
    const kh = k.header;
    const s = SHARES[i];
    const rows = k.lines.map((l) => `<tr><td>${date(l.date, 'mdy')}</td><td>${esc(l.code)}</td><td>${esc(l.desc)}</td><td class="amt">${m(l.billed)}</td><td class="amt">${m(l.allowed)}</td>
<td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td><td>${esc(l.reasonCodes.replace(/, /g, ' '))}</td></tr>`).join('\n');
    return `<div class="claim"><div class="ch">CLAIM ${i + 1}: ${esc(kh.claim)}</div>
<table class="two"><tr><td class="left">
<table class="lab"><tr><td>Patient</td><td>${esc(kh.patient)} (Student)</td></tr>
<tr><td>Provider</td><td>${esc(kh.practice)}</td></tr>
<tr><td>Rendered by</td><td>${esc(kh.doctor)}</td></tr>
<tr><td>Provider NPI</td><td>${esc(kh.npi)}</td></tr>
<tr><td>Network</td><td>${esc(kh.network)}${i === 0 ? ' (campus)' : ' - referral R-55120'}</td></tr></table>
<table class="t"><tr><th>Svc Date</th><th>Proc</th><th>Description</th><th class="amt">Billed</th><th class="amt">Allowed</th><th class="amt">Plan Paid</th><th class="amt">Member<br>Resp</th><th>Rmk</th></tr>
${rows}</table>
<div class="pay">Paid to ${esc(kh.payee)} by electronic transfer, <span class="nowrap">${esc(kh.checkNo)}</span>, on 10/20/2026.</div></td>
<td class="box"><div class="bt">CLAIM SUMMARY</div><table>
<tr><td>Billed</td><td class="amt">${m(kh.totalBilled)}</td></tr>
<tr><td>Plan savings</td><td class="amt">${m(cents(kh.totalBilled - kh.totalAllowed))}</td></tr>
<tr><td>Allowed</td><td class="amt">${m(kh.totalAllowed)}</td></tr>
<tr><td>Deductible</td><td class="amt">${m(s.deductible)}</td></tr>
<tr><td>Copay</td><td class="amt">0.00</td></tr>
<tr><td>Coinsurance</td><td class="amt">${m(s.coinsurance)}</td></tr>
<tr class="hl"><td>Plan paid</td><td class="amt">${m(kh.totalPaid)}</td></tr>
<tr class="hl"><td>You owe</td><td class="amt">${m(kh.totalOwe)}</td></tr></table></td></tr></table></div>`;
  }).join('\n');
  const body = `<div class="head"><div><div class="ins">SUMMIT COLLEGIATE INSURANCE COMPANY</div><div>Student Health Plans &middot; PO Box 7700 &middot; Columbus, OH 43216-7700 &middot; 1-877-555-0139</div></div>
<div class="eob">EXPLANATION OF BENEFITS<br><span>THIS IS NOT A BILL</span></div></div>
<div class="to">ARJUN MEHTA-LOWELL<br>LAKEMONT UNIV - HALVERSON HALL RM 412<br>1 CAMPUS LOOP<br>LAKEMONT, IA 52240</div>
<table class="band"><tr><td>Plan<br><b>${esc(h.plan)}</b></td><td>Coverage period<br><b>08/15/2026 - 08/14/2027</b></td><td>Date processed<br><b>${date(h.processedDate, 'mdy')}</b></td></tr>
<tr><td>Student<br><b>${esc(h.member)}</b></td><td>Student ID<br><b>L00482917</b></td><td>Member ID<br><b>${esc(h.memberId)}</b> &nbsp; Group <b>${esc(h.group)}</b></td></tr></table>
${blocks}
<table class="meter"><tr><th colspan="3">POLICY YEAR 2026-2027 - ${esc(h.member)}</th></tr>
<tr><td>Deductible (off-campus care)</td><td>$250.00 met of $250.00</td><td>$0.00 left</td></tr>
<tr><td>Out-of-pocket maximum</td><td>$274.61 met of $6,350.00</td><td>$6,075.39 left</td></tr></table>
<div class="leg"><b>REMARK CODES</b>${Object.entries(LEGEND).map(([k, v]) => `<div>${k} &nbsp;${esc(v)}</div>`).join('')}</div>
<p class="fine">Start at the Student Health Center: most visits there cost you nothing, and a referral from the Center is needed for off-campus specialist care. If you disagree with this decision you may appeal. Your appeal must be received by ${date(h.appealBy, 'mdy')}. Mail it to ${esc(h.appealAddress)}, or call the number above.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', margin: '0.45in', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 2px solid #5d2e8c; padding-bottom: 3pt; } .ins { font-weight: bold; font-size: 10pt; color: #5d2e8c; }
  .eob { text-align: right; font-weight: bold; font-size: 9.5pt; } .eob span { font-size: 7pt; }
  .to { margin: 10pt 0 8pt 20pt; line-height: 1.3; }
  .band { width: 100%; background: #efe7f6; } .band td { padding: 2pt 5pt; vertical-align: top; }
  .claim { margin-top: 9pt; } .ch { font-weight: bold; background: #5d2e8c; color: #fff; padding: 1.5pt 5pt; }
  .two { width: 100%; } .two > tbody > tr > td { vertical-align: top; } .left { padding-right: 6pt; }
  .lab td { padding: 0.5pt 8pt 0.5pt 0; } .lab td:first-child { color: #5d2e8c; width: 80pt; }
  .t { width: 100%; margin-top: 3pt; } .t th { border-bottom: 1px solid #5d2e8c; padding: 1pt 3pt; vertical-align: bottom; } .t td { padding: 1pt 3pt; }
  .pay { margin-top: 3pt; font-style: italic; }
  .box { width: 150pt; border: 1.5px solid #5d2e8c; padding: 0; } .bt { text-align: center; font-weight: bold; border-bottom: 1px solid #5d2e8c; padding: 1.5pt; }
  .box table { width: 100%; } .box td { padding: 1pt 5pt; } .box .hl td { font-weight: bold; background: #efe7f6; }
  .meter { width: 100%; margin-top: 10pt; border: 1px solid #5d2e8c; } .meter th { text-align: left; padding: 2pt 5pt; background: #efe7f6; } .meter td { padding: 1pt 5pt; }
  .leg { margin-top: 8pt; } .fine { margin-top: 8pt; }`,
  });
}

export default {
  name: 'student-health-plan-eob-summary-box-beside-lines-u4',
  font: 'DejaVu Sans Mono',
  features: 'university student health insurance plan EOB from the school\'s insurer: tinted band of labels over values (plan, coverage period, date processed, student, student ID, member ID and group); two claims under purple bars (campus health centre paid in full; off-campus referred orthopaedic claim meeting the deductible); claim facts as left labels (patient, provider, rendered by, NPI, network); Billed / Allowed / Plan Paid / Member Resp / Rmk lines with several remark codes by spaces; a vertical claim summary box beside the lines with the totals, deductible, 0.00 copay and coinsurance; EFT payment in an italic sentence; policy-year meter; one remark legend at the end; appeal date and address in a paragraph; MM/DD/YYYY',
  content,
  layout,
};
