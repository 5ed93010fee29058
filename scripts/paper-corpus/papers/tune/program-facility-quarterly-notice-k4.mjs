// A government program's quarterly summary notice for hospital and other
// facility claims: a first page of "your summary" with the quarter's
// facilities in a short list and a benefit-period box at the side, then each
// facility's claim in detail on page 2 with its own notes (letters) and the
// program's payment, the deductible and what the facility may bill you.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// A facility line: the program pays what it approved less the deductible and
// coinsurance; what the facility may bill is those and what it did not cover.
function facilityLine({ billed, notCovered = 0, deductible = 0, coinsurance = 0, paid, ...rest }) {
  return { ...rest, billed, notCovered, deductible, coinsurance, paid, owe: cents(notCovered + deductible + coinsurance) };
}

const AMOUNTS = ['billed', 'notCovered', 'paid', 'deductible', 'coinsurance', 'owe'];

const stonebridge = [
  facilityLine({ date: '2025-01-21', code: '99284', desc: 'Emergency department visit', billed: 1840.00, paid: 412.36, coinsurance: 103.09, reasonCodes: 'A' }),
  facilityLine({ date: '2025-01-21', code: '71046', desc: 'X-ray of chest, 2 views', billed: 366.00, paid: 48.20, coinsurance: 12.05, reasonCodes: 'A' }),
  facilityLine({ date: '2025-01-21', code: '93005', desc: 'Electrocardiogram, tracing only', billed: 214.50, paid: 22.88, coinsurance: 5.72, reasonCodes: 'A' }),
  facilityLine({ date: '2025-01-21', code: 'J1885', desc: 'Ketorolac tromethamine injection, per 15 mg', billed: 38.00, notCovered: 38.00, paid: 0.00, reasonCodes: 'B' }),
];
const laurelwood = [
  facilityLine({ date: '2025-03-04', code: '97110', desc: 'Therapeutic exercises, each 15 minutes', billed: 212.00, paid: 61.77, coinsurance: 15.44, reasonCodes: 'A, C' }),
  facilityLine({ date: '2025-03-04', code: '97140', desc: 'Manual therapy techniques, each 15 minutes', billed: 118.00, paid: 27.02, coinsurance: 6.76, reasonCodes: 'A, C' }),
  facilityLine({ date: '2025-03-11', code: '97110', desc: 'Therapeutic exercises, each 15 minutes', billed: 212.00, paid: 61.77, coinsurance: 15.44, reasonCodes: 'A, C' }),
];

const NOTES = {
  A: 'This is your 20% coinsurance for outpatient hospital services after your yearly deductible.',
  B: 'This drug is usually self-administered and is not covered when given in an outpatient setting. The facility may bill you for it.',
  C: 'Your therapy costs this year have reached the level where the facility must show that the care is medically necessary. The facility did so.',
};
const notesOf = (items) => [...new Set(items.flatMap((item) => item.reasonCodes.split(', ')))];
const remarksOf = (items) => notesOf(items).map((code) => `${code} ${NOTES[code]}`).join(' ');

const FACILITIES = [
  { claim: '25021-8830471-F', practice: 'Stonebridge Regional Hospital', address: ['4410 Quarry Road', 'Millbrook, OH 43910'],
    phone: '1-740-555-0142', referred: 'Gideon Marsh', received: '2025-02-03', lines: stonebridge },
  { claim: '25073-1164029-F', practice: 'Laurelwood Outpatient Rehabilitation', address: ['18 Canal Street, Suite 2', 'Millbrook, OH 43911'],
    phone: '1-740-555-0197', referred: 'Priya Ramaswamy', received: '2025-03-14', lines: laurelwood },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'National Senior Health Program',
    member: 'ROSALIND T. OKAFOR',
    memberId: '4QX7-RN2-HT58',
  },
  claims: FACILITIES.map((facility) => ({
    header: {
      claim: facility.claim,
      practice: facility.practice,
      remarks: remarksOf(facility.lines),
      totalBilled: sum(facility.lines, 'billed'),
      totalPaid: sum(facility.lines, 'paid'),
      totalOwe: sum(facility.lines, 'owe'),
    },
    lines: facility.lines,
  })),
  noticeDate: '2025-04-07',
  period: ['2025-01-01', '2025-03-31'],
};

function layout(c, font) {
  const { header: h } = c;
  const m = (value) => money(value, { dollar: true });
  const d = (iso) => date(iso, 'mdyy');
  const owed = cents(c.claims.reduce((total, claim) => total + claim.header.totalOwe, 0));
  const summaryRows = c.claims.map((claim, i) => `<tr><td><b>${esc(claim.header.practice)}</b><br>${d(claim.lines[0].date)}${claim.lines.length > 1 && claim.lines.at(-1).date !== claim.lines[0].date ? ` – ${d(claim.lines.at(-1).date)}` : ''}</td>
<td>${claim.lines.some((item) => item.notCovered > 0) ? 'No' : 'Yes'}</td><td class="amt">${m(claim.header.totalOwe)}</td><td class="pg">${i === 0 ? 2 : 3}</td></tr>`).join('\n');

  const detail = c.claims.map((claim, i) => {
    const facility = FACILITIES[i];
    const tot = sums(claim.lines, AMOUNTS);
    const rows = claim.lines.map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.desc)}<br><span class="code">${esc(item.code)}</span></td>
${['billed', 'notCovered', 'paid', 'deductible', 'coinsurance', 'owe'].map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td class="notes">${esc(item.reasonCodes)}</td></tr>`).join('\n');
    return `<section class="fac${i ? ' brk' : ''}">${i ? `<div class="pghead">${esc(c.header.member)} &nbsp;·&nbsp; ${date(c.noticeDate, 'month')} &nbsp;·&nbsp; Page 3 of 3</div>` : ''}
<div class="facname">${esc(claim.header.practice)}, ${esc(facility.address.join(', '))}, ${esc(facility.phone)}</div>
<table class="meta"><tr><td>Referred by: ${esc(facility.referred)}</td><td>Date claim received: ${d(facility.received)}</td><td>Claim number: ${esc(claim.header.claim)}</td></tr></table>
<table class="det">
<thead><tr><th>Date of<br>Service</th><th>Service Provided &amp;<br>Billing Code</th><th class="amt">Amount<br>Facility<br>Charged</th><th class="amt">Non-<br>Covered<br>Charges</th>
<th class="amt">Program<br>Paid<br>Facility</th><th class="amt">Deductible<br>and<br>Blood</th><th class="amt">Coinsurance</th><th class="amt">Amount<br>Facility May<br>Bill You</th><th>See<br>Notes</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="2">Total for this claim</td>${AMOUNTS.map((key) => `<td class="amt">${m(tot[key])}</td>`).join('')}<td></td></tr></tbody></table>
<div class="nh">Notes for Claims Above</div>
${notesOf(claim.lines).map((code) => `<p class="note"><b>${esc(code)}</b>&nbsp;&nbsp;${esc(NOTES[code])}</p>`).join('\n')}
</section>`;
  }).join('\n');

  const body = `<div class="top"><div class="prog">${esc(h.plan).toUpperCase()}<br><span>Summary Notice — Hospital &amp; Facility Claims</span></div>
<div class="ntc">Notice date: ${date(c.noticeDate, 'month')}<br>Page 1 of 3</div></div>
<div class="p1">
<div class="main">
<div class="who"><b>${esc(h.member)}</b><br>Program Number ${esc(h.memberId)}</div>
<h2>Your Facility Claims &amp; Costs This Quarter</h2>
<p>This notice covers ${date(c.period[0], 'month')} – ${date(c.period[1], 'month')}. <b>THIS IS NOT A BILL.</b> It lists the hospital and other facility services the program processed for you.</p>
<div class="big">Total You May Be Billed <span>${m(owed)}</span></div>
<h3>Facilities with claims this period</h3>
<table class="sum"><thead><tr><th>Facility and dates</th><th>Did the program<br>approve all<br>services?</th><th class="amt">You may be<br>billed</th><th>See<br>page</th></tr></thead>
<tbody>${summaryRows}</tbody></table>
</div>
<aside>
<div class="box"><b>Your Deductible Status</b><p>Your yearly outpatient deductible has been met for 2025.</p></div>
<div class="box"><b>Benefit Period</b><p>You had no inpatient hospital or skilled nursing stays this quarter. No benefit days were used.</p></div>
<div class="box"><b>Be Informed!</b><p>Compare this notice with the bills and receipts you get from your facilities. If a facility charged you more than the amount shown, call it first.</p></div>
</aside>
</div>
<div class="brk"></div>
<div class="pghead">${esc(h.member)} &nbsp;·&nbsp; ${date(c.noticeDate, 'month')} &nbsp;·&nbsp; Page 2 of 3</div>
<h2>Your Facility Claims in Detail</h2>
${detail}
<h3>How to Handle Disputes</h3>
<p class="small">If you disagree with a decision on this notice, you can file an appeal within 120 days of the date of this notice. Circle the services you disagree with, write why on this page, sign it, and send it with any records to the contractor named on your claim's facility page.</p>`;
  return page({
    title: 'Summary Notice', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 5pt; }
  .prog { font-size: 13pt; font-weight: bold; } .prog span { font-size: 10pt; font-weight: normal; } .ntc { text-align: right; }
  .p1 { display: flex; gap: 14pt; margin-top: 10pt; } .main { flex: 1; } aside { width: 165pt; }
  .box { border: 1px solid #000; padding: 5pt; margin-bottom: 8pt; } .box p { margin: 3pt 0 0; }
  .who { font-size: 10pt; margin-bottom: 8pt; } h2 { font-size: 12pt; margin: 8pt 0 4pt; } h3 { font-size: 10pt; margin: 10pt 0 3pt; }
  .big { background: #e6e6e6; padding: 6pt; font-size: 11pt; font-weight: bold; display: flex; justify-content: space-between; margin: 8pt 0; }
  .sum { width: 100%; } .sum th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt 4pt; } .sum td { padding: 4pt; border-bottom: 1px dotted #777; } .pg { text-align: center; }
  .brk { break-before: page; }
  .pghead { font-size: 7.5pt; border-bottom: 1px solid #000; margin-bottom: 6pt; }
  .fac { margin-bottom: 10pt; } .facname { font-weight: bold; font-size: 9.5pt; border: 1px solid #000; border-bottom: none; background: #ececec; padding: 3pt 5pt; }
  .meta { width: 100%; border: 1px solid #000; border-top: none; } .meta td { padding: 2pt 5pt; }
  .det { width: 100%; margin-top: 4pt; } .det th { border-bottom: 1.5px solid #000; vertical-align: bottom; padding: 2pt 3pt; font-size: 7.5pt; } .det td { padding: 3pt; border-bottom: 1px solid #bbb; }
  .code { font-size: 7.5pt; } .notes { text-align: center; } .tot td { font-weight: bold; border-top: 1.5px solid #000; border-bottom: none; }
  .nh { font-weight: bold; margin-top: 6pt; } .note { margin: 2pt 0 2pt 10pt; } .small { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'program-facility-quarterly-notice-k4',
  font: 'DejaVu Serif',
  features: 'government-program quarterly notice for facility claims: page 1 summary with the quarter\'s facilities and a side column of boxes; then each facility\'s claim in detail on a page of its own, code under the service, Amount Facility Charged / Non-Covered / Program Paid / Deductible / Coinsurance / Amount Facility May Bill You; letter notes explained under each facility; a referring doctor; notice date only',
  content,
  layout,
};
