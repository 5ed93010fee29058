// A supplemental insurer's claim benefit statement for fixed-benefit
// policies (group accident and hospital indemnity): a letter with the
// insured's facts in a ruled box, each claim a table of benefits paid by the
// policy's schedule (date, benefit, schedule, benefit amount, code) with no
// charges and no allowed amounts, a follow-up visit over the schedule's limit
// paid 0.00, codes explained once, and one check for both claims at the foot
// with its amount in words.
import { date, money, esc } from '../../format.mjs';
import { sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const CODES = {
  '01': 'Paid according to the benefit schedule of your policy.',
  M2: 'The follow-up visit benefit is payable for up to two visits for each accident.',
};
const CHECK = '0004418261';

const CLAIMS = [
  {
    header: { claim: 'AC-26-0193374', patient: 'Mateo Vasquez-Trent', practice: 'Sunridge Medical Center', doctor: 'Anjali Perera, MD' },
    policy: 'Group Accident Insurance',
    event: 'Accident on 01/24/26 (fall while skateboarding)',
    lines: [
      { date: '2026-01-24', desc: 'Emergency room treatment', schedule: '$150.00 per accident', paid: 150.00, reasonCodes: '01' },
      { date: '2026-01-24', desc: 'X-ray', schedule: '$50.00 per accident', paid: 50.00, reasonCodes: '01' },
      { date: '2026-01-24', desc: 'Fracture, forearm, closed reduction', schedule: '$1,200.00', paid: 1200.00, reasonCodes: '01' },
      { date: '2026-02-06', desc: 'Follow-up physician visit', schedule: '$50.00, 2 visits', paid: 50.00, reasonCodes: '01' },
      { date: '2026-02-20', desc: 'Follow-up physician visit', schedule: '$50.00, 2 visits', paid: 50.00, reasonCodes: '01' },
      { date: '2026-03-06', desc: 'Follow-up physician visit', schedule: '$50.00, 2 visits', paid: 0.00, reasonCodes: 'M2' },
    ],
  },
  {
    header: { claim: 'HI-26-0088125', patient: 'Lourdes Vasquez-Trent', practice: 'Lakemont Regional Hospital' },
    policy: 'Hospital Indemnity Insurance',
    event: 'Hospital stay 02/11/26 through 02/14/26',
    lines: [
      { date: '2026-02-11', desc: 'Hospital admission', schedule: '$1,000.00 per admission', paid: 1000.00, reasonCodes: '01' },
      { date: '2026-02-11', desc: 'Daily hospital confinement, 3 days', schedule: '$200.00 a day', paid: 600.00, reasonCodes: '01' },
    ],
  },
];

const remarksOf = (lines) => [...new Set(lines.map((l) => l.reasonCodes))].map((k) => `${k} ${CODES[k]}`).join(' ');

const content = {
  kind: 'eob',
  header: {
    plan: 'Liberty Oak Supplemental Benefits',
    member: 'Lourdes Vasquez-Trent',
    memberId: 'LOS-884120-3',
    group: '0074512',
    processedDate: '2026-03-18',
  },
  claims: CLAIMS.map((k) => ({
    header: { ...k.header, payee: 'Lourdes Vasquez-Trent', checkNo: CHECK, totalPaid: sum(k.lines, 'paid'), remarks: remarksOf(k.lines) },
    lines: k.lines.map(({ schedule, ...line }) => line),
  })),
};

const ONES = ['', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
// The check's amount in words, as a check writer prints it (whole thousands and hundreds only here).
function words(amount) {
  const whole = Math.floor(amount);
  const thousands = Math.floor(whole / 1000);
  const hundreds = Math.floor((whole % 1000) / 100);
  if (whole % 100) throw new Error('only whole hundreds are spelled here');
  const parts = [thousands && `${ONES[thousands]} thousand`, hundreds && `${ONES[hundreds]} hundred`].filter(Boolean).join(' ');
  return `${parts.charAt(0).toUpperCase()}${parts.slice(1)} and ${String(Math.round((amount - whole) * 100)).padStart(2, '0')}/100 dollars`;
}

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true, dollar: true });
  const total = c.claims.reduce((t, k) => t + k.header.totalPaid, 0);
  const blocks = c.claims.map(({ header: k, lines }, i) => {
    const src = CLAIMS[i];
    return `<h3>${esc(src.policy)} &mdash; Claim ${esc(k.claim)}</h3>
<table class="cf"><tr><td>Covered person:</td><td>${esc(k.patient)}</td><td>Event:</td><td>${esc(src.event)}</td></tr>
<tr><td>Provider:</td><td>${esc(k.practice)}</td><td>${k.doctor ? 'Physician:' : ''}</td><td>${esc(k.doctor || '')}</td></tr></table>
<table class="t"><tr><th>Date</th><th>Benefit</th><th>Policy Schedule</th><th class="amt">Benefit Amount</th><th>Code</th></tr>
${lines.map((l, n) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.desc)}</td><td>${esc(src.lines[n].schedule)}</td><td class="amt">${m(l.paid)}</td><td>${esc(l.reasonCodes)}</td></tr>`).join('\n')}
<tr class="tot"><td></td><td colspan="2">Total benefits, this claim</td><td class="amt">${m(k.totalPaid)}</td><td></td></tr></table>`;
  }).join('\n');
  const body = `<div class="hd"><div class="nm">Liberty Oak</div><div class="sub">Supplemental Benefits &middot; Claims Department &middot; PO Box 40712 &middot; Columbus, GA 31908 &middot; 1-800-555-0139</div></div>
<table class="top"><tr><td class="to">LOURDES VASQUEZ-TRENT<br>1187 MAGNOLIA BEND DR<br>PHENIX CITY AL 36867-3311</td>
<td><table class="ins"><tr><td>Insured</td><td>${esc(h.member)}</td></tr><tr><td>Insured ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Employer group</td><td>Tri-County Transit Authority, No. ${esc(h.group)}</td></tr><tr><td>Plan</td><td>${esc(h.plan)}</td></tr>
<tr><td>Claims processed</td><td>${date(h.processedDate, 'month')}</td></tr></table></td></tr></table>
<div class="ttl">Explanation of Benefits</div>
<p>Dear Ms. Vasquez-Trent:</p>
<p>We have reviewed the claims you filed under your supplemental coverage. These policies pay fixed amounts for covered events, whatever your
medical bills were, and they pay you directly unless you assigned benefits to a provider. Your medical plan and your providers are not told of these payments.</p>
${blocks}
<div class="codes"><b>Codes</b>${Object.entries(CODES).map(([k, t]) => `<div><b>${k}</b> &nbsp;${esc(t)}</div>`).join('')}</div>
<p>Your accident policy pays up to $5,000.00 in benefits for each accident; $1,500.00 has now been paid for the accident of January 24. Your hospital
indemnity policy pays for up to 30 days of confinement each calendar year; 3 days have been used. If you disagree with a decision, you may ask for a review in writing within 180 days.</p>
<p>Sincerely,<br>Claims Department</p>
<div class="check"><div class="perf">DETACH ALONG PERFORATION</div>
<table class="ck"><tr><td><b>LIBERTY OAK SUPPLEMENTAL BENEFITS</b><br>Claims Disbursement Account</td><td class="r">Check No. ${CHECK}<br>Date ${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td>PAY ${esc(words(total))}</td><td class="r amtbox">**${m(total)}**</td></tr>
<tr><td>TO THE ORDER OF<br><b>${esc(h.member.toUpperCase())}</b><br>1187 MAGNOLIA BEND DR<br>PHENIX CITY AL 36867-3311</td><td class="r void">VOID AFTER 180 DAYS<br><br>____________________________<br>Authorized signature</td></tr></table>
<div class="micr">C${CHECK}C  A061000104A  8820417735C</div></div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '9pt', body, margin: '0.45in', css: `
  .hd { border-bottom: 2px solid #5a3e1b; padding-bottom: 3pt; } .nm { font-size: 18pt; font-weight: bold; color: #5a3e1b; font-style: italic; } .sub { font-size: 8pt; }
  .top { width: 100%; margin-top: 10pt; } .to { line-height: 1.3; padding-top: 14pt; } .ins { margin-left: auto; border-top: 1px solid #000; border-bottom: 1px solid #000; }
  .ins td { padding: 1.5pt 6pt; } .ins td:first-child { font-style: italic; }
  .ttl { font-size: 13pt; font-weight: bold; margin-top: 8pt; } p { margin: 5pt 0; line-height: 1.3; }
  h3 { font-size: 10pt; margin: 10pt 0 2pt; } .cf td { padding: 0 8pt 1pt 0; } .cf td:nth-child(odd) { font-style: italic; }
  .t { width: 100%; margin-top: 3pt; } .t th { border-bottom: 1px solid #000; border-top: 1px solid #000; padding: 2pt 4pt; } .t td { padding: 1.5pt 4pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .codes { margin-top: 8pt; font-size: 8.5pt; }
  .check { break-inside: avoid; margin-top: 12pt; border-top: 1px dashed #000; padding-top: 2pt; } .perf { font-size: 6.5pt; text-align: center; }
  .ck { width: 100%; background: #f1ece1; margin-top: 4pt; } .ck td { padding: 4pt 8pt; } .ck .r { text-align: right; }
  .amtbox { font-size: 12pt; font-weight: bold; } .void { font-size: 8pt; } .micr { font-family: "Nimbus Mono PS"; margin-top: 3pt; letter-spacing: 2pt; }`,
  });
}

export default {
  name: 'indemnity-benefit-letter-schedule-check-words-s5',
  font: 'Nimbus Roman',
  features: 'supplemental insurer\'s fixed-benefit statement as a letter (group accident and hospital indemnity): insured facts in a ruled label list right of the address (insured, ID, employer group with its number, plan, claims processed); each policy\'s claim under a bold heading with the claim number, covered person, event, provider and physician in italic label pairs; Date / Benefit / Policy Schedule / Benefit Amount / Code, no charges or allowed amounts; a follow-up visit over the schedule\'s limit at $0.00; codes explained once for both claims; policy maximums used in sentences; one check for both claims at the foot behind a perforation, its amount in words and figures, payee and check number, a MICR line; MM/DD/YY and "March 18, 2026"',
  content,
  layout,
};
