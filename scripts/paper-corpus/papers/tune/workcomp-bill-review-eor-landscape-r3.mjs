// A workers' compensation carrier's explanation of review, printed by its
// bill-review vendor on landscape paper: the claimant, the employer and the
// injury instead of a member and a group; the bill's facts in a ruled box
// row; each service reduced to the state fee schedule or the network rate,
// with the reduction before the recommended allowance and the reason codes
// at the right; a report the schedule does not pay separately; a bill
// summary box beside the payment details; reconsideration rights with a date.
import { date, money, esc } from '../../format.mjs';
import { eobClaim } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const REMARKS = ['W1 Reduced to the Pennsylvania workers\' compensation medical fee schedule.',
  'P2 Reduced per the Keystone Comp Network agreement; the network rate is lower than the fee schedule.',
  '97 Payment for this service is included in the allowance for another service on this bill.',
  'N1 Injured worker may not be billed for any reduction (Act 44 balance billing rule).'];

// Units print beside each service; an EOB line keeps no box for them.
const UNITS = [1, 1, 1, 4, 1, 1];
const claim = eobClaim({
  claim: 'WC-25-118403', patient: 'Tomasz R. Wieczorek', practice: 'Tri-County Orthopedic & Spine', doctor: 'Marcus Feld, MD',
  npi: '1184920637', tin: '23-3391046', network: 'In network', payee: 'Tri-County Orthopedic & Spine', checkNo: '0048812',
  remarks: REMARKS.join(' '),
}, [
  { date: '2025-05-06', code: '99204', modifiers: '25', desc: 'New patient visit, moderate', billed: 395.00, allowed: 212.16, reasonCodes: 'W1, P2, N1' },
  { date: '2025-05-06', code: '73030', modifiers: 'RT', desc: 'X-ray shoulder, 2+ views', billed: 165.00, allowed: 48.77, reasonCodes: 'W1, N1' },
  { date: '2025-05-06', code: '20610', modifiers: 'RT', desc: 'Arthrocentesis/injection, major joint', billed: 310.00, allowed: 96.40, reasonCodes: 'W1, P2, N1' },
  { date: '2025-05-06', code: 'J3301', desc: 'Triamcinolone acetonide, per 10 mg', billed: 68.00, allowed: 8.12, reasonCodes: 'W1, N1' },
  { date: '2025-05-06', code: '99080', desc: 'Special report (LIBC-9 form)', billed: 45.00, allowed: 0, reasonCodes: '97, N1' },
  { date: '2025-05-20', code: '99213', desc: 'Established patient visit, low', billed: 210.00, allowed: 83.54, reasonCodes: 'W1, P2, N1' },
], ['billed', 'discount', 'allowed']);
delete claim.header.totalPaid;
delete claim.header.totalOwe;

const content = {
  kind: 'eob',
  header: {
    plan: 'Granite Ridge Mutual Insurance Company',
    processedDate: '2025-06-02',
    appealBy: '2025-08-31',
    appealAddress: 'Summit Cost Containment, Reconsideration Unit, PO Box 7721, Harrisburg, PA 17106',
  },
  claims: [claim],
};

function layout(c, font) {
  const h = c.header;
  const k = c.claims[0].header;
  const rows = c.claims[0].lines;
  const m = (v) => money(v, { comma: true });
  const reduction = rows.reduce((s, l) => s + l.discount, 0);
  const body = `<div class="lh"><div><div class="co">${esc(h.plan)}</div><div class="by">Workers' Compensation Claims &middot; Medical bill review by Summit Cost Containment Services, Inc.</div></div>
<div class="ttl">EXPLANATION OF REVIEW<div class="sm">This is not a bill. Copy to injured worker.</div></div></div>
<table class="ids"><tr><td><div class="l">Claim #</div>${esc(k.claim)}</td><td><div class="l">Claimant</div>${esc(k.patient)}</td><td><div class="l">Employer</div>Lehigh Valley Cold Storage LLC</td>
<td><div class="l">Date of injury</div>${date('2025-04-29', 'mdy')}</td><td><div class="l">Jurisdiction</div>PA</td><td><div class="l">Bill ID</div>SCC-5518207-01</td><td><div class="l">Date received</div>${date('2025-05-23', 'mdy')}</td><td><div class="l">Date processed</div>${date(h.processedDate, 'mdy')}</td></tr>
<tr><td colspan="2"><div class="l">Provider</div>${esc(k.practice)}<br>1400 Cedar Crest Blvd, Allentown, PA 18104</td><td><div class="l">Rendering</div>${esc(k.doctor)}</td><td><div class="l">NPI</div>${esc(k.npi)}</td><td><div class="l">Tax ID</div>${esc(k.tin)}</td>
<td><div class="l">Network</div>Keystone Comp Network &ndash; ${esc(k.network)}</td><td colspan="2"><div class="l">Adjuster</div>Renee Okafor, ext. 4417</td></tr></table>
<table class="svc"><thead><tr><th>Ln</th><th>Date of<br>service</th><th>Proc</th><th>Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Billed<br>charge</th><th class="amt">Total<br>reduction</th><th class="amt">Recommended<br>allowance</th><th>Reason<br>codes</th></tr></thead><tbody>
${rows.map((l, i) => `<tr><td>${i + 1}</td><td>${date(l.date, 'mdy')}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers || '')}</td><td>${esc(l.desc)}</td><td class="amt">${UNITS[i]}</td><td class="amt">${m(l.billed)}</td><td class="amt">${m(l.discount)}</td><td class="amt">${m(l.allowed)}</td><td>${esc(l.reasonCodes)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="6">Bill totals</td><td class="amt">${m(k.totalBilled)}</td><td class="amt">${m(reduction)}</td><td class="amt">${m(k.totalAllowed)}</td><td></td></tr></tbody></table>
<table class="lower"><tr><td class="rc"><div class="h">Reason code descriptions</div>${REMARKS.map((r) => `<div>${esc(r)}</div>`).join('')}
<div class="h">Reconsideration</div><div>If you disagree with this review, send a written request for reconsideration with this explanation and supporting records to ${esc(h.appealAddress)}. Your request must be received by ${date(h.appealBy, 'mdy')}. You may also file an application for fee review with the Bureau of Workers' Compensation within 30 days of receiving payment.</div></td>
<td class="pay"><div class="h">Payment</div><table><tr><td>Payee</td><td>${esc(k.payee)}</td></tr><tr><td>Check no.</td><td>${esc(k.checkNo)}</td></tr><tr><td>Check date</td><td>${date('2025-06-04', 'mdy')}</td></tr><tr><td>Amount paid this bill</td><td>$${m(k.totalAllowed)}</td></tr></table></td>
<td class="bs"><div class="h">Bill summary</div><table><tr><td>Billed</td><td class="amt">${m(k.totalBilled)}</td></tr><tr><td>Fee schedule / network reductions</td><td class="amt">${m(reduction)}</td></tr><tr class="b"><td>Allowed</td><td class="amt">${m(k.totalAllowed)}</td></tr><tr><td>Injured worker responsibility</td><td class="amt">0.00</td></tr></table></td></tr></table>`;
  return page({
    title: 'Explanation of Review', font, size: '8pt', paper: 'Letter landscape', margin: '0.45in 0.5in', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3px double #1f3b57; padding-bottom: 4pt; } .co { font-size: 14pt; font-weight: bold; color: #1f3b57; } .by { font-size: 7.5pt; }
  .ttl { font-size: 13pt; font-weight: bold; text-align: right; letter-spacing: 1pt; } .sm { font-size: 7pt; font-weight: normal; letter-spacing: 0; }
  .ids { width: 100%; margin: 8pt 0; border: 1px solid #1f3b57; } .ids td { border: 0.5px solid #8aa0b5; padding: 2pt 4pt; white-space: nowrap; } .l { font-size: 6pt; text-transform: uppercase; color: #1f3b57; font-weight: bold; }
  .svc { width: 100%; } .svc th { background: #1f3b57; color: #fff; padding: 2pt 4pt; font-size: 7.5pt; vertical-align: bottom; } .svc td { padding: 2pt 4pt; border-bottom: 0.5px solid #ccd; }
  .tot td { font-weight: bold; border-top: 1.5px solid #1f3b57; }
  .lower { width: 100%; margin-top: 10pt; } .lower > tbody > tr > td { padding-right: 12pt; } .rc { width: 55%; } .h { font-weight: bold; color: #1f3b57; margin: 4pt 0 2pt; border-bottom: 0.5px solid #1f3b57; }
  .pay td, .bs td { padding: 1.5pt 5pt 1.5pt 0; white-space: nowrap; } .bs table { border: 1px solid #1f3b57; } .bs td { padding: 2pt 6pt; } .bs .b td { font-weight: bold; border-top: 1px solid #1f3b57; }`,
  });
}

export default {
  name: 'workcomp-bill-review-eor-landscape-r3',
  font: 'DejaVu Sans',
  features: "workers' compensation explanation of review by a bill-review vendor, landscape: claimant, employer, date of injury, jurisdiction and bill ID in a ruled box row with the processed date; provider, rendering doctor, NPI, tax ID and network in a second row; Ln, Proc, Mod and Units columns; Billed charge / Total reduction / Recommended allowance with reason codes at the right; a report at 0.00 not paid separately; bill totals row; reason codes explained; reconsideration address and date in a paragraph; payee and check in a small table beside a bill summary box; MM/DD/YYYY",
  content,
  layout,
};
