// A vision plan's out-of-network reimbursement statement with the member's
// check printed at its foot: two claims the member filed with receipts (an
// eye exam and contact lens fitting at an out-of-network optometrist, and
// contact lenses from an online store); each under a bordered caption with
// the claim number and received date at the right; Amount Billed /
// Reimbursement Limit / Over Limit / Plan Paid / Your Cost; the code with
// its RT/LT modifier joined by a hyphen; notes under each claim; a
// frequency panel (used, next eligible); appeal address in a sentence; the
// check below a perforation with the amount in words.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'notCovered', 'paid', 'owe'];
const NOTES = {
  X1: 'Out-of-network eye exams are reimbursed up to $50.00 once every 12 months.',
  X2: 'Contact lens fitting is reimbursed up to $40.00 out of network.',
  X4: 'Elective contact lenses are reimbursed up to $105.00 once every 12 months; the limit was used on an earlier line of this claim.',
  X7: 'Shipping, handling and sales tax are not covered.',
};
const PAYEE = 'Gregory Haldane';
const CHECK = '0055931';
const claimOf = (header, rows) => {
  const claim = eobClaim(header, rows, KEPT);
  const codes = [...new Set(rows.map((r) => r.reasonCodes))];
  claim.header.remarks = codes.map((k) => `${k} ${NOTES[k]}`).join(' ');
  return claim;
};

const claims = [
  claimOf({ claim: 'V26-0319-04471', patient: 'Nora Haldane', practice: 'Lakeview Family Eye Care', doctor: 'Priya Venkat, OD', network: 'Out of network', payee: PAYEE, checkNo: CHECK }, [
    { date: '2026-03-09', code: 'S0620', desc: 'Routine eye exam with refraction, new patient', billed: 185.00, allowed: 50.00, notCovered: 135.00, reasonCodes: 'X1' },
    { date: '2026-03-09', code: '92310', desc: 'Contact lens fitting', billed: 95.00, allowed: 40.00, notCovered: 55.00, reasonCodes: 'X2' },
  ]),
  claimOf({ claim: 'V26-0321-05108', patient: 'Nora Haldane', practice: 'LensDirect Online Optical', network: 'Out of network', payee: PAYEE, checkNo: CHECK }, [
    { date: '2026-03-14', code: 'V2520', modifiers: 'RT', desc: 'Soft contact lenses, 6-month supply, right', billed: 118.00, allowed: 105.00, notCovered: 13.00, reasonCodes: 'X4' },
    { date: '2026-03-14', code: 'V2520', modifiers: 'LT', desc: 'Soft contact lenses, 6-month supply, left', billed: 118.00, allowed: 0.00, notCovered: 118.00, reasonCodes: 'X4' },
    { date: '2026-03-14', desc: 'Shipping and handling', billed: 9.95, allowed: 0.00, notCovered: 9.95, reasonCodes: 'X7' },
  ]),
];
const received = ['2026-03-19', '2026-03-21'];
const relation = 'Spouse';

const content = {
  kind: 'eob',
  header: {
    plan: 'ClearView Vision Plan',
    member: PAYEE,
    memberId: 'CVB-772014538',
    group: '40218-NTD',
    processedDate: '2026-03-30',
    appealAddress: 'ClearView Vision Benefits, Attn: Member Appeals, PO Box 30440, Grand Rapids, MI 49530',
  },
  claims,
};

const WORDS = 'One hundred ninety-five and 00/100';

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v);
  const total = sum(c.claims.map((k) => k.header), 'totalPaid');
  if (total !== 195) throw new Error(`check words do not match ${total}`);
  const blocks = c.claims.map((k, i) => {
    const kh = k.header;
    const rows = k.lines.map((l) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.desc)}</td><td class="nowrap">${esc(l.code)}${l.modifiers ? `-${esc(l.modifiers)}` : ''}</td>
<td class="amt">${m(l.billed)}</td><td class="amt">${m(l.allowed)}</td><td class="amt">${m(l.notCovered)}</td><td class="amt">${m(l.paid)}</td><td class="amt">${m(l.owe)}</td><td class="c">${esc(l.reasonCodes)}</td></tr>`).join('\n');
    return `<div class="claim"><div class="cap"><span>Claim ${i + 1} of ${c.claims.length}</span><span class="r">Claim No. ${esc(kh.claim)} &nbsp; Received ${date(received[i], 'mdyy')}</span></div>
<div class="who">Patient: <b>${esc(kh.patient)}</b> (${relation}) &nbsp;&nbsp; Provider: <b>${esc(kh.practice)}</b>${kh.doctor ? ` &nbsp;&nbsp; Doctor: ${esc(kh.doctor)}` : ''} &nbsp;&nbsp; ${esc(kh.network)}</div>
<table class="t"><tr><th>Date</th><th>Service</th><th>Code</th><th class="amt">Amount<br>Billed</th><th class="amt">Reimbursement<br>Limit</th><th class="amt">Over<br>Limit</th><th class="amt">Plan<br>Paid</th><th class="amt">Your<br>Cost</th><th class="c">Note</th></tr>
${rows}
<tr class="tot"><td></td><td>Claim Total</td><td></td><td class="amt">${m(kh.totalBilled)}</td><td class="amt">${m(kh.totalAllowed)}</td><td class="amt">${m(sum(k.lines, 'notCovered'))}</td><td class="amt">${m(kh.totalPaid)}</td><td class="amt">${m(kh.totalOwe)}</td><td></td></tr></table>
<div class="notes">${kh.remarks.split(/ (?=X\d )/).map((n) => `<div><b>${esc(n.slice(0, 2))}</b> ${esc(n.slice(3))}</div>`).join('')}</div></div>`;
  }).join('\n');
  const body = `<table class="top"><tr><td><div class="logo">ClearView<span>&#9678;</span>Vision</div><div class="small">ClearView Vision Benefits &middot; PO Box 30400 &middot; Grand Rapids, MI 49530<br>Member Services 1-800-555-0144</div>
<div class="to">${esc(h.member).toUpperCase()}<br>415 BIRCHWOOD CT<br>HOLLAND MI 49424</div></td>
<td class="facts"><div class="ft">Out-of-Network Reimbursement Statement</div><table>
<tr><td>Plan</td><td>${esc(h.plan)}</td></tr>
<tr><td>Member</td><td>${esc(h.member)}</td></tr>
<tr><td>Member ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td></tr>
<tr><td>Date Processed</td><td>${date(h.processedDate, 'mon')}</td></tr>
<tr><td>Check Number</td><td>${CHECK}</td></tr></table></td></tr></table>
<p>We received receipts you sent for eye care from providers outside the ClearView network. We pay out-of-network care up to the limits of your plan; the rest is yours. Your check for both claims is printed at the bottom of this page.</p>
${blocks}
<table class="freq"><tr><th colspan="4">Benefit frequency for ${esc(c.claims[0].header.patient)}</th></tr>
<tr><td>Eye exam</td><td>used 03/09/26</td><td>next eligible 03/09/27</td><td rowspan="3" class="fn">Frames and eyeglass lenses are still available this benefit period. See an in-network provider to pay only a $10.00 copay.</td></tr>
<tr><td>Contact lenses</td><td>used 03/14/26</td><td>next eligible 03/14/27</td></tr>
<tr><td>Frame</td><td>not used</td><td>available now</td></tr></table>
<p class="fine">If you disagree with how we processed a claim, write to us within 180 days of the date processed at ${esc(h.appealAddress)}. Include the claim number and a copy of this statement. This is not a bill.</p>
<div class="perf">&#8212; &#8212; &#8212; &#8212; fold and tear along the perforation &#8212; &#8212; &#8212; &#8212;</div>
<div class="check"><table class="ck"><tr><td><b>CLEARVIEW VISION BENEFITS</b><br>Claims Disbursement Account<br>Fifth Lakes Bank, N.A.</td><td class="r">Check No. ${CHECK}<br>Date ${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td colspan="2" class="words">${WORDS} dollars</td></tr>
<tr><td>PAY TO THE<br>ORDER OF &nbsp; <b>${esc(h.member).toUpperCase()}</b><br><span class="addr">415 BIRCHWOOD CT, HOLLAND MI 49424</span></td><td class="r"><span class="amtbox">$***${m(total)}</span><br><span class="void">VOID AFTER 180 DAYS</span></td></tr>
<tr><td colspan="2" class="micr">0055931 &nbsp; 072415599 &nbsp; 8830142267</td></tr></table></div>`;
  return page({
    title: 'Reimbursement Statement', font, size: '8.5pt', margin: '0.45in', body, css: `
  .top { width: 100%; } .top td { vertical-align: top; } .logo { font-size: 19pt; font-weight: bold; color: #00695c; } .logo span { color: #4db6ac; padding: 0 2pt; }
  .small { font-size: 7.5pt; } .to { margin: 14pt 0 0 24pt; line-height: 1.3; }
  .facts { width: 245pt; border: 1.5px solid #00695c; padding: 3pt 6pt; } .ft { font-weight: bold; color: #00695c; font-size: 10pt; border-bottom: 1px solid #00695c; margin-bottom: 2pt; }
  .facts table td { padding: 0.5pt 6pt 0.5pt 0; } .facts table td:first-child { color: #555; }
  .claim { border: 1px solid #00695c; margin: 8pt 0; } .cap { background: #e0f2f1; padding: 2pt 5pt; font-weight: bold; display: flex; justify-content: space-between; }
  .who { padding: 3pt 5pt; } .t { width: 100%; } .t th { border-top: 1px solid #00695c; border-bottom: 1px solid #00695c; padding: 1.5pt 4pt; vertical-align: bottom; font-size: 7.5pt; } .t td { padding: 1.5pt 4pt; }
  .c { text-align: center; } .tot td { font-weight: bold; border-top: 1px solid #999; } .notes { padding: 2pt 5pt 4pt; font-size: 7.5pt; font-style: italic; }
  .freq { width: 100%; margin-top: 4pt; border: 1px dashed #00695c; } .freq th { text-align: left; padding: 2pt 5pt; color: #00695c; } .freq td { padding: 1pt 5pt; } .fn { width: 40%; font-size: 7.5pt; vertical-align: middle; }
  .fine { font-size: 7.5pt; } .perf { text-align: center; font-size: 7pt; color: #777; margin: 8pt 0 4pt; }
  .check { border: 1px solid #888; background: #f3f8f7; padding: 6pt 10pt; } .ck { width: 100%; } .ck td { padding: 2pt 0; vertical-align: top; } .ck .r { text-align: right; }
  .words { border-bottom: 1px solid #888; font-style: italic; } .amtbox { border: 1px solid #333; padding: 2pt 6pt; font-weight: bold; font-size: 10pt; background: #fff; }
  .void { font-size: 6.5pt; } .addr { font-size: 7.5pt; } .micr { padding-top: 6pt; letter-spacing: 0.5pt; }`,
  });
}

export default {
  name: 'vision-out-of-network-reimbursement-check-foot-u3',
  font: 'URW Bookman',
  features: 'vision plan\'s out-of-network reimbursement statement with the member\'s check printed at its foot: plan facts in a bordered box at the top right (plan, member, ID, group, date processed, check number); two member-filed claims (an exam and fitting at an optometrist, contact lenses and shipping from an online store) in bordered blocks with the claim number and received date at the right of a tinted caption; patient, provider, doctor and network on one line; Amount Billed / Reimbursement Limit / Over Limit / Plan Paid / Your Cost; code and RT/LT joined by a hyphen; a second lens at 0.00 limit; Claim Total rows; italic notes under each claim; dashed frequency panel (used, next eligible); appeal address in a sentence; check below a perforation with the amount in words and asterisks; MM/DD/YY and "Mar 30, 2026"',
  content,
  layout,
};
