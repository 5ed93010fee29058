// A small regional plan's EOB for a chiropractic claim of two visits: a left
// rail with the claim summary and a year-to-date box (visits used, deductible
// and out-of-pocket met: amounts that are no lines), and at the right each
// visit under a ruled date heading with its services as stanzas, the code and
// service in bold over one run-in line of labelled amounts.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const visit1 = '2026-03-02';
const visit2 = '2026-03-09';
const services = [
  { date: visit1, code: '98941', desc: 'Chiropractic manipulation, spinal, 3-4 regions', billed: 78.00, allowed: 52.40, copay: 25.00 },
  { date: visit1, code: '97140', modifiers: 'GP', desc: 'Manual therapy, each 15 minutes', billed: 55.00, allowed: 31.18 },
  { date: visit1, code: '97012', modifiers: 'GP', desc: 'Mechanical traction', billed: 40.00, allowed: 0, notCovered: 40.00, reasonCodes: 'C7' },
  { date: visit2, code: '98941', desc: 'Chiropractic manipulation, spinal, 3-4 regions', billed: 78.00, allowed: 52.40, copay: 25.00 },
  { date: visit2, code: '97140', modifiers: 'GP', desc: 'Manual therapy, each 15 minutes', billed: 55.00, allowed: 31.18 },
];
const claim = eobClaim({
  claim: 'LCH-0326-118094',
  patient: 'Benedikt Ostrowsky',
  practice: 'Pinecrest Chiropractic & Rehab',
  doctor: 'Mireille Tanaka-Hult, DC',
  npi: '1467720384',
  tin: '39-1184207',
  network: 'In network',
  payee: 'Pinecrest Chiropractic & Rehab',
  checkNo: '0000418356',
  remarks: 'C7 Mechanical traction is not a covered chiropractic service under your plan. The provider may bill you for it.',
}, services, ['billed', 'allowed', 'notCovered', 'copay', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: {
    plan: 'Lakeshore Cooperative Health',
    member: 'Benedikt Ostrowsky',
    memberId: 'LCH 2281 0473 01',
    group: '004417',
    processedDate: '2026-03-24',
  },
  claims: [claim],
  ytd: { visits: 6, limit: 24, deductible: 400.00, deductibleMet: 400.00, oop: 3000.00, oopMet: 612.35 },
};

function layout(c, font) {
  const h = c.header;
  const k = c.claims[0].header;
  const m = (value) => money(value, { dollar: true });
  const y = c.ytd;
  const stanza = (l) => `<div class="st"><div class="sh"><b>${esc(l.code)}${l.modifiers ? `-${esc(l.modifiers)}` : ''} &nbsp;${esc(l.desc)}</b>${l.reasonCodes ? ` <span class="rc">[${esc(l.reasonCodes)}]</span>` : ''}</div>
<div class="run">${[['Charged', l.billed], ['Allowed', l.allowed], ['Not covered', l.notCovered], ['Copay', l.copay], ['Plan paid', l.paid]].map(([label, value]) => `<span>${label} ${m(value)}</span>`).join(' | ')} | <span><b>You owe ${m(l.owe)}</b></span></div></div>`;
  const lines = c.claims[0].lines;
  const visit = (when, n) => `<div class="vh">Visit ${n} &mdash; ${date(when, 'mon')}</div>${lines.filter((l) => l.date === when).map(stanza).join('\n')}`;
  const body = `<div class="lh"><div class="nm">${esc(h.plan)}</div><div class="sm">A member-owned health plan · 610 Dock Street, Marquette, MI 49855 · 1-906-555-0147</div></div>
<div class="ttl">EXPLANATION OF BENEFITS &nbsp;&nbsp;<span>This is not a bill</span></div>
<div class="cols"><div class="rail">
<div class="rb"><div class="rt">Member</div><div>${esc(h.member)}</div><div>ID ${esc(h.memberId)}</div><div>Group ${esc(h.group)}</div></div>
<div class="rb"><div class="rt">Claim summary</div><table>
<tr><td>Billed</td><td class="amt">${m(k.totalBilled)}</td></tr><tr><td>Allowed</td><td class="amt">${m(k.totalAllowed)}</td></tr>
<tr><td>Plan paid</td><td class="amt">${m(k.totalPaid)}</td></tr><tr class="b"><td>You owe</td><td class="amt">${m(k.totalOwe)}</td></tr></table></div>
<div class="rb"><div class="rt">Your 2026 benefits so far</div>
<div>Chiropractic visits: ${y.visits} of ${y.limit}</div>
<table><tr><td>Deductible met</td><td class="amt">${m(y.deductibleMet)} / ${m(y.deductible)}</td></tr>
<tr><td>Out-of-pocket met</td><td class="amt">${m(y.oopMet)} / ${m(y.oop)}</td></tr></table></div>
<div class="rb"><div class="rt">Payment</div><div>Paid to ${esc(k.payee)}</div><div>Check ${esc(k.checkNo)}</div><div>Processed ${date(h.processedDate, 'mdy')}</div></div>
</div><div class="main">
<table class="facts"><tr><td>Patient</td><td>${esc(k.patient)} (self)</td><td>Claim #</td><td>${esc(k.claim)}</td></tr>
<tr><td>Provider</td><td>${esc(k.practice)}</td><td>NPI</td><td>${esc(k.npi)}</td></tr>
<tr><td>Treating DC</td><td>${esc(k.doctor)}</td><td>Tax ID</td><td>${esc(k.tin)}</td></tr>
<tr><td>Network</td><td>In network (Lakeshore Preferred)</td><td></td><td></td></tr></table>
${visit(visit1, 1)}
${visit(visit2, 2)}
<div class="rmk"><b>Remark</b><br>${esc(k.remarks)}</div>
<p class="sm">Your plan covers up to ${y.limit} chiropractic visits each calendar year; each visit has a ${m(25)} copay. To ask us to look at this claim again, call Member Services or write within 180 days of the processed date.</p>
</div></div>`;
  return page({
    title: 'EOB', font, size: '8.4pt', body, css: `
  .lh { border-bottom: 0.8pt solid #2d5d2a; padding-bottom: 3pt; } .nm { font-size: 14pt; color: #2d5d2a; font-weight: bold; } .sm { font-size: 7.3pt; color: #444; }
  .ttl { margin: 6pt 0 10pt; font-weight: bold; letter-spacing: 1pt; } .ttl span { font-weight: normal; letter-spacing: 0; font-style: italic; }
  .cols { display: flex; gap: 14pt; } .rail { width: 138pt; } .main { flex: 1; }
  .rb { background: #eef3ec; padding: 4pt 6pt; margin-bottom: 8pt; } .rt { font-weight: bold; color: #2d5d2a; border-bottom: 0.5pt solid #2d5d2a; margin-bottom: 2pt; }
  .rb table { width: 100%; } .rb td { padding: 1pt 0; } .rb .b td { font-weight: bold; }
  .facts td { padding: 1pt 8pt 1pt 0; } .facts td:nth-child(odd) { color: #555; }
  .vh { margin: 10pt 0 3pt; font-weight: bold; border-bottom: 1pt solid #2d5d2a; color: #2d5d2a; }
  .st { margin: 4pt 0 4pt 8pt; } .run span { white-space: nowrap; } .run { font-size: 7.4pt; color: #222; margin-top: 1pt; } .rc { color: #a33; }
  .rmk { margin-top: 12pt; border-left: 2pt solid #2d5d2a; padding-left: 6pt; }`,
  });
}

export default {
  name: 'chiro-regional-plan-run-in-service-stanzas-ytd-rail-q2',
  font: 'DejaVu Sans',
  features: 'small regional plan chiropractic EOB: left rail of tinted boxes (member, claim summary totals, 2026 visits used and deductible / out-of-pocket met as "met / limit" amounts, payment with check and processed date); claim facts at the right; each visit under a ruled "Visit n — Mar 2, 2026" heading, each service a stanza: code joined to its modifier by a hyphen and service in bold, then one run-in line "Charged | Allowed | Not covered | Copay | Plan paid | You owe"; a non-covered traction line with a bracketed remark; no table',
  content,
  layout,
};
